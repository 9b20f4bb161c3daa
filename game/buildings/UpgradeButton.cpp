/*
 * Runs a purchase button from start to press. UpdateUI picks one of three looks from the lock, the
 * top level and the gold on record, and the disabler draws it. A press repeats the same checks,
 * then either asks for a rewarded advertisement or takes the gold and raises the purchase.
 */
#include "buildings/UpgradeButton.h"

#include "balance/GameExtensions.h"
#include "balance/Strings.h"
#include "buildings/UpgradeButtonDisabler.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

void UpgradeButton::Start() {
    disabler = GetComponent<UpgradeButtonDisabler>();
    button = GetComponent<eng::Button>();
    if (button) button->onClick.Add(*this, [this] { OnButtonClicked(); });
    UpdateUI();
    PlayerDataManager::goldChanged.Add(*this, [this] { UpdateUI(); });
    GameExtensions::notationChanged.Add(*this, [this] { UpdateUI(); });
    Strings::languageChanged.Add(*this, [this] { UpdateUI(); });  // the lock reason is a table text
}

void UpgradeButton::DoEnable() {
    if (disabler) disabler->DoEnable();
}
void UpgradeButton::DoDisable() {
    if (disabler) disabler->DoDisable();
}
void UpgradeButton::ButtonDoDisable() {
    if (disabler) disabler->ButtonDoDisable();
}

void UpgradeButton::UpdateUI() {
    double cost = GetCost();
    bool shut = Locked() || AtLastLevel();
    // Tested before the price, so a locked button never shows the advertisement offer, even when
    // gold is short.
    if (shut)
        ButtonDoDisable();
    else if (cost > Record().gold)
        DoDisable();
    else
        DoEnable();
    // At the last level the top-level reason wins, even if the button is also locked.
    if (disabler) disabler->ShowLock(!shut ? nullptr : AtLastLevel() ? kTopLevelReason : LockReason());
    if (textUI) textUI->text = GameExtensions::ToShortView(cost);
}

void UpgradeButton::OnButtonClicked() {
    if (Locked() || AtLastLevel()) return;
    if (GetCost() > Record().gold) {
        // No gold changes hands on this path; the callback grants the purchase on success.
        rewardedVideoAsked.Invoke(Rewarded(), std::string(PlacementName()));
    } else {
        // The price is taken before Purchase, because the purchase may raise the level and with it
        // what GetCost returns.
        Record().ChangeGold(-GetCost());
        Purchase();
        adAsked.Invoke(AdAsk::ShowInterstitial);
    }
    UpdateUI();
}

void UpgradeButton::ReportReward(const char* placement, bool success, long long level) {
    reported.Invoke(placement, success ? "1" : "0", std::to_string(level));
}
