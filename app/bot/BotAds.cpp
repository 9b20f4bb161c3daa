#include "app/bot/BotAds.h"

#include "app/bot/BotHands.h"
#include "app/bot/BotLog.h"
#include "app/bot/BotStatus.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Button.h"

namespace bot {
namespace {

constexpr double kRewardedSpacing = 180;  // game seconds between two rewarded offers taken
constexpr double kShowWait = 1.0;         // an advertisement not on screen by then never comes
constexpr double kAnswerWait = 0.5;       // after it closed, for its answer to arrive
constexpr double kBrokenPause = 600;      // no advertisements for this long after one did not come
constexpr double kWatchPatience = 30;     // seconds past the countdown before the bot gives up watching
constexpr double kCardTellEvery = 30;
constexpr const char* kStandInCanvas = "[HOST] advertisements";

struct Pending {
    bool active = false;
    std::string what;
    double since = 0;
    bool shown = false;
    bool paid = false;
    double closedAt = -1;
} pending;

double nextRewardedAt = kRewardedSpacing;  // not in the first minutes either
double brokenUntil = -1;
double showingSince = -1;
struct Card {
    bool covered = false;
    int count = 0;
    double toldAt = -1e9;
} card;
eng::Ref<eng::Button> collect;

eng::DesktopHost* Host() {
    return dynamic_cast<eng::DesktopHost*>(&eng::HostBridge::Current());
}

// The stand-in's only button ("Close early", then "Collect"), found where it is drawn.
eng::Button* CollectButton() {
    if (!collect)
        if (eng::Object* screen = eng::World::Get().Find(kStandInCanvas))
            collect = screen->GetComponentInChildren<eng::Button>(true);
    return collect.get();
}

void Finish() {
    if (pending.paid) {
        ++Stats().rewards;
        Say("took a reward: " + pending.what);
    } else if (pending.shown)
        Say("the advertisement for " + pending.what + " gave nothing");
    else {
        Say("the advertisement for " + pending.what + " did not come; no advertisements for a while");
        brokenUntil = eng::Time::time + kBrokenPause;
    }
    pending = {};
}

}  // namespace

bool WatchAdvertisements() {
    eng::DesktopHost* host = Host();
    if (!host) return false;
    const eng::DesktopHost::RewardedAd& ad = host->rewarded();
    double now = eng::Time::time;
    if (pending.active) {
        if (ad.showing) {
            pending.shown = true;
        } else if (pending.shown) {
            // The host's answer reaches the game in the frame after the advertisement closes.
            if (pending.closedAt < 0) pending.closedAt = now;
            if (pending.paid || now - pending.closedAt > kAnswerWait) Finish();
        } else if (now - pending.since > kShowWait) {
            Finish();
        }
    }
    if (!ad.showing) {
        showingSince = -1;
        return false;
    }
    if (showingSince < 0) showingSince = now;
    // Watching: the stick is let go. One that cannot end (no one may close it) is left after a while.
    if (now - showingSince > host->options().rewardedSeconds + kWatchPatience) {
        if (pending.active) {
            pending.shown = false;
            Finish();
        }
        return false;
    }
    Stand();
    if (ad.watched && Press(CollectButton())) Say("pressed Collect on the rewarded advertisement");
    return true;
}

bool NoticeInterstitial() {
    eng::DesktopHost* host = Host();
    bool covered = host && host->options().screen && !host->card().kind.empty();
    if (covered && !card.covered) {
        // One comes after every purchase paid with gold: told at most twice a minute.
        ++card.count;
        if (eng::Time::time - card.toldAt >= kCardTellEvery) {
            Say("waits out an interstitial advertisement (" + std::to_string(card.count) + " so far)");
            card.toldAt = eng::Time::time;
        }
    }
    card.covered = covered;
    return covered;
}

bool CanShowRewarded() {
    eng::DesktopHost* host = Host();
    if (!host || pending.active) return false;
    const eng::DesktopHostOptions& o = host->options();
    // Headless, an advertisement that waits for its close button would never end.
    if (o.rewardedAnswer == eng::DesktopHostOptions::Rewarded::ByPlayer && !o.screen) return false;
    return eng::Time::time >= brokenUntil;
}

bool MayTakeRewarded() {
    return CanShowRewarded() && eng::Time::time >= nextRewardedAt;
}

void RewardedRequested(const std::string& what) {
    pending = {true, what, eng::Time::time, false, false, -1};
    nextRewardedAt = eng::Time::time + kRewardedSpacing;
}

bool RewardedPending() {
    return pending.active;
}

void RewardArrived() {
    if (pending.active) pending.paid = true;
}

}  // namespace bot
