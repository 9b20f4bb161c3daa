#pragma once
// What the world and the bees need of the keeper: whether an object is him (GetComponent<IKeeper>()
// on it, a cross-cast from the keeper component), where the one in play stands, and what bees and
// honey balls read and give him: his stick, the point honey flies into, the flowers near him and
// his bag. The keeper component implements it, so flowers, grass, bees and balls do not depend on
// the keeper's own code. An eng::Ref<IKeeper> is a checked handle like any other: it reads empty
// once the keeper's component is destroyed.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Component;
class Object;
}  // namespace eng
class Flower;

class IKeeper {
  public:
    virtual ~IKeeper() = default;
    // The keeper component's own slot (what an eng::Ref<IKeeper> checks).
    virtual eng::SlotId slotId() const = 0;
    virtual eng::vec3 KeeperPosition() const = 0;
    // Where his stick points: zero while he stands, or without a controller.
    virtual eng::vec2 MoveDirection() const = 0;
    // The point gathered honey flies into, or null.
    virtual eng::Object* CollectPoint() const = 0;
    // For a bee looking for work: the first living flower within his reach, nearest first, that
    // is unclaimed or a bonus flower (which any number of bees may share); null when none, or
    // without a controller. The caller claims what it gets (Flower::gatheringBee).
    virtual Flower* NextFreeFlower() = 0;
    // What one of his hits takes off: his damage with the power booster's multiplier (his own
    // controller swings with it).
    virtual double HitStrength() const = 0;

    // His honey bag. Without one the capacity reads 0 and the fill 1 (no room: nothing flies or
    // returns to him), and honey given to it is dropped.
    virtual double BagCapacity() const = 0;
    // Honey total over capacity, as the bag last worked it out.
    virtual double BagFill() const = 0;
    // Puts honey into his bag, cut to its free space (HoneyBag::AddCurrency).
    virtual void AddToBag(int32_t currencyLevel, double value) = 0;

    // The keeper in play (the last one that woke), or null.
    static IKeeper* Current();
    // Makes `keeper` (a component implementing IKeeper) the keeper in play.
    static void SetCurrent(eng::Component& keeper);

  private:
    static inline eng::Ref<eng::Component> current_;
};
