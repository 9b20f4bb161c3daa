#include "app/ScreenshotScene.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/GuideScenes.h"
#include "bees/Bee.h"
#include "bees/HoneyBall.h"
#include "chests/BonusChest.h"
#include "engine/ui/Graphic.h"
#include "player/BeeRoster.h"
#include "world/BonusFlower.h"
#include "buildings/Building.h"
#include "buildings/BuildingWildBeeHive.h"
#include "data/GameTypes.h"
#include "buildings/NextLevelButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "island/LevelManager.h"
#include "platform/AdvManager.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "ui/Setting.h"
#include "world/Flower.h"

namespace {

// The frame the scene acts on: the game scene has started and the camera has met the keeper.
constexpr int kActFrame = 5;

Player* Keeper() {
    return GameManager::Keeper();
}

// Honey of the first four grades in a full bag, and around the keeper one flower of each grade
// knocked half to pieces: the pieces (honey balls) stay on the ground, since the bag is full.
// They fly high and far: at kPiecesDownFrame the keeper walks over to them (photograph after it).
void Grades() {
    ToThickOfTheField();
    Player* keeper = Keeper();
    HoneyBag* bag = keeper ? keeper->honeyBag.get() : nullptr;
    if (!bag) return;
    const double shares[] = {0.4, 0.3, 0.2};
    for (int g = 0; g < 3; ++g) Record().ChangeCurrency(g, bag->capacity * shares[g]);
    Record().ChangeCurrency(3, bag->capacity - Record().GetCurrenciesCount());  // exactly full
    eng::vec3 at = keeper->transform().position();
    std::vector<Flower*> flowers = eng::World::Get().FindObjectsOfType<Flower>();
    std::sort(flowers.begin(), flowers.end(), [at](Flower* a, Flower* b) {
        return glm::length(a->transform().position() - at) < glm::length(b->transform().position() - at);
    });
    for (int g = 0; g < 4 && g < int(flowers.size()); ++g) {
        Flower& f = *flowers[size_t(g)];
        f.customIndexForModel = -1;
        f.tier = g - Record().totalDifficulty;
        f.Init();
        f.Attacked(f.baseHP * 0.6, &keeper->object());
    }
}

void ToStation(const char* name, float before = 1.5f) {
    Player* keeper = Keeper();
    eng::Object* station = eng::World::Get().Find(name);
    if (keeper && station) keeper->TeleportTo(station->transform.position() + eng::vec3(0, 0, -before));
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

// In front of a flower in the thickest part of the field near the base, on the camera's side, so
// he swings at it among others.
Flower* ToThickOfTheField() {
    Player* keeper = GameManager::Keeper();
    if (!keeper) return nullptr;
    eng::vec3 at = keeper->transform().position();
    std::vector<Flower*> flowers = eng::World::Get().FindObjectsOfType<Flower>();
    Flower* best = nullptr;
    int bestNeighbours = -1;
    for (Flower* f : flowers) {
        float d = glm::length(f->transform().position() - at);
        if (d < 12 || d > 40 || !f->CanBeAttacked()) continue;  // out of the base, still near it
        int neighbours = 0;
        for (Flower* g : flowers)
            if (glm::length(g->transform().position() - f->transform().position()) < 4.0f) ++neighbours;
        if (neighbours > bestNeighbours) {
            best = f;
            bestNeighbours = neighbours;
        }
    }
    if (best) keeper->TeleportTo(best->transform().position() + eng::vec3(0, 0, -1.2f));
    return best;
}

const std::vector<std::string>& ScreenshotSceneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"first",    "swing",    "fullbag",  "hive",     "bagmarket",     "sell",
                                      "changer",  "rewarded", "offline",  "island",   "bonus",         "settings",
                                      "grades",   "boosters", "wildhive", "wildused", "wildhivemodel", "swarm",
                                      "upgrade",  "dock",     "chest",    "palette"};
        n.insert(n.end(), GuideSceneNames().begin(), GuideSceneNames().end());
        return n;
    }();
    return names;
}

// The frame the "grades" scene walks the keeper over to the knocked-off pieces, which land some
// fifteen metres away.
constexpr int kPiecesDownFrame = kActFrame + 300;

// Puts the keeper beside the pieces of honey lying on the ground where most grades lie together.
void ToPieces() {
    Player* keeper = Keeper();
    if (!keeper) return;
    // On the island, not on the sea floor beside it, and clear of the stations (whose zones would
    // take the keeper in and sell).
    const float ground = keeper->transform().position().y;
    std::vector<Building*> stations = eng::World::Get().FindObjectsOfType<Building>();
    auto clear = [&](const HoneyBall* b) {
        eng::vec3 p = b->transform().position();
        if (std::abs(p.y - ground) > 1.5f) return false;
        for (const Building* s : stations)
            if (glm::length(s->transform().position() - p) < 10.0f) return false;
        return true;
    };
    std::vector<HoneyBall*> lying;
    for (HoneyBall* b : eng::World::Get().FindObjectsOfType<HoneyBall>())
        if (b->isResting() && clear(b)) lying.push_back(b);
    const HoneyBall* best = nullptr;
    size_t bestGrades = 0;
    for (const HoneyBall* b : lying) {
        std::set<int32_t> grades;
        for (const HoneyBall* c : lying)
            if (glm::length(c->transform().position() - b->transform().position()) < 6.0f)
                grades.insert(c->currencyLevel);
        if (grades.size() > bestGrades) {
            best = b;
            bestGrades = grades.size();
        }
    }
    if (best) keeper->TeleportTo(best->transform().position() + eng::vec3(1.5f, 0, -1.5f));
}

