#include "app/WorldCheckRun.h"

#include <cstdlib>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "boosters/BoostersController.h"
#include "flow/GameManager.h"
#include "frame/LoadManager.h"
#include "frame/ScreenCheck.h"
#include "frame/WorldCheck.h"
#include "player/Player.h"
#if MEADOWHIVE_HAS_VIEW
#include "engine/view/TextFitCheck.h"
#endif

struct WorldCheckRun::Font {
#if MEADOWHIVE_HAS_VIEW
    eng::view::FontReader reader;
#endif
};

namespace {
std::string ScreenSize() {
    return std::to_string(eng::Screen::width) + "x" + std::to_string(eng::Screen::height);
}
}  // namespace

WorldCheckRun::WorldCheckRun() : font_(std::make_unique<Font>()) {
    const char* tally = std::getenv("MEADOWHIVE_SCREEN_TALLY");
    tally_ = tally && std::string(tally) == "1";
#if MEADOWHIVE_HAS_VIEW
    if (!font_->reader.loaded())
        eng::Log::Error("screen check: the font " + font_->reader.path() + " does not open; texts go unmeasured");
#endif
    // The minute clock counts the record's total play time, so minutes go on across restarts. The
    // check waits for the end of the frame: mid-Update half the world has moved.
    minuteSubscription_ = GameManager::newMinuteInGame.Add([this](int64_t minute) { dueMinute_ = minute; });
}

WorldCheckRun::~WorldCheckRun() {
    GameManager::newMinuteInGame.Remove(minuteSubscription_);
}

bool WorldCheckRun::AfterFrame() {
    if (eng::World::Get().activeScene() != LoadManager::kGameScene) return true;
    // The start line describes what the restart brought back: the bees come back while the scene
    // is built, the boosters resume when the keeper's controller starts. It is printed at the end
    // of that frame, before any game time has run on the resumed boosters.
    if (!startPrinted_) {
        Player* keeper = GameManager::Keeper();
        BoostersController* boosters = keeper ? keeper->GetComponent<BoostersController>() : nullptr;
        if (!boosters || !boosters->initialized()) return true;
        startPrinted_ = true;
        eng::Log::Info("state start: " + DescribeWorldState(StateMoment::Start));
    }
    if (!CheckScreenNow()) return false;
    if (dueMinute_ <= checkedMinute_) return true;
    checkedMinute_ = dueMinute_;
    eng::CheckResult r = CheckWorld();
    if (!r.ok) {
        eng::Log::Error(r.message + " (at minute " + std::to_string(checkedMinute_) + ")");
        failed_ = true;
        return false;
    }
    eng::Log::Info("world check passed at minute " + std::to_string(checkedMinute_));
    eng::Log::Info("screen check passed " + std::to_string(screenChecks_) + " times at " + ScreenSize() +
                   " by minute " + std::to_string(checkedMinute_));
    // The same seed and frame time must give the same line at every minute (the determinism test).
    eng::Log::Info("state at minute " + std::to_string(checkedMinute_) + ": " + DescribeWorldState(StateMoment::End));
    return true;
}

bool WorldCheckRun::CheckScreenNow() {
    screenDue_ -= eng::Time::deltaTime;
    if (screenDue_ > 0) return true;
    screenDue_ = kScreenCheckSeconds;
    eng::TextFitFault fit;
#if MEADOWHIVE_HAS_VIEW
    if (font_->reader.loaded())
        fit = [this](const eng::Text& t) { return eng::view::TextFitFault(font_->reader, t, t.text); };
#endif
    if (tally_) {
        CheckScreen(fit, [this](const eng::CheckResult& f) {
            const std::string prefix = "screen check failed: ";
            std::string what = f.message.substr(f.message.find(prefix) == 0 ? prefix.size() : 0);
            size_t rule = what.find(": ");
            size_t ruleEnd = rule == std::string::npos ? rule : what.find(": ", rule + 2);
            if (tallied_.insert(what.substr(0, ruleEnd)).second)
                eng::Log::Info("screen fault: " + what + " (at " + ScreenSize() + ")");
            return true;
        });
        ++screenChecks_;
        return true;
    }
    eng::CheckResult r = CheckScreen(fit);
    if (!r.ok) {
        eng::Log::Error(r.message + " (at " + ScreenSize() + ", after " + std::to_string(screenChecks_) +
                        " passed)");
        failed_ = true;
        return false;
    }
    ++screenChecks_;
    return true;
}

bool WorldCheckRun::End() {
    bool ok = true;
    if (startPrinted_ && !failed_) {
        screenDue_ = 0;
        ok = CheckScreenNow();
    }
    if (tally_) eng::Log::Info("screen faults: " + std::to_string(tallied_.size()));
    if (startPrinted_) eng::Log::Info("state end: " + DescribeWorldState(StateMoment::End));
    return ok;
}
