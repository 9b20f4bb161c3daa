/*
 * Forwards two static events to the interface: a floating text at the reward's place, and the
 * money window with the amount.
 */
#include "ui/ChestRewardCues.h"

#include "chests/ChestReward.h"
#include "chests/RewardMoney.h"
#include "ui/RewardMoneyWindow.h"
#include "ui/UIManager.h"

void ChestRewardCues::Awake() {
    ChestReward::shown.Add(*this, [](const std::string& text, eng::vec3 at, const std::string& icon) {
        UIManager::Instance().CreateFloatingInfo(text, at, icon);
    });
    RewardMoney::rewarded.Add(*this, [](double amount) {
        RewardMoneyWindow* window = UIManager::Instance().GetWindow<RewardMoneyWindow>();
        // Made only when the UI manager finds none, so a window already listed is used again.
        if (!window) window = &CreateRewardMoneyWindow();
        window->Show(amount);
    });
}
