#pragma once
// The bridge to the host application: the one persistent object "SDKProxy". Game code asks for
// advertisements and sends reports through the operations below; each becomes a call of a method
// of the host class "com.pelmo.MainProxy"'s static "instance" (callAndroid). The host answers by
// messages to this object: the rewarded-video outcome and the installation's identity values.
//
// Rewarded videos: at most one request is pending. A request made while one is pending is dropped
// and its callback never runs. The host's "_rewardVideoComplete" / "_rewardVideoError" runs the
// pending callback with true / false and clears it after the callback returns (so a request
// made inside the callback is dropped too). A host that never answers would block every later
// request: after kRewardedTimeout seconds of real time without an answer the request counts as
// failed (callback with false, logged) and the next request may go out; an answer arriving after
// that finds nothing pending and is ignored. A request the host cannot even be reached for fails
// the same way at the start of the next frame.
//
// Nothing here fails toward the game: host errors are logged by the host bridge and dropped.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostMessages.h"

class SDKProxy : public eng::HostReceiver {
  public:
    static constexpr const char* kObjectName = "SDKProxy";
    static constexpr const char* kHostClass = "com.pelmo.MainProxy";
    static constexpr double kRewardedTimeout = 120;  // seconds of real time

    static inline eng::Ref<SDKProxy> sharedInstance;
    eng::HostRef bridgeClass = 0, bridgeObject = 0;  // fetched at the first call, then reused
    std::function<void(bool)> rewardVideoEvent;      // the pending rewarded callback
    // Identity values pushed by the host; empty until it does.
    std::string AppName, Channel, Version, UserId;

    SDKProxy();
    // The bridge, made on first use (and again after it was destroyed) on a persistent object.
    static SDKProxy& getInstance();

    void Init() {}
    void ShowBanner() { callAndroid("showBannerAd"); }
    void ReShowBanner() { callAndroid("ReshowBanner"); }
    void HideBanner() { callAndroid("HideBanner"); }
    void ShowNative() { callAndroid("showNative"); }
    void HideNative() { callAndroid("HideNative"); }
    // The callbacks of these two are neither passed nor kept.
    void ShowInterstitial(std::function<void()> callback) { callAndroid("ShowInterstitial"); }
    void ShowFullScreenVideo(std::function<void()> callback) { callAndroid("ShowFullScreenVideo"); }
    // `P1` is the placement tag; absent reaches the host as a null string.
    void ShowRewardedVideo(std::function<void(bool)> callback, std::optional<std::string> P1 = std::nullopt);
    void SendEvent(const std::string& eventName, const std::string& p1, const std::string& p2) {
        callAndroid("SendEvent", {eventName, p1, p2});
    }
    void SendEventInfo() { callAndroid("SendEventInfo"); }

    bool rewardedPending() const { return static_cast<bool>(rewardVideoEvent); }

    // Logs the call, fetches the host class and "instance" when not yet held, and calls `method`.
    void callAndroid(const std::string& method, const eng::HostArgs& args = {});
    // "SDK LOG Info:" + message, or "SDK LOG Info:(null)" when there is none.
    static void SdkLog(const std::optional<std::string>& message);

    void Awake() override;
    void OnDestroy() override;

  private:
    void FinishRewarded(bool success);
    eng::Routine RewardedTimeout();
    eng::RoutineHandle timeout_ = 0;
};
