#include "frame/ProgressReset.h"

#include "bees/Bee.h"
#include "buildings/PlayerBase.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "island/LevelManager.h"
#include "player/Player.h"

void ResetProgress() {
    // The record's lists announce the change, as ChangeGold(0) does the gold below, so that the
    // bee hum stops and the bag shows empty.
    PlayerDataManager::ResetToNew();

    Player* keeper = GameManager::Keeper();
    if (keeper) {
        for (auto& bee : keeper->bees)
            if (Bee* b = bee.get()) eng::Destroy(b->object());
        keeper->bees.clear();
        keeper->UpdateHoneyBag();
        keeper->UpdateDamage();
    }
    Record().ChangeGold(0);
    PlayerBase* base = GameManager::CurrentBase();
    if (keeper && base && base->teleportPoint) keeper->TeleportTo(base->teleportPoint->transform.position());
    LevelManager::Instance().LoadLevel(0);
    eng::Log::Info("progress reset");
    PlayerDataManager::Save();
}
