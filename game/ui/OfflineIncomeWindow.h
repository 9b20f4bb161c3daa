#pragma once
// The window that offers gold earned while the player was away: take it, or watch a rewarded
// advertisement to take it twice. A failed advertisement pays nothing and leaves the window open,
// so the single amount can still be taken.
#include "engine/core/Handle.h"
#include "flow/PlatformAsks.h"
#include "ui/Window.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

class OfflineIncomeWindow : public Window {
  public:
    static constexpr const char* kRewardTag = "OffLineReward";

    // The window's advertisements (the banner and native ad around it, an interstitial on
    // closing, the rewarded one for twice the gold) and the rewarded one's result report.
    static inline AdEvent adAsked;
    static inline RewardedVideoEvent rewardedVideoAsked;
    static inline ReportEvent reported;

    eng::Ref<eng::Object> content;
    eng::Ref<eng::Text> earnedText;
    double earnedGold = 0;
    eng::Ref<eng::Button> okButton;
    eng::Ref<eng::Button> DoubleButton;

    void Start() override;
    void Show(double earned);
    void Hide(double value);
    void OnButtonClicked() { Hide(earnedGold); }
    void OnDoubleClicked();
    bool isShown() const;
};

// Builds the window on the screen canvas (hidden) and lists it with the UI manager.
OfflineIncomeWindow& CreateOfflineIncomeWindow();
