#include "app/GuideScenes.h"

#include <initializer_list>

#include "app/ScreenshotScene.h"
#include "bees/Bee.h"
#include "buildings/BuildingLevelChanger.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "ui/guide/Guide.h"
#include "world/Flower.h"

namespace {

// The frame the scene acts on: the game scene has started and the camera has met the keeper.
constexpr int kActFrame = 5;

using S = GuideStep;

void Learn(std::initializer_list<GuideStep> steps) {
    if (Guide* guide = eng::World::Get().FindObjectOfType<Guide>())
        for (GuideStep s : steps) guide->Learn(s);
}

// A few metres from the nearest wild bee, on the base's side of it.
void ToWildBee() {
    Player* keeper = Player::Current();
    if (!keeper) return;
    eng::vec3 home = keeper->transform().position();
    Bee* nearest = nullptr;
    for (Bee* b : eng::World::Get().FindObjectsOfType<Bee>())
        if (b->beeState == BeeState::Wild &&
            (!nearest || glm::distance(b->transform().position(), home) <
                             glm::distance(nearest->transform().position(), home)))
            nearest = b;
    if (!nearest) return;
    eng::vec3 bee = nearest->transform().position();
    eng::vec3 way = home - bee;
    way.y = 0;
    if (glm::length(way) < 0.01f) return;
    eng::vec3 to = bee + glm::normalize(way) * 6.0f;
    to.y = home.y;
    keeper->TeleportTo(to);
}

// Hits that take more than Guide::kToughSwings swings: the flowers around him a few grades up.
void ToughenAround(const Flower& centre) {
    for (Flower* f : eng::World::Get().FindObjectsOfType<Flower>())
        if (glm::distance(f->transform().position(), centre.transform().position()) < 5.0f) {
            f->customIndexForModel = -1;
            f->tier = 3 - Record().totalDifficulty;
            f->Init();
        }
}

}  // namespace

const std::vector<std::string>& GuideSceneNames() {
    static const std::vector<std::string> names = {"guide-walk", "guide-harvest", "guide-bag",
                                                   "guide-sell", "guide-hire",    "guide-tame",
                                                   "guide-island", "guide-grades", "guide-tough"};
    return names;
}

void GuideSceneStep(const std::string& scene, int frame) {
    // Walking through the field without stopping, so he never swings: the window's own input is
    // read every frame, so the scene steers every frame too.
    if (scene == "guide-harvest" && frame > kActFrame) eng::Input::SetMoveAxis({0.35f, 0.0f});
    if (frame != kActFrame || scene.rfind("guide-", 0) != 0) return;
    Player* keeper = Player::Current();
    HoneyBag* bag = keeper ? keeper->honeyBag.get() : nullptr;
    if (scene == "guide-harvest") ToThickOfTheField();
    if (scene == "guide-bag") {
        Learn({S::Walk});
        ToThickOfTheField();
    }
    if (scene == "guide-sell" && bag) {
        Learn({S::Bag});
        ToThickOfTheField();
        Record().ChangeCurrency(0, bag->capacity);
    }
    if (scene == "guide-hire") {
        Learn({S::Sell});
        Record().ChangeGold(60);
    }
    if (scene == "guide-tame") {
        Learn({S::TooTough, S::Sell, S::Hire});
        ToWildBee();
    }
    if (scene == "guide-island") {
        Learn({S::Sell, S::Hire, S::Tame});
        if (auto* changer = eng::World::Get().FindObjectOfType<BuildingLevelChanger>())
            Record().ChangeGold(changer->cost);
    }
    if (scene == "guide-grades") {
        Learn({S::Sell});
        Record().ChangeCurrency(0, 12);
        Record().ChangeCurrency(1, 6);
    }
    if (scene == "guide-tough") {
        Learn({S::Walk});
        if (Flower* f = ToThickOfTheField()) ToughenAround(*f);
    }
}
