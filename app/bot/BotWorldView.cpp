/*
 * Keeps a stored picture of the current island, so that the bot's other code reads references
 * instead of searching the world. UpdateView compares the level manager's level with the one held,
 * decides by the clock whether a scan is due, and lets ScanIsland rebuild the view through the
 * recursive Walk. The HUD buttons and the loose balls are searched separately on timers of their
 * own. UpdateView has to run before View and IslandChanged can tell the state of the frame.
 */
#include "app/bot/BotWorldView.h"

#include "bees/Bee.h"
#include "bees/HoneyBall.h"
#include "boosters/PickableBooster.h"
#include "boosters/UseBoosterButton.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/BuildingSellBoatsDock.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/BuildingWildBeeHive.h"
#include "buildings/NextLevelButton.h"
#include "buildings/UpgradeButton.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "island/Level.h"
#include "island/LevelManager.h"
#include "world/Flower.h"

namespace bot {
namespace {

constexpr double kFirstScans = 4;  // scans half a second apart on a new island
constexpr double kFirstScanSeconds = 0.5;
constexpr double kScanSeconds = 5.0;  // then this far apart
constexpr double kHudScanSeconds = 2.0;
constexpr double kBallScanSeconds = 0.5;

WorldView view;
bool islandChanged = false;
int scansOnIsland = 0;
double nextScanAt = 0, nextHudScanAt = 0, nextBallScanAt = 0;
std::vector<eng::Ref<HoneyBall>> balls;

// One walk over the island's objects. Nothing the bot looks for lies below a flower or a bee (a
// flower carries dozens of pieces), so the walk does not go into them.
void Walk(const eng::Object& o) {
    bool leaf = false;
    for (const auto& owned : o.components()) {
        eng::Component* c = owned.get();
        if (c->IsDestroyed()) continue;
        if (auto* f = dynamic_cast<Flower*>(c)) {
            view.flowers.push_back(f);
            leaf = true;
        } else if (auto* b = dynamic_cast<Bee*>(c)) {
            if (b->beeState == BeeState::Wild && o.activeInHierarchy()) view.wildBees.push_back(b);
            leaf = true;
        } else if (auto* u = dynamic_cast<UpgradeButton*>(c)) {
            // No check for being active here, so buttons on hidden panels are listed too. A button
            // with no Building above it is left out.
            if (Building* station = o.GetComponentInParent<Building>()) view.upgrades.push_back({u, station});
        } else if (auto* m = dynamic_cast<BuildingSellMarket*>(c)) {
            view.sellMarket = m;
        } else if (auto* d = dynamic_cast<BuildingSellBoatsDock*>(c)) {
            view.boatsDock = d;
        } else if (auto* l = dynamic_cast<BuildingLevelChanger*>(c)) {
            view.changer = l;
        } else if (auto* g = dynamic_cast<NextLevelButton*>(c)) {
            view.payGold = g;
        } else if (auto* h = dynamic_cast<NextLevelButtonHoney*>(c)) {
            view.payHoney = h;
        } else if (auto* w = dynamic_cast<BuildingWildBeeHive*>(c)) {
            if (o.activeInHierarchy()) view.hives.push_back(w);
        } else if (auto* p = dynamic_cast<PickableBooster*>(c)) {
            if (o.activeInHierarchy()) view.pickups.push_back(p);
        }
    }
    if (leaf) return;
    for (eng::Transform* child : o.transform.children()) Walk(child->object());
}

void ScanIsland(Level* level) {
    // Copied out first because the reset below empties the whole view; otherwise each island scan
    // would force another HUD search.
    eng::Ref<UseBoosterButton> speed = view.useSpeed, power = view.usePower;
    view = {};
    view.island = level;  // the HUD stays
    view.useSpeed = speed;
    view.usePower = power;
    if (level) Walk(level->object());
}

void ScanHud() {
    for (UseBoosterButton* b : eng::World::Get().FindObjectsOfType<UseBoosterButton>(true))
        (b->boosterType == BoosterType::Power ? view.usePower : view.useSpeed) = b;
}

}  // namespace

const WorldView& View() {
    return view;
}

bool IslandChanged() {
    return islandChanged;
}

const WorldView& UpdateView() {
    LevelManager* manager = LevelManager::Existing();
    Level* level = manager ? manager->currentLevel.get() : nullptr;
    double now = eng::Time::time;
    islandChanged = false;
    // A new level is due for a scan at once, in this same frame. When there is no level, the view
    // is emptied instead.
    if (level != view.island.get()) {
        islandChanged = level != nullptr;
        scansOnIsland = 0;
        nextScanAt = now;
        if (!level) ScanIsland(nullptr);
    }
    if (level && now >= nextScanAt) {
        ScanIsland(level);
        ++scansOnIsland;
        // The count is raised before the test, so scans fall at 0, 0.5, 1 and 1.5 s after arrival,
        // then at 6.5 s and every 5 s.
        nextScanAt = now + (scansOnIsland < kFirstScans ? kFirstScanSeconds : kScanSeconds);
    }
    // The search rests once both buttons are held and resumes if either reference reads empty.
    if ((!view.useSpeed || !view.usePower) && now >= nextHudScanAt) {
        ScanHud();
        nextHudScanAt = now + kHudScanSeconds;
    }
    return view;
}

const std::vector<eng::Ref<HoneyBall>>& LooseBalls() {
    double now = eng::Time::time;
    // Between searches the same list is handed out again, so a ball in it may no longer be loose,
    // and the next search rewrites the list behind a reference still held.
    if (now >= nextBallScanAt) {
        balls.clear();
        for (HoneyBall* b : eng::World::Get().FindObjectsOfType<HoneyBall>())
            if (b->honeyBallState == HoneyBallState::Loose) balls.push_back(b);
        nextBallScanAt = now + kBallScanSeconds;
    }
    return balls;
}

}  // namespace bot
