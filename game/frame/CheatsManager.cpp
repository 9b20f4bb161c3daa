/*
 * Runs the developer cheats by acting on the live keeper, progress record, scene and render
 * settings. Awake sets what is visible at the start, the show and hide pair switches the panel,
 * and the other operations work the same whether it is open or not.
 */
#include "frame/CheatsManager.h"

#include "buildings/NextLevelButton.h"
#include "data/PlayerDataManager.h"
#include "engine/render/RenderSettings.h"
#include "flow/GameManager.h"
#include "frame/ProgressReset.h"
#include "player/Player.h"
#include "player/PlayerController.h"

void CheatsManager::Awake() {
    Instance();  // the scene's cheats are the instance (the developer window finds them so)
    if (cheatButton) cheatButton->SetActive(Record().debugMode);
    HideCheats();
}

void CheatsManager::ShowCheats() {
    if (cheatsBox) cheatsBox->SetActive(true);
}

void CheatsManager::HideCheats() {
    if (cheatsBox) cheatsBox->SetActive(false);
}

void CheatsManager::SetKeeperSpeed(float speed) {
    // No keeper, or one without a controller, makes this a no-op.
    Player* keeper = GameManager::Keeper();
    // Through the controller, which keeps the agent's acceleration in step with its speed.
    if (PlayerController* pc = keeper ? keeper->playerController.get() : nullptr)
        pc->SetBasePlayerMoveSpeed(speed);
}

void CheatsManager::SetSpeed4() {
    SetKeeperSpeed(kFastSpeed);
}

void CheatsManager::SetSpeed1() {
    SetKeeperSpeed(kNormalSpeed);
}

void CheatsManager::AddGold() {
    // The argument is the gain, not the new total: 500 gold asks for 2000 more and ends at 2500.
    Record().ChangeGold(Record().gold * 2 + 1000);
}

void CheatsManager::NextLevel() {
    NextLevelButton::PassFree();
}

void CheatsManager::ResetGame() {
    ResetProgress();
}

void CheatsManager::ToggleShadows() {
    shadowsOn = !shadowsOn;
    eng::RenderSettings::shadowDistance = shadowsOn ? kShadowDistance : 0.0f;
}
