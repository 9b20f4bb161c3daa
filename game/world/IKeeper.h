#pragma once
// What the world needs of the keeper: whether an object is him (GetComponent<IKeeper>() on it, a
// cross-cast from the keeper component) and where the one in play stands. The keeper component
// implements it, so flowers and grass do not depend on the keeper's own code.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Component;
}

class IKeeper {
  public:
    virtual ~IKeeper() = default;
    virtual eng::vec3 KeeperPosition() const = 0;

    // The keeper in play (the last one that woke), or null.
    static IKeeper* Current();
    // Makes `keeper` (a component implementing IKeeper) the keeper in play.
    static void SetCurrent(eng::Component& keeper);

  private:
    static inline eng::Ref<eng::Component> current_;
};
