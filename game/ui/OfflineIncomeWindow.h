#pragma once
// The window that offers gold earned while the player was away: take it, or watch a rewarded
// advertisement to take it twice. A failed advertisement pays nothing and leaves the window open,
// so the single amount can still be taken.
#include "engine/core/Handle.h"
#include "ui/Window.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

class OfflineIncomeWindow : public Window {
public:
    static constexpr const char* kRewardTag = "OffLineReward";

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
