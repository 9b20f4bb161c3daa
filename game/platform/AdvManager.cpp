/*
 * Passes advertisement requests to SDKProxy and adds the game's timing. Most calls go straight
 * through; only an interstitial needs the persistent object, which getInstance creates on first
 * use to run the delay routine.
 */
#include "platform/AdvManager.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "platform/SDKProxy.h"

AdvManager& AdvManager::getInstance() {
    // An empty reference, before the first use or once the object is gone, leads to a new object
    // being made.
    if (AdvManager* a = sharedInstance.get()) return *a;
    eng::Object& o = eng::World::Get().CreateObject(kObjectName);
    o.MarkPersistent();
    AdvManager& made = o.AddComponent<AdvManager>();
    sharedInstance = &made;
    return made;
}

void AdvManager::ShowBanner() {
    SDKProxy::getInstance().ShowBanner();
}
void AdvManager::ReShowBanner() {
    SDKProxy::getInstance().ReShowBanner();
}
void AdvManager::HideBanner() {
    SDKProxy::getInstance().HideBanner();
}
void AdvManager::ShowNative() {
    SDKProxy::getInstance().ShowNative();
}
void AdvManager::HideNative() {
    SDKProxy::getInstance().HideNative();
}

void AdvManager::ShowRewardedVideo(std::function<void(bool)> onComplete, std::optional<std::string> tag) {
    SDKProxy::getInstance().ShowRewardedVideo(std::move(onComplete), std::move(tag));
}

void AdvManager::ShowInterstitial(std::function<void()> onComplete, bool, const std::string&) {
    // The caller goes on at once, before any advertisement appears, so completion says nothing
    // about whether one was shown.
    if (onComplete) onComplete();
    float delay = eng::Random::Range(kInterstitialDelayMin, kInterstitialDelayMax);
    AdvManager& self = getInstance();
    // Each request starts its own routine, so a second one neither cancels nor postpones the
    // first.
    self.StartRoutine(self.InterstitialAfter(delay));
}

void AdvManager::ShowFullScreenVideo(std::function<void()> onComplete, bool, const std::string&) {
    if (onComplete) onComplete();
    // The bridge gets no callback because onComplete has already run; passing it on could run it
    // twice.
    SDKProxy::getInstance().ShowFullScreenVideo(nullptr);
}

eng::Routine AdvManager::InterstitialAfter(float delay) {
    co_await eng::WaitSeconds(delay);
    // A full-screen card that opens under a held finger takes its release, and the button the
    // player was pressing (a purchase, say) never hears its click: the interstitial waits until
    // the finger is up.
    co_await eng::WaitUntil([] { return !eng::Input::GetPointer(); });
    SDKProxy::getInstance().ShowInterstitial(nullptr);
}
