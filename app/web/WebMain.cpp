// The browser front end: the page's query stands in for the command line, the browser's animation
// frames drive the window's run (no blocking loop: the page has one thread and must return to the
// browser every frame), and the data folder is the IndexedDB-backed mount that web/pre.js set up
// and filled before main. Every completed write in it asks the page for a copy back to IndexedDB
// (coalesced there); hiding the page counts as losing focus, as it does on a phone, and hands the
// save to the browser's storage at once. A copy the browser refuses is told to the player as a
// failed save is on the desktop.
//
// Query keys: autoplay=1, seed=K, frames=N (stop after N frames), dt=S (every frame plays S
// seconds of game time), check=1, stats=1, developer=1. Upper-case MEADOWHIVE_* keys become the
// environment the desktop reads (web/pre.js).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/Runner.h"
#include "app/WindowedRun.h"
#include "app/bot/Autoplay.h"
#include "data/PlayerDataManager.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "player/Player.h"

namespace {

// Where web/pre.js mounts the browser's storage and preloads the content.
constexpr const char* kDataFolder = "/data";
constexpr const char* kContentFolder = "/content";

std::map<std::string, std::string> PageQuery() {
    std::map<std::string, std::string> query;
    std::string s = emscripten_run_script_string("location.search.replace(/^\\?/, '')");
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find('&', start);
        if (end == std::string::npos) end = s.size();
        std::string pair = s.substr(start, end - start);
        size_t eq = pair.find('=');
        if (!pair.empty()) query[pair.substr(0, eq)] = eq == std::string::npos ? "1" : pair.substr(eq + 1);
        start = end + 1;
    }
    return query;
}

// A number from the query, or `fallback` when absent or not a number (logged).
double QueryNumber(const std::map<std::string, std::string>& q, const std::string& key, double fallback) {
    auto it = q.find(key);
    if (it == q.end()) return fallback;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    if (it->second.empty() || *end) {
        eng::Log::Error("page query: " + key + "=" + it->second + " is not a number; ignored");
        return fallback;
    }
    return v;
}

bool QueryFlag(const std::map<std::string, std::string>& q, const std::string& key) {
    auto it = q.find(key);
    return it != q.end() && it->second != "0" && it->second != "false";
}

std::unique_ptr<WindowedRun> run;
RunOptions options;
bool running = false;  // the game is playing: page hide and show reach it

// The run is kept after its end: the page goes on showing its last frame, and WebGL objects are
// freed with the page rather than after the context.
void Frame() {
    if (run->Step()) return;
    emscripten_cancel_main_loop();
    running = false;
    int code = run->Finish();
    if (options.autoplay) AutoplayPrintSummary("end");
    eng::Log::Info("page run ended with code " + std::to_string(code));
}

}  // namespace

// web/pre.js: the page is being hidden (tab switched, closed, reloaded): the game loses focus, which
// saves, and the preferences are written; each write starts a copy to IndexedDB.
extern "C" EMSCRIPTEN_KEEPALIVE void meadowhive_page_hidden() {
    if (!running) return;
    eng::World::Get().SetFocus(false);
    eng::Prefs::Save();
}

extern "C" EMSCRIPTEN_KEEPALIVE void meadowhive_page_shown() {
    if (running) eng::World::Get().SetFocus(true);
}

// web/pre.js: the first copy to IndexedDB of a run of failed ones failed. The progress is safe in
// the page's memory folder and the copy is tried again; the player is told as on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE void meadowhive_store_failed(const char* reason) {
    eng::Log::Error(std::string("Progress can't be saved: ") + reason);
    PlayerDataManager::saveFailed.Invoke(reason);
}

// Where the keeper stands, as "x z" (empty before the game has a keeper): the browser test drags a
// finger across the page and checks that he walked.
extern "C" EMSCRIPTEN_KEEPALIVE const char* meadowhive_keeper_position() {
    static std::string text;
    Player* keeper = running ? GameManager::Keeper() : nullptr;
    if (!keeper) return "";
    eng::vec3 p = keeper->transform().position();
    text = std::to_string(p.x) + " " + std::to_string(p.z);
    return text.c_str();
}

int main() {
    std::map<std::string, std::string> q = PageQuery();
    options.autoplay = QueryFlag(q, "autoplay");
    options.check = QueryFlag(q, "check");
    options.stats = QueryFlag(q, "stats");
    options.developer = QueryFlag(q, "developer");
    options.seed = static_cast<uint64_t>(QueryNumber(q, "seed", 0));
    options.frames = static_cast<int>(QueryNumber(q, "frames", -1));
    options.dataDir = kDataFolder;
    options.contentDir = kContentFolder;
    double dt = QueryNumber(q, "dt", 0);
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    options.width = width > 0 ? int(width) : 1280;
    options.height = height > 0 ? int(height) : 720;

    eng::DataFolder::SetWrittenHook([] { EM_ASM({ Module.dataWritten(); }); });
    run = std::make_unique<WindowedRun>(options, dt > 0 ? float(dt) : 0.0f);
    if (!run->Open()) {
        EM_ASM({ Module.showFailure("The game could not start; the browser console says why."); });
        return 1;
    }
    // 0: at the browser's display rate. Simulating the infinite loop keeps main's frame (and the
    // run) alive after main returns.
    running = true;
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
