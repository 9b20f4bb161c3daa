/*
 * Applies the results of gameplay events to the player's record and the world, then raises its own
 * events for effects, analytics and UI. AfterInit rebuilds the recorded bees, Start subscribes the
 * handlers, and Update advances the play clock, places missing stations and writes due saves.
 * Handlers share the record and the keeper found by Keeper(), and they change the record before
 * announcing the result. Island changes and the way home both pass through ChangeScreen, which
 * lets a listener postpone the actual move.
 */
#include "flow/GameManager.h"

#include "bees/Bee.h"
#include "bees/BeeSpawner.h"
#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingWildBeeHive.h"
#include "buildings/HireBeeButton.h"
#include "buildings/NextLevelButton.h"
#include "buildings/PlayerBase.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "camera/CameraController.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "island/LevelManager.h"
#include "player/BeeRoster.h"
#include "player/HoneyBag.h"
#include "player/HoneyCollector.h"
#include "player/Player.h"
#include "teleport/PickArtifactButton.h"
#include "teleport/TeleportButton.h"

void GameManager::Awake() {
    SceneReferences::Register(this);
}

void GameManager::OnDestroy() {
    SceneReferences::Unregister(this);
}

void GameManager::Initialize() {
    // Seeded from the record so that minutes already played are not announced again: 150 s gives
    // 2, and the next announcement comes at 180 s with 3.
    currentMinute = static_cast<int64_t>(Record().totalPlayTime / 60.0);
}

void GameManager::AfterInit() {
    EnsureStations();
    hudNeeded.Invoke();
    Player* keeper = Keeper();
    if (!keeper) return;
    // The recorded roster comes back around the keeper; the record already lists these bees.
    for (const BeesData& entry : Record().bees)
        for (int level : entry.levels) {
            // A random point within 5 units of a centre 5 above the keeper, so between 0 and 10
            // units over his position.
            eng::vec3 at = KeeperPosition() + eng::Random::insideUnitSphere() * 5.0f + eng::kUp * 5.0f;
            // Pushed onto the roster directly, because BeeRoster::AddBee would also write to the
            // record this loop is walking. beeSpawned is not raised, so returning bees get no hire
            // burst.
            if (Bee* bee = SpawnBee(entry.beeType, at, level)) keeper->bees.push_back(bee);
        }
    keeper->UpdateHoneyBag();
}

void GameManager::Start() {
    adAsked.Invoke(AdAsk::ShowBanner);
    SubscribeGameplay();
}

void GameManager::SubscribeGameplay() {
    // Flower.died needs nothing here; the keeper's controller handles its own aim.
    UpgradeWeaponButton::clicked.Add(*this, [this] { OnUpgradeWeapon(); });
    UpgradeHoneyBagButton::clicked.Add(*this, [this] { OnUpgradeBag(); });
    UpgradeBeeButton::clicked.Add(*this, [this] { OnUpgradeBee(); });
    HireBeeButton::clicked.Add(*this, [this](int level) { OnHireBee(level); });
    HoneyCollector::honeyCollected.Add(*this,
                                       [this](int32_t level, double v) { OnHoneyCollected(level, v); });
    TeleportButton::buttonClicked.Add(*this, [this] { OnTeleportHome(); });
    BuildingWildBeeHive::clicked.Add(*this, [this](BuildingWildBeeHive& hive) { OnWildHiveMerged(hive); });
    NextLevelButton::clicked.Add(*this, [this] { OnIslandCompleted(); });
    NextLevelButtonHoney::clicked.Add(*this, [this] { OnIslandCompleted(); });
    PlayerBase::baseEntered.Add(*this, [this](PlayerBase& base) { OnBaseEntered(base); });
    Player::beeTamed.Add(*this, [](Bee& bee) {
        if (Player* keeper = Keeper()) BeeRoster::TryMergeTamedBees(*keeper, bee);
    });
    // Raised by a new island of an even index (the hire level rose).
    Level::updatePlayersBees.Add(*this, [] {
        if (Player* keeper = Keeper()) BeeRoster::UpdatePlayersBees(*keeper);
    });
}