namespace {

// Hides what the shop's pictures leave out: the host's advertisement stand-ins and the AD tags on
// the purchase and booster buttons. After the game's LateUpdate, before the draw.
class CaptureHider : public eng::Component {
  public:
    void LateUpdate() override {
        if (eng::Object* host = eng::World::Get().Find("[HOST] advertisements")) host->SetActive(false);
        for (eng::Graphic* g : eng::World::Get().FindObjectsOfType<eng::Graphic>())
            if (g->object().name == "AdvIcon" || g->object().name == "RVIcon") g->object().SetActive(false);
    }
};

// The keeper at a bonus flower with a swarm of his bees around him.
void Swarm() {
    Player* keeper = Keeper();
    BonusFlower* flower = eng::World::Get().FindObjectOfType<BonusFlower>();
    if (!keeper || !flower) return;
    eng::vec3 at = flower->transform().position();
    keeper->TeleportTo(at + eng::vec3(0, 0, -2.0f));
    for (int i = 0; i < 12; ++i) {
        eng::vec3 where = at + eng::vec3(std::sin(float(i)) * 2.5f, 2.0f, std::cos(float(i)) * 2.5f);
        if (Bee* bee = BeeRoster::AddBee(*keeper, BeeRarity::Common, i % 3, where)) (void)bee;
    }
}

void ToChest() {
    Player* keeper = Keeper();
    BonusChest* chest = eng::World::Get().FindObjectOfType<BonusChest>();
    if (keeper && chest) keeper->TeleportTo(chest->transform().position() + chest->transform().forward() * 1.5f);
}

}  // namespace

void ScreenshotSceneStep(const std::string& scene, int frame, bool capture) {
    GuideSceneStep(scene, frame);
    if (capture && !eng::World::Get().FindObjectOfType<CaptureHider>())
        if (Player* keeper = Keeper()) keeper->object().AddComponent<CaptureHider>();
    if (scene == "grades" && frame == kPiecesDownFrame) ToPieces();
    if (scene.empty() || frame != kActFrame) return;
    if (scene == "swing") ToThickOfTheField();
    if (scene == "fullbag") {
        ToThickOfTheField();
        if (Player* keeper = Keeper())
            if (HoneyBag* bag = keeper->honeyBag.get()) Record().ChangeCurrency(0, bag->capacity);
    }
    if (scene == "hive") ToStation("BeeHive");
    if (scene == "bagmarket") ToStation("HoneyBagMarket");
    if (scene == "boosters") {  // the Tools panel with both boosters in the HUD's column
        Record().AddBooster(BoosterType::Speed, 2);
        Record().AddBooster(BoosterType::Power, 1);
        ToStation("HoneyBagMarket");
    }
    if (scene == "wildhive") ToStation("WildHive1");
    if (scene == "wildused") {  // merged: the keeper stands at the hive and no panel shows
        if (auto* hive = eng::World::Get().FindObjectOfType<BuildingWildBeeHive>()) {
            hive->Merge();
            if (Player* keeper = Keeper())
                keeper->TeleportTo(hive->transform().position() + eng::vec3(0, 0, -1.5f));
        }
    }
    if (scene == "sell") {
        Record().ChangeCurrency(0, 40);
        Record().ChangeCurrency(1, 20);
        ToStation("SellMarket");
    }
    if (scene == "changer") ToStation("LevelChanger");
    if (scene == "wildhivemodel") ToStation("WildHive1", 6.0f);  // outside its zone: the hive itself in view
    if (scene == "grades") Grades();
    if (scene == "rewarded") AdvManager::ShowRewardedVideo([](bool) {}, "beeamount");
    if (scene == "offline") GameManager::Instance().GiveOutIncome(3 * 3600);
    if (scene == "island") NextIsland(1, false);  // on to the third
    if (scene == "bonus") NextIsland(5, true);
    if (scene == "settings")
        if (Setting* s = eng::World::Get().FindObjectOfType<Setting>(true)) s->OpenSetting();
    if (scene == "swarm") Swarm();
    if (scene == "upgrade") {
        Record().ChangeGold(5000);
        ToStation("BeeHive");
    }
    if (scene == "dock") {
        if (Player* keeper = Keeper())
            if (HoneyBag* bag = keeper->honeyBag.get()) Record().ChangeCurrency(0, bag->capacity);
        ToStation("BoatsDock");
    }
    if (scene == "chest") ToChest();
    if (scene == "palette") NextIsland(6, false);  // on to the eighth
}
