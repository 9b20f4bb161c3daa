/*
 * Decides at wake-up whether to load the game scene at once or wait on the developer panel, and
 * notes the choice in the record's debugMode, which the cheats read later.
 */
#include "frame/LoadManager.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "platform/SendPointMsg.h"

void LoadManager::Awake() {
    if (isDebug) {
        if (debugCanvas) debugCanvas->SetActive(true);
        Record().debugMode = true;
    } else {
        if (debugCanvas) debugCanvas->SetActive(false);
        Record().debugMode = false;
        eng::World::Get().LoadScene(kGameScene);
    }
    SendPointMsg::Instance().SendMsg("MotorAwake", "0", "0");
}

void LoadManager::StartGame() { eng::World::Get().LoadScene(kGameScene); }

void LoadManager::ClearData() {
    PlayerDataManager::Clear();
    // Set again after the clear, so the saved record still marks a developer build.
    Record().debugMode = true;
    PlayerDataManager::Save();
}

void LoadManager::LoadVariant(const char* name) {
    // Written before the load, since the game scene applies the player's variant as it starts.
    Record().abVersion = name;
    Record().appVersion = eng::Application::version;
    eng::World::Get().LoadScene(kGameScene);
}

void LoadManager::LoadAB1() { LoadVariant("Control"); }
void LoadManager::LoadAB2() { LoadVariant("AB1_LateGameReworked"); }
void LoadManager::LoadAB3() { LoadVariant("AB3_EarlierBonusLevel"); }