void GameManager::EnsureStations() {
    LevelManager* lm = LevelManager::Existing();
    Level* level = lm ? lm->currentLevel.get() : nullptr;
    // Update calls this every frame; remembering the island makes all but the first call for it
    // return here.
    if (!level || stationsPlacedOn_ == level) return;
    stationsNeeded.Invoke(*level);
    stationsPlacedOn_ = level;
}

void GameManager::Update() {
    EnsureStations();
    auto& r = Record();
    r.totalPlayTime += static_cast<double>(eng::Time::deltaTime);
    // The fraction is cut before the division: 179.9 s becomes 179 and minute 2, while 180 s gives
    // minute 3. A frame that crosses several minutes announces only the last.
    int64_t minute = static_cast<int64_t>(r.totalPlayTime) / 60;
    if (currentMinute < minute) {
        currentMinute = minute;
        newMinuteInGame.Invoke(minute);
    }
    if (PlayerDataManager::SaveDue()) SavePlayerData();  // a purchase, chest, taming or merge
}

// A keeper found in the scene is stored in `player`, so later calls skip the search. If that
// reference goes null, the next call searches again. It also works without a manager, just with
// nothing stored.
Player* GameManager::Keeper() {
    GameManager* gm = Existing();
    if (gm && gm->player) return gm->player.get();
    Player* found = Player::Current();
    if (gm && found) gm->player = found;
    return found;
}

PlayerBase* GameManager::CurrentBase() {
    return PlayerBase::Current();
}

eng::vec3 GameManager::KeeperPosition() const {
    Player* keeper = Keeper();
    return keeper ? keeper->transform().position() : eng::vec3(0.0f);
}

Bee* GameManager::SpawnBee(BeeRarity beeType, eng::vec3 position, int level) {
    Player* keeper = Keeper();
    return keeper ? SpawnBeeObject(*keeper, beeType, position, level) : nullptr;
}

void GameManager::SavePlayerData() {
    auto& r = Record();
    eng::vec3 p = KeeperPosition();
    r.playerPositionX = p.x;
    r.playerPositionY = p.y;
    r.playerPositionZ = p.z;
    PlayerDataManager::Save();
}

void GameManager::OnHireBee(int level) {
    eng::vec3 at = KeeperPosition();
    // Without a hive or its spawn point, the bee appears at the keeper's position.
    if (BuildingBeeHive* hive = PlayerBase::CurrentHive(); hive && hive->beeSpawnPoint)
        at = hive->beeSpawnPoint->transform.position();
    Player* keeper = Keeper();
    Bee* bee = keeper ? BeeRoster::AddBee(*keeper, BeeRarity::Common, level, at) : nullptr;
    auto& r = Record();
    // Points grow with the square of the level: level 0 gives 1, level 1 gives 4, level 2 gives 9.
    // The cast makes the product 64-bit. Points and count are added even when no bee was created.
    r.hireBeePoints += level <= 0 ? 1 : static_cast<int64_t>(level + 1) * (level + 1);
    r.hiredBeesCount += 1;
    if (bee) beeSpawned.Invoke(*bee);
    beeHired.Invoke();
    beesAmountUpgrade.Invoke();
}

void GameManager::OnUpgradeBee() {
    // The record goes first so that listeners read the raised level. The bag and weapon handlers
    // do the same, refreshing the keeper in between.
    Record().beePowerLevel += 1;
    beesUpgraded.Invoke();
}

void GameManager::OnUpgradeBag() {
    Record().bagLevel += 1;
    if (Player* keeper = Keeper()) keeper->UpdateHoneyBag();
    bagUpgraded.Invoke();
}

