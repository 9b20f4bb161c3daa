#pragma once
// The game scene's managers in their start-up order, written once: the scene places them in this
// order (GameScenes.cpp) and the root runs every Initialize and then every AfterInit in it
// (ToolBox::ManagersInOrder). A manager added to the game goes here and nowhere else.
#include "audio/SoundManager.h"
#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "effects/EffectsManager.h"
#include "flow/GameManager.h"
#include "frame/PlayerManager.h"
#include "island/LevelManager.h"
#include "platform/AdManager.h"
#include "platform/CustomAnalyticsManager.h"
#include "player/InputManager.h"
#include "ui/UIManager.h"

template <class... T>
struct ManagerList {
    // Calls `f.template operator()<M>()` for every manager M, in order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<T>(), ...);
    }
};

using ManagersInStartOrder =
    ManagerList<SettingsManager, LevelManager, GameManager, SoundManager, PlayerManager, UIManager, AdManager,
                InputManager, DataManager, EffectsManager, CustomAnalyticsManager>;
