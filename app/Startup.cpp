#include "app/Startup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Signals.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "balance/Content.h"
#include "audio/Sounds.h"
#include "content/GameContent.h"
#include "content/ModelTemplates.h"
#include "engine/render/Models.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "frame/GameScenes.h"
#include "frame/LoadManager.h"
#include "platform/ReportSender.h"
#include "ui/Icons.h"

bool StartGame(const RunOptions& o) {
    // First, so that a quit signal at any later moment still ends through StopGame.
    InstallQuitSignals();
    if (!o.dataDir.empty()) eng::DataFolder::SetOverride(o.dataDir);
    // One game per data folder: a second one would write over the first one's saves.
    std::string lockError;
    if (!eng::DataFolder::Lock(&lockError)) {
        std::fprintf(stderr, "meadowhive: cannot start: %s; close it first, or start with another --data-dir\n",
                     lockError.c_str());
        return false;
    }
#if !defined(__EMSCRIPTEN__)
    eng::DataFolder::SetBackgroundWrites(true);
#endif
    uint64_t seed = o.seed;
    if (seed == 0) seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    eng::Random::SetSeed(seed);
    if (o.SteppedClock()) {
        eng::Clock::Pin(o.utcStart > 0 ? eng::DateTime::FromUnixSeconds(o.utcStart) : eng::Clock::UtcNow());
    }
    // Without a sound card a headless run plays silently instead of printing device errors.
    if (o.headless) setenv("ALSOFT_DRIVERS", "null", 0);
    eng::Application::version = MEADOWHIVE_VERSION;
    // The desktop's locale as the C library reads it: the first of these that is set.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            eng::Application::systemLocale = v;
            break;
        }
    eng::Log::Info("meadowhive " + eng::Application::version + ", data folder " + eng::DataFolder::Path());

    // Designer data is checked whole before anything runs, its names against what the game
    // registers: a broken file stops here with one message. A designer may run on a copy of the
    // content (--content DIR) without rebuilding.
    if (!o.contentDir.empty()) SetContentDirOverride(o.contentDir);
    // The pictures, models and sounds are read here, once, so a missing or broken one stops the
    // start as well; the icons and models first, since the catalogue names them.
    std::string error;
    content::UseContentModels();
    bool ok = LoadIcons(ContentDir(), &error) && eng::Models::LoadAll(&error);
    ContentNames names = content::RegisterNamedContent();
    ok = ok && LoadContent(ContentDir(), &error, &names) && content::LoadSounds(ContentDir(), &error);
    if (!ok) {
        std::fprintf(stderr, "meadowhive: cannot start: %s\n", error.c_str());
        return false;
    }

    // The desktop stands in for the host application: advertisements and identity values. The
    // report sender is installed before the loader's first report.
    eng::HostBridge::Install(std::make_unique<eng::DesktopHost>(eng::DesktopHostOptions::ForProgram(!o.headless)));
    ReportSender::Install(ReportSettings::FromEnvironment());

    GameSceneOptions scenes;
    scenes.developer = o.developer;
    RegisterGameScenes(scenes);
    eng::World::Get().LoadScene(0);
    return true;
}

void StepGame(const RunOptions& o, float dt) {
    if (o.SteppedClock()) eng::Clock::Advance(dt);
    eng::World::Get().Frame(dt);
    // The application has focus when the game scene first runs (a window may have reported its
    // focus before the scene existed): the game scene hears it once, as on a device.
    static bool announced = false;
    if (!announced && eng::World::Get().activeScene() == LoadManager::kGameScene) {
        announced = true;
        eng::World::Get().SetFocus(true);
    }
}

void StopGame() {
    eng::World::Get().SetFocus(false);
    eng::Prefs::Save();
    // The focus-loss save is on the writer still: the program ends once it is on the device.
    eng::DataFolder::WaitForWrites();
}
