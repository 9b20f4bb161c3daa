#pragma once
// Creates and replaces the current island. (Placeholder until the island code lands.)
#include "engine/core/Handle.h"
#include "flow/Level.h"
#include "frame/Singleton.h"

class LevelManager : public Singleton<LevelManager> {
public:
    eng::Ref<Level> currentLevel;
};
