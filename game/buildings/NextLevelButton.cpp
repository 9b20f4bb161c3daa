/*
 * Shows the price read from the changer above it, compares it with the player's gold or honey, and
 * on a press takes the payment and then raises the class's event. The base holds the flow; the two
 * subclasses supply the funds, the payment and the change event that redraws the button.
 */
#include "buildings/NextLevelButton.h"

#include "balance/GameExtensions.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

void NextLevelButtonBase::Start() {
    changer = GetComponentInParent<NextIslandPrice>();
    button = GetComponent<eng::Button>();
    if (button) button->onClick.Add(*this, [this] { OnClick(); });
    RefreshEvent().Add(*this, [this] { Refresh(); });
    GameExtensions::notationChanged.Add(*this, [this] { Refresh(); });
    Refresh();
}

double NextLevelButtonBase::GetCost() const {
    return changer ? changer->Cost() : 0;
}

void NextLevelButtonBase::Refresh() {
    double cost = GetCost();
    if (textUI) textUI->text = GameExtensions::ToShortView(cost);
    // A price equal to the funds counts as affordable: a cost of 100 with exactly 100 in hand
    // leaves the button clickable.
    if (button) button->interactable = cost <= Funds();
}

void NextLevelButtonBase::OnClick() {
    // The payment refreshes the look once; the button stays disabled whatever that decided.
    Pay(GetCost());
    Raise();
    if (button) button->interactable = false;
}

double NextLevelButton::AvailableFunds() {
    return Record().gold;
}
void NextLevelButton::PayCost(double cost) {
    Record().ChangeGold(-cost);
}
eng::Event<>& NextLevelButton::FundsChanged() {
    return PlayerDataManager::goldChanged;
}

double NextLevelButtonHoney::AvailableFunds() {
    return Record().GetCurrenciesCount();
}
void NextLevelButtonHoney::PayCost(double cost) {
    Record().DecreaseCurrency(cost);
}
eng::Event<>& NextLevelButtonHoney::FundsChanged() {
    return PlayerDataManager::currenciesChanged;
}
