/*
 * Carries game requests out to the host and host messages back into the proxy's state. Outgoing
 * operations pass through callAndroid, which fetches the host class and its instance when needed
 * and forgets both after a failed call. Messages bound in the constructor either overwrite an
 * identity string or end in FinishRewarded, where the timeout routine also arrives. A non-empty
 * rewardVideoEvent is itself the mark that a rewarded request is pending.
 */
#include "platform/SDKProxy.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

SDKProxy::SDKProxy() {
    OnHostMessage("_rewardVideoComplete", [this] { FinishRewarded(true); });
    OnHostMessage("_rewardVideoError", [this] { FinishRewarded(false); });
    OnHostMessage("GetAppName", [this](const std::string& v) { AppName = v; });
    OnHostMessage("GetChannel", [this](const std::string& v) { Channel = v; });
    OnHostMessage("GetVersion", [this](const std::string& v) { Version = v; });
    OnHostMessage("GetUserId", [this](const std::string& v) { UserId = v; });
}

SDKProxy& SDKProxy::getInstance() {
    if (SDKProxy* p = sharedInstance.get()) return *p;
    eng::Object& o = eng::World::Get().CreateObject(kObjectName);
    o.MarkPersistent();
    SDKProxy& made = o.AddComponent<SDKProxy>();
    sharedInstance = &made;
    return made;
}

void SDKProxy::SdkLog(const std::optional<std::string>& message) {
    eng::Log::Info(message ? "SDK LOG Info:" + *message : std::string("SDK LOG Info:(null)"));
}

void SDKProxy::Awake() {
    SdkLog("SDKProxy created");
}

void SDKProxy::OnDestroy() {
    SdkLog("SDKProxy destroyed");
    StopAllRoutines();
    eng::HostBridge& host = eng::HostBridge::Current();
    host.Release(bridgeObject);
    host.Release(bridgeClass);
    bridgeObject = bridgeClass = 0;
}

void SDKProxy::callAndroid(const std::string& method, const eng::HostArgs& args) {
    SdkLog("call android :" + method + "   params:" + eng::JoinHostArgs(args, " , "));
    eng::HostBridge& host = eng::HostBridge::Current();
    if (!bridgeClass) bridgeClass = host.FindClass(kHostClass);
    if (bridgeClass && !bridgeObject) bridgeObject = host.GetStaticObject(bridgeClass, "instance");
    bool reached = bridgeObject && host.CallVoid(bridgeObject, method, args);
    if (!reached) {
        // Fetch afresh next time: the host may have replaced its instance or the bridge changed.
        host.Release(bridgeObject);
        host.Release(bridgeClass);
        // Zero means "not held", so the next call repeats both lookups.
        bridgeObject = bridgeClass = 0;
    }
    if (!reached && method == "ShowRewardedVideo" && rewardedPending()) {
        // Nobody will answer this request: fail it the way the host would, between frames.
        SdkLog("ShowRewardedVideo did not reach the host; it counts as failed");
        // Posting instead of calling FinishRewarded keeps the callback from running while
        // ShowRewardedVideo is still on the stack.
        eng::HostMessages::Post(kObjectName, "_rewardVideoError");
    }
}

void SDKProxy::ShowRewardedVideo(std::function<void(bool)> callback, std::optional<std::string> P1) {
    if (rewardedPending()) {
        SdkLog("rewarded video already pending; request dropped");
        return;
    }
    // A request without callback still occupies the slot until the host answers.
    rewardVideoEvent = callback ? std::move(callback) : [](bool) {};
    // The slot is filled before this point because callAndroid checks rewardedPending() when it
    // decides whether to post a failure.
    timeout_ = StartRoutine(RewardedTimeout());
    callAndroid("ShowRewardedVideo", {std::move(P1)});
}

void SDKProxy::FinishRewarded(bool success) {
    if (!rewardedPending()) {
        SdkLog(std::string(success ? "_rewardVideoComplete" : "_rewardVideoError") +
               " with no rewarded video pending; ignored");
        return;
    }
    // A timer left running would later fail whichever request is pending by then.
    StopRoutine(timeout_);
    timeout_ = 0;
    // The callback may destroy this proxy, so the handle is checked before the member is touched
    // again.
    eng::Ref<SDKProxy> self = this;
    std::function<void(bool)> cb = rewardVideoEvent;  // stays pending while it runs
    cb(success);
    if (self) rewardVideoEvent = nullptr;
}

eng::Routine SDKProxy::RewardedTimeout() {
    co_await eng::WaitRealSeconds(kRewardedTimeout);
    // Cleared first so that FinishRewarded does not try to stop the routine it is being called
    // from.
    timeout_ = 0;
    SdkLog("rewarded video had no answer from the host in 120 s; it counts as failed");
    FinishRewarded(false);
}
