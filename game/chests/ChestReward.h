#pragma once
// A reward a bonus chest pays out: the base of the reward kinds (a bee, booster pickups, gold).
// A chest makes a copy of each asset of its drawn sequence at start and Inits it, so values drawn
// then (an amount of gold, a number of boosters) belong to that chest and that start; GetReward
// pays it when the chest opens.
//
// The floating "+ ..." above a chest is asked for with `floatingTextAsked` (text, world position,
// the catalogue's reward icon name); the interface turns it into a floating text. A reward never
// reaches into the interface itself.
#include <memory>
#include <string>

#include "core/FloatingTextAsk.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class BonusChest;

class ChestReward {
  public:
    static constexpr float kInfoHeight = 3.0f;  // the floating text starts this far above the chest

    // Raised by a reward as it pays; the UI manager answers with the floating text.
    static inline FloatingTextEvent floatingTextAsked;

    eng::Ref<BonusChest> bonusChest;

    virtual ~ChestReward() = default;
    virtual std::unique_ptr<ChestReward> Clone() const = 0;
    virtual void Init(BonusChest& _bonusChest);
    virtual void GetReward() {}
    // What this copy pays, for logs ("a level 2 bee", "2 speed boosters", "gold 1.2k").
    virtual std::string Describe() const = 0;

  protected:
    // The chest's position and a point kInfoHeight above it (the origin once the chest is gone).
    eng::vec3 ChestPosition() const;
    void Show(const std::string& text, size_t iconEntry) const;
};
