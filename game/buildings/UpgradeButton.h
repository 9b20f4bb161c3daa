#pragma once
// Base of the four purchase buttons (hire a bee, bee power, bag, weapon). A button never changes
// levels itself: it pays with gold when the player has enough (price equal to gold counts as
// affordable) and raises its class's static `clicked` event, which the game manager turns into the
// purchase; when gold is short the same press offers the purchase for a rewarded advertisement.
//
// The look follows the price: it is refreshed at start, on every gold change and after every
// press. After a purchase paid by advertisement the price text of the bee power, bag and weapon
// buttons keeps its old value until gold next changes (the hire button refreshes at once).
#include <string>

#include "core/PlatformAsks.h"
#include "data/RecordLimits.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class UpgradeButtonDisabler;

class UpgradeButton : public eng::Component {
  public:
    eng::Ref<eng::Text> textUI;  // the price

    // The purchase buttons' advertisements (a rewarded one when gold is short, an interstitial
    // after a paid purchase) and the advertisement results ("<placement>", "1"/"0", level).
    // Raised by a press without the gold; the platform cues show the advertisement.
    static inline RewardedVideoEvent rewardedVideoAsked;
    // Raised after a paid purchase; the platform cues answer (the interstitial).
    static inline AdEvent adAsked;
    // Raised with the purchase and the advertisement's result; the platform cues send it.
    static inline ReportEvent reported;

    void Start() override;
    virtual void DoEnable();
    virtual void DoDisable();
    virtual void ButtonDoDisable();

    // The current price in gold, from the settings' formula of this button's role.
    virtual double GetCost() const = 0;
    // Chooses the look and writes the price.
    void UpdateUI();

  protected:
    using RewardCallback = void (*)(bool success);
    // Raises this class's `clicked` (with its arguments and follow-ups).
    virtual void Purchase() const = 0;
    // The class-wide callback of the advertisement path.
    virtual RewardCallback Rewarded() const = 0;
    virtual const char* PlacementName() const = 0;
    // True when the purchase cannot be made at all yet (neither gold nor advertisement), and
    // what the player must do first, shown on the button.
    virtual bool Locked() const { return false; }
    // A key of the string tables (balance/Strings.h).
    virtual const char* LockReason() const { return "lock.locked"; }
    // True when the level is at the highest a record can hold: the button stays shut for good.
    virtual bool AtLastLevel() const { return false; }
    static constexpr const char* kTopLevelReason = "lock.topLevel";
    // The advertisement result report shared by the four classes.
    static void ReportReward(const char* placement, bool success, long long level);

    eng::Ref<UpgradeButtonDisabler> disabler;

  private:
    void OnButtonClicked();
    eng::Ref<eng::Button> button;
};

// The shape shared by the buttons that raise one level: each class names its placement, its
// price formula and the level it reports, and gets its own static `clicked` event.
template <class Self>
class LevelUpgradeButton : public UpgradeButton {
  public:
    // Raised by Purchase; the game manager (the level), the effects manager and the sound cues answer.
    static inline eng::Event<> clicked;  // one completed purchase

    double GetCost() const override { return Self::Price(); }

  protected:
    void Purchase() const override { clicked.Invoke(); }
    bool AtLastLevel() const override {
        return Self::ReportedLevel() >= DataManagement::RecordLimits::kMaxUpgradeLevel;
    }
    RewardCallback Rewarded() const override { return &OnRewarded; }
    const char* PlacementName() const override { return Self::kPlacement; }

  private:
    static void OnRewarded(bool success) {
        if (success) clicked.Invoke();
        ReportReward(Self::kPlacement, success, Self::ReportedLevel());
    }
};
