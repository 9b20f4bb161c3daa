#include "app/ScreenshotScene.h"

#include <limits>

#include "buildings/NextLevelButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "platform/AdvManager.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "world/Flower.h"

namespace {

// The frame the scene acts on: the game scene has started and the camera has met the keeper.
constexpr int kActFrame = 5;

Player* Keeper() {
    return GameManager::Keeper();
}

// Puts the keeper beside the nearest living flower, on the camera's side, so he swings at it.
void ToFlower() {
    Player* keeper = Keeper();
    if (!keeper) return;
    eng::vec3 at = keeper->transform().position();
    Flower* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Flower* f : eng::World::Get().FindObjectsOfType<Flower>()) {
        float d = glm::length(f->transform().position() - at);
        // Away from the base, where the flowers stand in a field rather than alone.
        if (d > 12 && d < bestDistance && f->CanBeAttacked()) {
            best = f;
            bestDistance = d;
        }
    }
    if (best) keeper->TeleportTo(best->transform().position() + eng::vec3(0, 0, -1.2f));
}

void ToStation(const char* name) {
    Player* keeper = Keeper();
    eng::Object* station = eng::World::Get().Find(name);
    if (keeper && station) keeper->TeleportTo(station->transform.position() + eng::vec3(0, 0, -1.5f));
}

void NextIsland(int fromLevel, bool bonus) {
    PlayerDataManager& r = Record();
    r.levelNumber = fromLevel;
    r.isBonusLevel = false;
    // The roll decides a bonus island from the fifth on; the scene makes it certain either way.
    LevelManager::Instance().bonusLevelProbability = bonus ? 2.0f : -1.0f;
    NextLevelButton::clicked.Invoke();
}

}  // namespace

const std::vector<std::string>& ScreenshotSceneNames() {
    static const std::vector<std::string> names = {"first",    "swing",     "fullbag", "hive",
                                                   "bagmarket", "sell",     "changer", "rewarded",
                                                   "offline",  "island",    "bonus"};
    return names;
}

void ScreenshotSceneStep(const std::string& scene, int frame) {
    if (scene.empty() || frame != kActFrame) return;
    if (scene == "swing") ToFlower();
    if (scene == "fullbag") {
        ToFlower();
        if (Player* keeper = Keeper())
            if (HoneyBag* bag = keeper->honeyBag.get()) Record().ChangeCurrency(0, bag->capacity);
    }
    if (scene == "hive") ToStation("BeeHive");
    if (scene == "bagmarket") ToStation("HoneyBagMarket");
    if (scene == "sell") {
        Record().ChangeCurrency(0, 40);
        Record().ChangeCurrency(1, 20);
        ToStation("SellMarket");
    }
    if (scene == "changer") ToStation("LevelChanger");
    if (scene == "rewarded") AdvManager::ShowRewardedVideo([](bool) {}, "beeamount");
    if (scene == "offline") GameManager::Instance().GiveOutIncome(3 * 3600);
    if (scene == "island") NextIsland(2, false);
    if (scene == "bonus") NextIsland(5, true);
}
