#pragma once
// The game scene's hub: turns purchases and happenings (hires, upgrades, collected honey, a wild
// hive merge, the base entered, an island completed, the way home) into record and world changes,
// creates bees, keeps the minute clock of total play time and announces the results through its
// static events.
//
// Order a designer can rely on: Initialize and AfterInit run in the root's start (the recorded
// roster is re-created around the keeper in AfterInit, after the island exists); the gameplay and
// button events are subscribed at the manager's first frame, so anything raised before it is not
// handled. The game manager never unsubscribes.
#include <cstdint>
#include <functional>
#include <string>

#include "bees/BeeUpgrades.h"
#include "bees/Tamable.h"
#include "core/PlatformAsks.h"
#include "core/Singleton.h"
#include "data/GameTypes.h"
#include "data/PlayerSettings.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "world/SceneReferences.h"

namespace eng {
class Camera;
}
class Bee;
class BuildingWildBeeHive;
class CameraController;
class Level;
class Player;
class PlayerBase;

// The simulation below it reads its designer references through SceneReferences and hears
// `beesUpgraded` through BeeUpgrades, so nothing there includes this header.
class GameManager : public Singleton<GameManager>, public BeeUpgrades, public SceneReferences {
  public:
    eng::Ref<CameraController> cameraController;          // the follow camera
    eng::Ref<eng::Camera> worldUICamera;                  // event camera of the stations' world panels
    eng::Ref<Player> player;                              // the keeper; his `bees` is the roster
    std::string honeyBallTemplate = "HoneyBall";          // balls of the markets and boats
    std::string psTameHearth = Tamable::kHeartsTemplate;  // effect shown on a newly tamed bee
    int64_t currentMinute = 0;                            // last whole minute of total play time announced

    static constexpr const char* kHaveCollectedHoneyKey = kHaveCollectedHoney.key;
    static constexpr float kWildHiveIncomeStep = 0.05f;  // offline income multiplier per hive merge

    // Raised by the minute clock and the purchase handlers (`beesUpgraded` is BeeUpgrades'):
    static inline eng::Event<int64_t> newMinuteInGame;  // whole minutes of play grew: analytics answer
    static inline eng::Event<Bee&> beeSpawned;          // a hire or a hive merge made a bee: effects answer
    static inline eng::Event<> beeHired;                // a hire: the analytics answer
    static inline eng::Event<> beesAmountUpgrade;       // a hire, after beeHired: the analytics answer
    static inline eng::Event<> weaponUpgraded;          // weaponLevel grew: the analytics answer
    static inline eng::Event<> bagUpgraded;             // bagLevel grew: the analytics answer

    // What the scene answers (frame/ and content/ subscribe): the stations of an island placed
    // for the first time, the screen's HUD at start, and an island change or the way home shown
    // as a fade. A screen change listener that hides the change takes the function (leaving it
    // empty) and runs it once the screen is dark; a change nobody took runs at once.
    // Raised by EnsureStations for an island without its stations; frame/GameScenes.cpp answers.
    static inline eng::Event<Level&> stationsNeeded;
    // Raised at the first frame; the game scene answers with the HUD (frame/GameScenes.cpp).
    static inline eng::Event<> hudNeeded;
    // Raised by an island change and the way home; the UI manager answers with the fade.
    static inline eng::Event<std::function<void()>&> screenChangeAsked;
    // Offline income on coming back: the gold offered (the offer window opens for more than 0).
    // Raised by CheckOfflineIncome (OfflineIncome.cpp); the UI manager answers with the offer window.
    static inline eng::Event<double> offlineIncomeOffered;
    // The platform's part: the banner at the first frame, the island's analytics as it is
    // completed (before the record moves on), and the reports "pickhoney" (the first honey ever
    // collected) and "loading_step2" (the base entered, after the save).
    // Raised at the first frame (the banner); the platform cues answer.
    static inline AdEvent adAsked;
    // Raised by OnIslandCompleted before the record moves on; the platform cues answer (analytics).
    static inline eng::Event<> islandCompleting;
    // Raised by OnHoneyCollected and OnBaseEntered; the platform cues answer.
    static inline ReportEvent reported;

    void Initialize() override;
    void AfterInit() override;
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    // SceneReferences
    eng::Camera* WorldUICamera() const override { return worldUICamera.get(); }
    const std::string& HoneyBallTemplate() const override { return honeyBallTemplate; }
    const std::string& TameHeartsTemplate() const override { return psTameHearth; }
    void Update() override;

    // Creates one bee of that kind and level in the world; callers add it to roster and record
    // (BeeRoster does both together).
    Bee* SpawnBee(BeeRarity beeType, eng::vec3 position, int level);
    // Keeper position into the record, then the record to its file.
    void SavePlayerData();

    // Focus handling (OfflineIncome.cpp): leaving stamps the times and saves; coming back after
    // more than 180 s, with at least one bee ever hired, offers gold for up to three hours away.
    static constexpr double kOfflineMinimumSeconds = 180;
    static constexpr double kOfflineMaximumSeconds = 10800;
    void OnApplicationFocus(bool focused) override;
    // Pays offline income the player took (the offer window's answer).
    static void TakeOfflineIncome(double gold);
    void CheckOfflineIncome();
    void GiveOutIncome(double seconds);

    // The keeper of the running game (the designer reference, else the scene's), or null.
    static Player* Keeper();
    // The base of the current island, or null.
    static PlayerBase* CurrentBase();

    // Handlers, public so that tests and tools can drive them directly.
    void OnHireBee(int level);
    void OnUpgradeBee();
    void OnUpgradeBag();
    void OnUpgradeWeapon();
    void OnHoneyCollected(int32_t currencyLevel, double amount);
    void OnWildHiveMerged(BuildingWildBeeHive& hive);
    void OnBaseEntered(PlayerBase& base);
    void OnIslandCompleted();
    void OnTeleportHome();

  private:
    void SubscribeGameplay();
    // Every island gets its stations once, whichever path created it (start-up, island change,
    // developer reset).
    void EnsureStations();
    void ChangeScreen(std::function<void()> change);
    eng::Ref<Level> stationsPlacedOn_;
    eng::vec3 KeeperPosition() const;
};
