#pragma once
// Helpers shared by the island and keeper tests: the real game scene started as the program
// starts it, and small lookups into it.
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "frame/GameScenes.h"
#include "frame/LoadManager.h"
#include "island/LevelManager.h"
#include "player/Player.h"
#include "world/Flower.h"

namespace island_testing {

// Loads the loader scene and runs frames until the game scene is up and its first frames ran.
inline bool StartGameScene(int maxFrames = 600) {
    RegisterGameScenes({});
    eng::World::Get().LoadScene(0);
    for (int i = 0; i < maxFrames; ++i) {
        eng::World::Get().Frame(1.0f / 60.0f);
        if (eng::World::Get().activeScene() == LoadManager::kGameScene && Player::Current()) {
            for (int k = 0; k < 3; ++k) eng::World::Get().Frame(1.0f / 60.0f);
            return true;
        }
    }
    return false;
}

inline std::vector<Flower*> Flowers() {
    return eng::World::Get().FindObjectsOfType<Flower>();
}

}  // namespace island_testing
