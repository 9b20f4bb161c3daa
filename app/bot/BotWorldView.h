#pragma once
// What the bot knows of the world, looked up once and kept: the island's stations and their
// buttons, its flowers, wild bees, wild hives and booster pickups, the HUD's booster buttons and
// the loose honey balls. Searching the whole world every frame once cost more than the rest of the
// game; the view walks only the current island's objects, once (not into flowers and bees, which
// hold nothing else), when the island changes, three times more half a second apart (stations,
// wild life and pickups are placed in the frames after the island appears) and then every five
// seconds as a safety net; the world's honey balls are searched at most twice a second, and only
// when asked. Everything is held by checked references, so what was destroyed reads empty; tamed
// bees and picked boosters are told apart by their state when used.
#include <vector>

#include "engine/core/Handle.h"

class Bee;
class Building;
class BuildingLevelChanger;
class BuildingSellBoatsDock;
class BuildingSellMarket;
class BuildingWildBeeHive;
class Flower;
class HoneyBall;
class Level;
class NextLevelButton;
class NextLevelButtonHoney;
class PickableBooster;
class UpgradeButton;
class UseBoosterButton;

namespace bot {

struct Upgrade {
    eng::Ref<UpgradeButton> button;
    eng::Ref<Building> station;  // the station whose panel carries it
};

struct WorldView {
    eng::Ref<Level> island;
    eng::Ref<BuildingSellMarket> sellMarket;
    eng::Ref<BuildingSellBoatsDock> boatsDock;
    eng::Ref<BuildingLevelChanger> changer;
    eng::Ref<NextLevelButton> payGold;
    eng::Ref<NextLevelButtonHoney> payHoney;
    std::vector<Upgrade> upgrades;
    std::vector<eng::Ref<Flower>> flowers;  // all of the island's, living or not
    std::vector<eng::Ref<Bee>> wildBees;
    std::vector<eng::Ref<BuildingWildBeeHive>> hives;
    std::vector<eng::Ref<PickableBooster>> pickups;
    eng::Ref<UseBoosterButton> useSpeed, usePower;
};

// Brings the view up to date where it is due; once a frame.
const WorldView& UpdateView();
const WorldView& View();
// True on the frame the view first saw a new island.
bool IslandChanged();
// The loose honey balls of the world (searched at most twice a second).
const std::vector<eng::Ref<HoneyBall>>& LooseBalls();

}  // namespace bot
