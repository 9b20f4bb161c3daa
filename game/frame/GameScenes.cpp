#include "frame/GameScenes.h"

#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "frame/InputManager.h"
#include "frame/LoadManager.h"
#include "frame/PlayerManager.h"
#include "frame/ToolBox.h"
#include "platform/AdManager.h"
#include "platform/CustomAnalyticsManager.h"
#include "ui/EffectsManager.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {

void BuildLoaderScene(const GameSceneOptions& options) {
    eng::Object& o = eng::CreateObject("LoadManager");
    auto& loader = o.AddComponent<LoadManager>();
    loader.isDebug = options.developer;
    eng::Object& panel = eng::CreateObject("DebugCanvas", &o.transform);
    loader.debugCanvas = &panel;
}

template <class T>
void Place(eng::Object& parent) {
    eng::CreateObject(TypeName<T>(), &parent.transform).template AddComponent<T>();
}

void BuildGameScene() {
    // The root comes first: its creation step runs both manager passes, after the whole scene
    // has been built, so every manager placed below is found by its accessor.
    eng::Object& root = eng::CreateObject("ToolBox");
    auto& box = root.AddComponent<ToolBox>();
    box.World = &eng::CreateObject("World");
    box.WorldDynamic = &eng::CreateObject("WorldDynamic");

    eng::Object& managers = eng::CreateObject("Managers");
    Place<LevelManager>(managers);
    Place<GameManager>(managers);
    Place<SoundManager>(managers);
    Place<PlayerManager>(managers);
    Place<UIManager>(managers);
    Place<AdManager>(managers);
    Place<InputManager>(managers);
    Place<EffectsManager>(managers);
    Place<CustomAnalyticsManager>(managers);
}

}  // namespace

void RegisterGameScenes(const GameSceneOptions& options) {
    eng::World::Get().RegisterScene(0, [options] { BuildLoaderScene(options); });
    eng::World::Get().RegisterScene(LoadManager::kGameScene, [] { BuildGameScene(); });
}
