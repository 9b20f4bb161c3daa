/*
 * Plays the game's host on the desktop. String calls on its one object are looked up by name and
 * argument count; they change the advert state, record an event or post a reply to the game.
 * General calls and fields go to the device, and names it does not know are logged. Tick drives
 * whatever is timed: the vibration pattern, the clock that limits interstitials, the card on
 * display and the rewarded video. A rewarded video counts down to watched, and its result is then
 * posted from Tick or from CloseRewarded, depending on the chosen answer mode.
 */
#include "engine/host/DesktopHost.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/host/DesktopHostScreen.h"
#include "engine/host/HostMessages.h"

namespace eng {
namespace {
constexpr size_t kHistory = 256;
template <class T>
void Keep(std::vector<T>& list, T item) {
    // The oldest entry makes room, so the 257th item pushes out the first.
    if (list.size() >= kHistory) list.erase(list.begin());
    list.push_back(std::move(item));
}
}  // namespace

DesktopHostOptions DesktopHostOptions::ForProgram(bool windowed) {
    DesktopHostOptions o;
    o.version = Application::version;
    o.userId = Application::deviceUniqueIdentifier;
    o.screen = windowed;
    o.rewardedAnswer = windowed ? Rewarded::ByPlayer : Rewarded::AutoComplete;
    // The environment overrides the default taken from windowed; an unknown word is logged and
    // leaves that default in place.
    if (const char* m = std::getenv("MEADOWHIVE_REWARDED")) {
        std::string v = m;
        if (v == "player")
            o.rewardedAnswer = Rewarded::ByPlayer;
        else if (v == "complete")
            o.rewardedAnswer = Rewarded::AutoComplete;
        else if (v == "error")
            o.rewardedAnswer = Rewarded::AutoError;
        else if (v == "never")
            o.rewardedAnswer = Rewarded::NeverAnswer;
        else
            Log::Error("MEADOWHIVE_REWARDED: unknown value " + v + " (player, complete, error, never)");
    }
    if (const char* s = std::getenv("MEADOWHIVE_REWARDED_SECONDS")) {
        // Text that is not a number parses as 0, so the video counts as watched at the next Tick.
        // A negative number keeps the default.
        float v = std::strtof(s, nullptr);
        if (v >= 0) o.rewardedSeconds = v;
    }
    return o;
}

DesktopHost::DesktopHost(DesktopHostOptions options) : options_(std::move(options)) {
    class_ = NewRef();
    instance_ = NewRef();
    // Pairs a handler with an argument count of zero, which CallVoid checks before it runs the
    // handler.
    auto none = [this](auto fn) { return std::pair<size_t, std::function<void(const HostArgs&)>>{0, fn}; };
    methods_["showBannerAd"] = none([this](const HostArgs&) { banner_ = true; });
    methods_["ReshowBanner"] = none([this](const HostArgs&) { banner_ = true; });
    methods_["HideBanner"] = none([this](const HostArgs&) { banner_ = false; });
    methods_["showNative"] = none([this](const HostArgs&) { native_ = true; });
    methods_["HideNative"] = none([this](const HostArgs&) { native_ = false; });
    methods_["ShowInterstitial"] = none([this](const HostArgs&) {
        // With a grace of 30 s and a gap of 60 s, a call at 20 is dropped, one at 40 shows, one at
        // 90 is dropped and one at 100 shows. A dropped call leaves the last time alone, so it
        // does not push the next one back. A negative last time means none has been shown.
        bool early = hostSeconds_ < options_.interstitialGraceSeconds;
        bool tooSoon = lastInterstitialSeconds_ >= 0 &&
                       hostSeconds_ - lastInterstitialSeconds_ < options_.interstitialGapSeconds;
        if (early || tooSoon) return;
        lastInterstitialSeconds_ = hostSeconds_;
        card_ = {"interstitial", options_.interstitialSeconds};
    });
    methods_["ShowFullScreenVideo"] = none([this](const HostArgs&) {
        // Replaces whatever card is up, and neither obeys nor moves the interstitial times.
        card_ = {"video", options_.fullScreenVideoSeconds};
    });
    methods_["SendEventInfo"] = none([this](const HostArgs&) { PushIdentity(); });
    methods_["ShowRewardedVideo"] = {
        1, [this](const HostArgs& a) {
            if (rewarded_.showing) {
                // One at a time; the newcomer still gets its answer.
                Post("_rewardVideoError");
                return;
            }
            rewarded_ = {true, a[0].value_or(""), options_.rewardedSeconds, false};
        }};
    methods_["SendEvent"] = {3, [this](const HostArgs& a) {
                                 Keep(events_, {a[0].value_or(""), a[1].value_or(""), a[2].value_or("")});
                             }};
    PushIdentity();
    // Comes last because the screen is handed this host, whose methods and state are set up by
    // now.
    if (options_.screen) screen_ = std::make_unique<DesktopHostScreen>(*this);
}

// Defined here, where DesktopHostScreen is a complete type, as unique_ptr needs in order to delete
// it.
DesktopHost::~DesktopHost() = default;

HostRef DesktopHost::FindClass(const std::string& className) {
    if (className == options_.className) return class_;
    if (HostRef device = device_.FindClass(className)) return device;
    Log::Error("desktop host: no class " + className);
    return 0;
}

HostValue DesktopHost::Call(HostRef obj, const std::string& method, const HostValues& args) {
    bool known = false;
    HostValue v = device_.Call(obj, method, args, known);
    if (!known) Log::Error("desktop host: no method " + method + "(" + DescribeHostValues(args) + ")");
    return v;
}

HostValue DesktopHost::GetStaticField(HostRef cls, const std::string& field) {
    bool known = false;
    HostValue v = device_.GetStaticField(cls, field, known);
    if (!known) Log::Error("desktop host: no static field " + field);
    return v;
}

HostValue DesktopHost::GetField(HostRef obj, const std::string& field) {
    bool known = false;
    HostValue v = device_.GetField(obj, field, known);
    if (!known) Log::Error("desktop host: no field " + field);
    return v;
}

HostRef DesktopHost::GetStaticObject(HostRef cls, const std::string& field) {
    if (cls == class_ && field == options_.field) return instance_;
    Log::Error("desktop host: no static object " + field);
    return 0;
}

bool DesktopHost::CallVoid(HostRef obj, const std::string& method, const HostArgs& args) {
    if (obj != instance_) {
        Log::Error("desktop host: unknown object for " + method);
        return false;
    }
    auto it = methods_.find(method);
    // The table is keyed by name alone, so each name has one argument count; a call with another
    // count is refused and not recorded.
    if (it == methods_.end() || it->second.first != args.size()) {
        Log::Error("desktop host: no method " + method + " taking " + std::to_string(args.size()) +
                   " strings");
        return false;
    }
    std::string text = method + "(";
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].value_or("null");
    // Recorded before the handler runs, so an interstitial dropped for its timing still appears in
    // the list.
    Keep(calls_, text + ")");
    it->second.second(args);
    return true;
}

