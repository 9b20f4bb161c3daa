#pragma once
// The game's front door for advertisements. Every operation is static and goes to the bridge
// (SDKProxy); the façade adds the game's timing: an interstitial's completion runs at once and
// the advertisement itself is requested 0.5 to 1.5 s of game time later (a fresh random delay
// per request; overlapping requests each keep their own), or once the finger is up if it is held
// then (a full-screen card must not take the release of a tap it interrupted), run by the
// persistent "AdvManager" object. Placement tags reach the host only for rewarded videos; `ignoreConditions` is accepted
// for the callers' sake and has no effect.
//
// Rewarded purchases: ShowRewardedVideo(onComplete, tag) calls onComplete(true) once the player
// watched the advertisement, onComplete(false) when it failed, was closed early or the host never
// answered (after 120 s); while one is pending a new request is dropped and its callback never
// runs (SDKProxy.h).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AdvManager : public eng::Component {
  public:
    static constexpr const char* kObjectName = "AdvManager";
    static constexpr float kInterstitialDelayMin = 0.5f, kInterstitialDelayMax = 1.5f;

    static inline eng::Ref<AdvManager> sharedInstance;
    static AdvManager& getInstance();

    static void ShowBanner();
    static void ReShowBanner();
    static void HideBanner();
    static void ShowNative();
    static void HideNative();
    static void ShowRewardedVideo(std::function<void(bool)> onComplete,
                                  std::optional<std::string> tag = std::nullopt);
    static void ShowInterstitial(std::function<void()> onComplete = nullptr, bool ignoreConditions = false,
                                 const std::string& tag = "");
    static void ShowFullScreenVideo(std::function<void()> onComplete = nullptr, bool ignoreConditions = false,
                                    const std::string& tag = "");

    void OnDestroy() override { StopAllRoutines(); }

  private:
    eng::Routine InterstitialAfter(float delay);
};
