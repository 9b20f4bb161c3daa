// meadowhive --editor ISLAND: the island of content/islands/ISLAND.json in the window, with a
// free camera and the editor's panel. The content is checked whole first, as the game's start
// checks it, so a broken file is refused with its name, the JSON pointer and the reason. Save
// writes the island's file in place; the game plays it from its next start.
#include <cstdio>
#include <filesystem>

#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "balance/Content.h"
#include "balance/DataManager.h"
#include "content/GameContent.h"

#ifdef MEADOWHIVE_HAS_VIEW
#include "app/editor/EditorPanel.h"
#include "app/editor/FreeCamera.h"
#include "app/editor/IslandSession.h"
#include "engine/view/DevPanels.h"
#include "engine/view/View.h"

int RunEditor(const RunOptions& o) {
    // Flowers read the progress record for their level; the editor shows them as a new player's
    // record has them and never reads or writes a player's own progress.
    eng::DataFolder::SetOverride(!o.dataDir.empty() ? o.dataDir
                                                    : (std::filesystem::temp_directory_path() / "meadowhive-editor").string());
    eng::Random::SetSeed(o.seed ? o.seed : 1);
    if (!o.contentDir.empty()) SetContentDirOverride(o.contentDir);
    ContentNames names = content::RegisterNamedContent();
    std::string error;
    if (!LoadContent(ContentDir(), &error, &names)) {
        std::fprintf(stderr, "meadowhive: cannot start: %s\n", error.c_str());
        return 1;
    }
    const std::string path = (std::filesystem::path(ContentDir()) / "islands" / (o.editor + ".json")).string();
    if (!std::filesystem::is_regular_file(path)) {
        std::fprintf(stderr, "meadowhive: no island file %s\n", path.c_str());
        return 1;
    }

    eng::view::View view;
    eng::view::ViewOptions vo;
    vo.title = "Meadowhive island editor: " + o.editor;
    vo.width = o.width;
    vo.height = o.height;
    vo.fullscreen = o.fullscreen;
    if (!view.Open(vo)) return 1;
    // Only the catalogue (flowers build their models from it): the editor runs none of the game's
    // managers, so it shows no interface of the game and never writes a player's progress.
    static_cast<CatalogueTables&>(DataManager::Instance()) = LoadedContent()->catalogue;
    content::RegisterAll();
    IslandSession session(LoadedContent()->catalogue, &names);
    if (!session.Open(path, &error)) {
        std::fprintf(stderr, "meadowhive: cannot edit: %s\n", error.c_str());
        return 1;
    }

    eng::Camera& camera = eng::CreateObject("EditorCamera").AddComponent<eng::Camera>();
    camera.fieldOfView = 45;
    camera.farClip = 800;
    FreeCamera fly;
    const IslandData& island = session.data();
    fly.pivot = session.Ground(island.shape.center);
    fly.distance = island.shape.radius * 2.2f;
    fly.Place(camera);

    EditorPanel panel(session, camera);
    int panelId = eng::view::AddImGuiPanel([&] {
        panel.restingBrush = fly.pivot;
        panel.Draw();
    });
    float dt = 1.0f / 60.0f;
    for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        if (!view.PumpEvents() || eng::Application::quitRequested) break;
        view.EnsureDrawSystem();
        fly.Update(camera, dt);
        eng::World::Get().Frame(dt);  // its Draw stage draws the island and the panel
        if (o.frames >= 0 && frame + 1 == o.frames && !o.screenshot.empty()) view.SaveScreenshot(o.screenshot);
        view.Present();
        panel.RunPending();
        dt = view.frameSeconds();
    }
    eng::view::RemoveImGuiPanel(panelId);
    return 0;
}
#else
int RunEditor(const RunOptions&) {
    std::fprintf(stderr, "meadowhive: this build has no window (built with MEADOWHIVE_VIEW=OFF); the editor needs one\n");
    return 1;
}
#endif
