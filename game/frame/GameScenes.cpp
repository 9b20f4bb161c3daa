#include "frame/GameScenes.h"

#include "balance/Content.h"
#include "bees/HoneyBallMaker.h"
#include "content/ApplyContent.h"
#include "content/BeeTemplates.h"
#include "content/GameContent.h"
#include "content/ModelTemplates.h"
#include "content/WildLife.h"
#include "content/stations/StationTemplates.h"
#include "effects/FlowerHitFeedback.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "frame/CheatsPanel.h"
#include "frame/LoadManager.h"
#include "frame/ManagerOrder.h"
#include "frame/ProgressReset.h"
#include "frame/ToolBox.h"
#include "frame/ToolBoxPanels.h"
#include "island/WorldDynamicNode.h"
#include "platform/PlatformCues.h"
#include "ui/ScreenCanvas.h"
#include "ui/Setting.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"
#include "ui/guide/GuideScreen.h"
#include "ui/hits/FlowerHits.h"
#include "ui/motion/ButtonClick.h"

namespace {

// The developer panel: one button per loader operation, shown only in developer builds.
eng::Object& BuildDeveloperPanel(LoadManager& loader) {
    eng::Canvas& canvas = eng::ui::CreateCanvas("DebugCanvas");
    UseGameScaling(canvas);
    eng::Transform& root = canvas.transform();
    eng::ui::CreateImage("Backdrop", root, {2400, 1400}, {0, 0}, eng::vec4(0.12f, 0.16f, 0.22f, 1));
    eng::ui::CreateText("Title", root, "Developer start", 48, {700, 80}, {0, 250});
    struct Entry {
        const char* label;
        void (LoadManager::*op)();
    };
    const Entry entries[] = {{"Start game", &LoadManager::StartGame},
                             {"Clear data", &LoadManager::ClearData},
                             {"Variant: Control", &LoadManager::LoadAB1},
                             {"Variant: AB1", &LoadManager::LoadAB2},
                             {"Variant: AB3", &LoadManager::LoadAB3}};
    float y = 150;
    eng::Ref<LoadManager> ref = &loader;
    for (const Entry& e : entries) {
        eng::Button& b =
            eng::ui::CreateButton(e.label, root, {420, 70}, {0, y}, eng::vec4(1.0f, 0.78f, 0.25f, 1));
        b.object().AddComponent<ButtonClick>();
        eng::ui::CreateText("Label", b.transform(), e.label, 30, {400, 60});
        auto op = e.op;
        b.onClick.Add(b, [ref, op] {
            if (LoadManager* l = ref.get()) (l->*op)();
        });
        y -= 90;
    }
    return canvas.object();
}

void BuildLoaderScene(const GameSceneOptions& options) {
    eng::Object& o = eng::CreateObject("LoadManager");
    auto& loader = o.AddComponent<LoadManager>();
    loader.isDebug = options.developer;
    loader.debugCanvas = &BuildDeveloperPanel(loader);
}

template <class T>
void Place(eng::Object& parent) {
    eng::CreateObject(TypeName<T>(), &parent.transform).template AddComponent<T>();
}

void BuildGameScene() {
    // The settings panel wakes first: its creation writes the player's switches (a new player's
    // both on), so the music the sound manager starts in the root's second pass already follows
    // them.
    // The platform listens before anything of the game can raise what it answers.
    AttachPlatformCues();
    Setting& settings = BuildSettingsPanel();
    Setting::resetConfirmed.Add(settings, ResetProgress);
    // Everything on the island was made from the old record: build the scene again from the
    // pasted one, as a start does (at the end of this frame).
    Setting::saveImported.Add(settings, [] { eng::World::Get().LoadScene(LoadManager::kGameScene); });
    // Then the root: its creation step runs both manager passes, after the whole scene has been
    // built, so every manager placed below is found by its accessor.
    eng::Object& root = eng::CreateObject("ToolBox");
    auto& box = root.AddComponent<ToolBox>();
    box.World = &eng::CreateObject("World");
    box.WorldDynamic = &eng::CreateObject("WorldDynamic");
    box.WorldDynamic->AddComponent<WorldDynamicNode>();
    BuildToolBoxPanels(box);

    eng::Object& managers = eng::CreateObject("Managers");
    ManagersInStartOrder::ForEach([&managers]<class M>() { Place<M>(managers); });
    // Every manager is in the scene now: one asked for and not found is a fault from here on.
    Manager::SetMadeOnDemand(false);
    GameManager& game = GameManager::Instance();
    GameManager::stationsNeeded.Add(game, stations::PlaceStations);
    GameManager::hudNeeded.Add(game, [] { stations::EnsureHud(); });
    managers.AddComponent<HoneyBallMaker>();

    // Designer values reach the settings, the catalogue and the root's variants before anything
    // reads them; the root's start then applies the player's variant on top.
    ApplyContent();
    RegisterBeeTemplates();
    content::RegisterModelTemplates();
    // The keeper, the camera, the sea, the stick and the fade, and the island lists.
    content::PlaceIslandWorld();
    // Wild hives and wild bees on every island as it is created.
    managers.AddComponent<WildLifePlacer>();
    // The squash and flash of a flower hit.
    managers.AddComponent<FlowerHitFeedback>();
    // The health bar over the flower the keeper hits, and each hit's number.
    BuildFlowerHits();
    // The first-time guide's hints.
    BuildGuide();
    // Cheats, the frame-rate line and the screenshot key (shown in developer builds only).
    BuildDeveloperTools();
}

}  // namespace

void RegisterGameScenes(const GameSceneOptions& options) {
    eng::World::Get().RegisterScene(0, [options] { BuildLoaderScene(options); });
    eng::World::Get().RegisterScene(LoadManager::kGameScene, [] { BuildGameScene(); });
}
