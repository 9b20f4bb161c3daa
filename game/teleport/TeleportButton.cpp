/*
 * Turns a press into three events in a fixed order: the way home, the interstitial request, then
 * the report with the record's level number.
 */
#include "teleport/TeleportButton.h"

#include <string>

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

void TeleportButton::Awake() {
    button_ = GetComponent<eng::Button>();
    if (eng::Button* b = button_.get()) b->onClick.Add(*this, [this] { OnClick(); });
}

void TeleportButton::OnClick() {
    buttonClicked.Invoke();
    adAsked.Invoke(AdAsk::ShowInterstitial);
    reported.Invoke("gohome", std::to_string(Record().levelNumber), "0");
}
