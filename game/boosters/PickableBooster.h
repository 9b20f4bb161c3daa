#pragma once
// A booster lying on an island. Picking it puts one booster of its kind into the inventory, shows
// "+ 1" with the kind's icon above it and removes it. An auto-pickable one flies to the keeper a
// second after he first reaches it (even if he walked away meanwhile); otherwise its panel offers
// a pick button.
//
// What a designer can rely on:
// - pickableID >= 0 makes it a once-per-island pickup: once picked, it is removed at every start
//   of its island until the player moves on to the next island. -1 comes back every time.
#include "buildings/Building.h"
#include "core/FloatingTextAsk.h"
#include "data/GameTypes.h"

namespace eng {
class Button;
}

class PickableBooster : public Building {
  public:
    static constexpr float kPickDistance = 1.0f;
    static constexpr float kFlyDelay = 1.0f;  // real seconds
    static constexpr float kInfoHeight = 3.0f;

    // Raised by a pick; the UI manager answers with the floating text.
    static inline FloatingTextEvent floatingTextAsked;  // "+ 1" on a pick

    eng::Ref<eng::Button> button;
    BoosterType boosterType = BoosterType::Speed;
    int pickableID = -1;
    bool isAutoPickable = false;
    bool isPicking = false;
    eng::Ref<eng::Object> targetPicker;

    void Pick();
    void Start() override;
    void Update() override;
    void Activate(eng::Object& activator) override;
    void DeActivate(eng::Object& deActivator) override;

  private:
    float flySpeed_ = 25;
    bool picked_ = false;
};
