#pragma once
// The desktop stand-in for the host application. It plays the host class "com.pelmo.MainProxy"
// with its static "instance": banner and native placements become marked areas on the screen,
// interstitials and full-screen videos a short full-screen card, and a rewarded request a
// simulated advertisement with a countdown and a close button. Closing it after the countdown
// answers "_rewardVideoComplete", closing it early "_rewardVideoError"; every rewarded request is
// answered exactly once (a request while one is showing is answered "_rewardVideoError" at once).
// The identity values are pushed to the receiver when the host is made.
//
// Headless there is no one to press the close button: `rewardedAnswer` then ends the
// advertisement by itself after the countdown. Countdowns run on the frame's real (unscaled)
// time, so a headless run with a fixed frame time repeats exactly and a paused game still lets
// the advertisement finish.
//
// The host's state below is what its screen (DesktopHostScreen) draws and what tests read.
//
// It also stands in for the device classes the game's haptics call (DesktopDevice.h): their
// vibrations become a rumble of the connected gamepad.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/DesktopDevice.h"
#include "engine/host/HostBridge.h"

namespace eng {

struct DesktopHostOptions {
    std::string className = "com.pelmo.MainProxy";
    std::string field = "instance";
    std::string receiver = "SDKProxy";  // the object its messages go to
    // Identity values pushed at start ("GetAppName", "GetChannel", "GetVersion", "GetUserId").
    std::string appName = "Meadowhive";
    std::string channel = "desktop";
    std::string version = "1.0.0";
    std::string userId = "desktop-user";
    float rewardedSeconds = 5;         // length of the simulated rewarded advertisement
    float interstitialSeconds = 1.5f;  // how long the interstitial card stays
    float fullScreenVideoSeconds = 3;  // how long the full-screen video card stays
    // Interstitials are paced as advertisement networks pace them: none in the first minutes of
    // play, and at least a gap between two; a request inside either is taken and shows nothing.
    float interstitialGraceSeconds = 180;
    float interstitialGapSeconds = 60;
    enum class Rewarded {
        ByPlayer,      // wait for the close button (the window)
        AutoComplete,  // watched to the end when the countdown ends (headless, the autoplay bot)
        AutoError,     // closed as soon as the countdown ends, answered as failed
        NeverAnswer,   // the host swallows the request (to try the game's time-out)
    };
    Rewarded rewardedAnswer = Rewarded::ByPlayer;
    bool screen = false;  // build the on-screen areas and cards (the windowed program)

    // What the desktop program runs with: identity from the application values; in a window the
    // screen is shown and the player closes rewarded videos, headless they complete by
    // themselves. The environment may override: MEADOWHIVE_REWARDED = player | complete | error
    // | never, MEADOWHIVE_REWARDED_SECONDS = the countdown.
    static DesktopHostOptions ForProgram(bool windowed);
};

class DesktopHostScreen;

class DesktopHost : public HostBridge {
  public:
    explicit DesktopHost(DesktopHostOptions options = {});
    ~DesktopHost() override;

    const char* kind() const override { return "desktop"; }
    HostRef FindClass(const std::string& className) override;
    HostRef GetStaticObject(HostRef cls, const std::string& field) override;
    bool CallVoid(HostRef obj, const std::string& method, const HostArgs& args) override;
    void Release(HostRef) override {}
    HostValue Call(HostRef obj, const std::string& method, const HostValues& args) override;
    HostValue GetStaticField(HostRef cls, const std::string& field) override;
    HostValue GetField(HostRef obj, const std::string& field) override;
    void HapticFeedback(int type) override { device_.HapticFeedback(type); }
    void Tick(float unscaledDeltaTime) override;

    // The close button of the rewarded advertisement.
    void CloseRewarded();
    // Pushes the four identity values to the receiver.
    void PushIdentity();

    struct RewardedAd {
        bool showing = false;
        std::string tag;        // placement tag, empty when the game sent none
        float secondsLeft = 0;  // countdown
        bool watched = false;   // the countdown ran out (counted at the frame's tick)
    };
    struct Card {
        std::string kind;  // "interstitial", "video"; empty when none shows
        float secondsLeft = 0;
    };
    bool bannerShown() const { return banner_; }
    bool nativeShown() const { return native_; }
    const Card& card() const { return card_; }
    const RewardedAd& rewarded() const { return rewarded_; }
    // Calls received, as "method(arg, arg)" (absent arguments as "null"); the last 256.
    const std::vector<std::string>& calls() const { return calls_; }
    // Reports received through "SendEvent" (event, first, second parameter); the last 256.
    const std::vector<std::vector<std::string>>& events() const { return events_; }
    const DesktopHostOptions& options() const { return options_; }
    DesktopHostOptions& options() { return options_; }
    const DesktopDevice& device() const { return device_; }

  private:
    void Answer(bool watched);
    void Post(const std::string& method, HostArg arg = std::nullopt);

    DesktopHostOptions options_;
    HostRef class_ = 0, instance_ = 0;
    std::map<std::string, std::pair<size_t, std::function<void(const HostArgs&)>>> methods_;
    bool banner_ = false, native_ = false;
    float hostSeconds_ = 0;                // real time the host has ticked
    float lastInterstitialSeconds_ = -1;  // when the last one showed; below 0 none yet
    Card card_;
    RewardedAd rewarded_;
    std::vector<std::string> calls_;
    std::vector<std::vector<std::string>> events_;
    std::unique_ptr<DesktopHostScreen> screen_;
    DesktopDevice device_;
};

}  // namespace eng
