/*
 * Awake ties the interface to gameplay by subscribing to its events, so senders need no reference
 * to this class. Windows are looked up when an event needs one and created if absent; fades and
 * floating texts go through the two methods below, and sale gold goes to a SaleTally.
 */
#include "ui/UIManager.h"

#include "boosters/PickableBooster.h"
#include "buildings/HoneySeller.h"
#include "chests/ChestReward.h"
#include "chests/RewardMoney.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "flow/GameManager.h"
#include "ui/FloatingInfo.h"
#include "ui/OfflineIncomeWindow.h"
#include "ui/RewardMoneyWindow.h"
#include "ui/SaleTally.h"

void UIManager::Awake() {
    PanelTiming::Register(this);
    GameManager::screenChangeAsked.Add(*this, [this](std::function<void()>& change) {
        // The change is moved out and then nulled, so the caller's function is reliably empty and
        // cannot run a second time from there.
        FadeInOut(std::move(change));
        change = nullptr;
    });
    GameManager::offlineIncomeOffered.Add(*this, [this](double gold) {
        OfflineIncomeWindow* window = GetWindow<OfflineIncomeWindow>();
        if (!window) window = &CreateOfflineIncomeWindow();
        if (gold > 0) window->Show(gold);
    });
    RewardMoney::rewarded.Add(*this, [this](double gold) {
        // The manager may be destroyed during the delay, so the callback checks a handle before
        // using it.
        eng::Ref<UIManager> self = this;
        eng::Tween::DelayedCall(kRewardWindowDelay, [self, gold] {
            UIManager* ui = self.get();
            if (!ui) return;
            RewardMoneyWindow* window = ui->GetWindow<RewardMoneyWindow>();
            if (!window) window = &CreateRewardMoneyWindow();
            window->Show(gold);
        }).SetLink(*this);
    });
    auto floating = [this](const std::string& text, eng::vec3 at, const std::string& icon) {
        CreateFloatingInfo(text, at, icon);
    };
    // The tally is a component of this same object, which is why the handler may hold it by
    // reference.
    auto& tally = object().AddComponent<SaleTally>();
    HoneySeller::goldPaid.Add(*this, [&tally](double gold, eng::vec3 at) { tally.Add(gold, at); });
    PickableBooster::floatingTextAsked.Add(*this, floating);
    ChestReward::floatingTextAsked.Add(*this, floating);
}

void UIManager::FadeInOut(std::function<void()> action) {
    eng::Image* overlay = fade.get();
    if (!overlay) {
        // No overlay in this scene: the change still happens, only unseen by the fade.
        if (action) action();
        return;
    }
    // Twice on purpose: completing a fade-in runs its action and starts the fade-out, and the
    // second call completes that one. The overlay is then back at rest before the relative change
    // below adds 1 to its alpha.
    eng::Tween::Complete(*overlay);
    eng::Tween::Complete(*overlay);
    eng::Ref<eng::Image> ref(overlay);
    eng::Tween::Color(*overlay, {0, 0, 0, 1}, kFadeInSeconds)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .OnComplete([ref, action = std::move(action)] {
            // The action may destroy the overlay along with the scene, so the handle is read only
            // after it.
            if (action) action();
            if (eng::Image* img = ref.get())
                eng::Tween::Color(*img, {0, 0, 0, -1}, kFadeOutSeconds).SetRelative();
        });
}

FloatingInfo* UIManager::CreateFloatingInfo(const std::string& text, eng::vec3 position,
                                            const std::string& icon) {
    eng::Object* made = eng::Instantiate(floatingInfoTemplate, position, eng::Identity());
    FloatingInfo* info = made ? made->GetComponent<FloatingInfo>() : nullptr;
    if (info) info->Init(text, icon);
    return info;
}
