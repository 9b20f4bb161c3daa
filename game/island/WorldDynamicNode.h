#pragma once
// Marks the scene node that run-time world content goes under: the current island and the bees
// the keeper owns (the root's WorldDynamic). The scene puts it on that node when it builds the
// root, so gameplay finds the node without reaching up to the root. Without a marked node (a scene
// built in part) such content stays at the top of the scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Transform;
}  // namespace eng

class WorldDynamicNode : public eng::Component {
  public:
    void Awake() override;

    // The marked node's transform, or null.
    static eng::Transform* Parent();

  private:
    static inline eng::Ref<WorldDynamicNode> current_;
};