void DesktopHost::Tick(float dt) {
    device_.Tick(dt);
    hostSeconds_ += dt;
    if (!card_.kind.empty()) {
        card_.secondsLeft -= dt;
        if (card_.secondsLeft <= 0) card_ = {};
    }
    // Once watched is set the countdown is over, so a video waiting for the player is not answered
    // again on later ticks.
    if (rewarded_.showing && !rewarded_.watched) {
        // Clamping makes the exact comparison with 0 reliable: 0.01 s left and a 0.016 s tick give
        // 0, not -0.006.
        rewarded_.secondsLeft = std::max(0.0f, rewarded_.secondsLeft - dt);
        if (rewarded_.secondsLeft == 0) {
            rewarded_.watched = true;
            switch (options_.rewardedAnswer) {
                case DesktopHostOptions::Rewarded::ByPlayer:
                    // The video stays up, marked as watched, until CloseRewarded sends the answer.
                    break;
                case DesktopHostOptions::Rewarded::AutoComplete:
                    Answer(true);
                    break;
                case DesktopHostOptions::Rewarded::AutoError:
                    Answer(false);
                    break;
                case DesktopHostOptions::Rewarded::NeverAnswer:
                    // Cleared without a message, so the game gets no reply, but a later request
                    // can start a new video.
                    rewarded_ = {};
                    break;
            }
        }
    }
    // Refreshed last, so the screen sees the state this tick has produced.
    if (screen_) screen_->Refresh();
}

void DesktopHost::CloseRewarded() {
    // Closing before the countdown ends posts the error, closing after it posts completion, and
    // closing with no video up does nothing.
    if (rewarded_.showing) Answer(rewarded_.watched);
}

void DesktopHost::Answer(bool watched) {
    // Cleared before the post, so the slot is already free when the game hears the answer and asks
    // for another video.
    rewarded_ = {};
    Post(watched ? "_rewardVideoComplete" : "_rewardVideoError");
}

void DesktopHost::PushIdentity() {
    Post("GetAppName", options_.appName);
    Post("GetChannel", options_.channel);
    Post("GetVersion", options_.version);
    Post("GetUserId", options_.userId);
}

void DesktopHost::Post(const std::string& method, HostArg arg) {
    HostMessages::Post(options_.receiver, method, std::move(arg));
}

}  // namespace eng