void GameManager::OnUpgradeWeapon() {
    Record().weaponLevel += 1;
    if (Player* keeper = Keeper()) keeper->UpdateDamage();
    weaponUpgraded.Invoke();
}

void GameManager::OnHoneyCollected(int32_t currencyLevel, double amount) {
    // A stored flag, so the report goes out once for the player and not once per session.
    if (kHaveCollectedHoney.Get() != 1) {
        kHaveCollectedHoney.Store(1);
        reported.Invoke("pickhoney", "0", "0");
    }
    if (currencyLevel < 0) {
        Record().ChangeGold(amount);  // the gold channel
        return;
    }
    Player* keeper = Keeper();
    // Honey that arrives while there is no keeper or no bag is dropped.
    if (keeper && keeper->honeyBag) keeper->honeyBag->AddCurrency(currencyLevel, amount);
}

void GameManager::OnWildHiveMerged(BuildingWildBeeHive& hive) {
    auto& r = Record();
    // The income step and the merge ID come before the keeper check, so they are recorded even
    // when no bees can be exchanged.
    r.offlineIncomeMultiplier += kWildHiveIncomeStep;
    r.AddMergeID(hive.mergeID);
    Player* keeper = Keeper();
    if (!keeper) return;
    for (int i = 0; i < hive.requirementBeesCount; ++i)
        BeeRoster::TakeBee(*keeper, hive.requirementLevel, BeeRarity::Common);
    eng::vec3 at = hive.beeSpawnPoint ? hive.beeSpawnPoint->transform.position() : KeeperPosition();
    if (Bee* bee = BeeRoster::AddBee(*keeper, BeeRarity::Common, hive.resultLevel, at))
        beeSpawned.Invoke(*bee);
}

void GameManager::OnBaseEntered(PlayerBase&) {
    eng::Log::Info("saved");
    // Writes the record as it stands; unlike SavePlayerData, it does not refresh the keeper's
    // position first.
    PlayerDataManager::Save();
    reported.Invoke("loading_step2", "0", "0");
}

void GameManager::OnIslandCompleted() {
    islandCompleting.Invoke();
    auto& r = Record();
    r.levelNumber += 1;
    // The roll happens only when an ordinary island ends, so a bonus island is never followed
    // directly by another.
    if (r.isBonusLevel)
        r.isBonusLevel = false;
    else
        LevelManager::Instance().RollBonusLevel();
    r.hasTeleportArtifact = true;
    PickArtifactButton::GiveArtifact();
    // Has to happen before the screen change, while currentLevel is still the completed island.
    if (Level* level = LevelManager::Instance().currentLevel.get()) r.totalDifficulty += level->difficult;
    r.ClearUsedObjectsIDs();
    // The function may run later, behind a fade, so it looks up the keeper and base itself when it
    // runs.
    ChangeScreen([this] {
        // Loading comes first because the base looked up below must be the new island's. The
        // camera is refreshed after the teleport, and the save comes last so that it records the
        // new position.
        LevelManager::Instance().LoadLevel();
        EnsureStations();
        Player* keeper = Keeper();
        PlayerBase* base = CurrentBase();
        if (keeper && base && base->startPoint) keeper->TeleportTo(base->startPoint->transform.position());
        if (cameraController) cameraController->RefreshCamera();
        SavePlayerData();
    });
}

void GameManager::OnTeleportHome() {
    ChangeScreen([this] {
        Player* keeper = Keeper();
        PlayerBase* base = CurrentBase();
        if (keeper && base && base->teleportPoint)
            keeper->TeleportTo(base->teleportPoint->transform.position());
        if (cameraController) cameraController->RefreshCamera();
    });
}

void GameManager::ChangeScreen(std::function<void()> change) {
    // Passed by reference to let a listener move it out. One that merely copied it would have the
    // change run twice, since the test below would still find it set.
    screenChangeAsked.Invoke(change);
    if (change) change();
}
