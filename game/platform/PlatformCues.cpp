/*
 * Connects the game's events to the platform services. Awake subscribes this component to the
 * reports, advertisement requests, island completion, button clicks and gold changes; the small
 * functions above it translate each event into the matching service call. Only the gold milestone
 * has state, and that lives in the player settings, so it carries over between runs.
 */
#include "platform/PlatformCues.h"

#include <optional>
#include <string>

#include "boosters/UseBoosterButton.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/UpgradeButton.h"
#include "core/MonoSingleton.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerSettings.h"
#include "engine/core/FloatText.h"
#include "engine/core/Object.h"
#include "flow/GameManager.h"
#include "platform/AdvManager.h"
#include "platform/AndroidVibration.h"
#include "platform/CustomAnalyticsManager.h"
#include "platform/SendPointMsg.h"
#include "teleport/TeleportButton.h"
#include "ui/OfflineIncomeWindow.h"
#include "ui/motion/ButtonClick.h"

namespace {

void Report(const std::string& evt, const std::string& s1, const std::string& s2) {
    SendPointMsg::Instance().SendMsg(evt, s1, s2);
}

// Maps each request to its AdvManager call. An interstitial asked for this way carries no
// completion, so the asker is not told when it is over.
void Ad(AdAsk ask) {
    switch (ask) {
        case AdAsk::ShowBanner:
            return AdvManager::ShowBanner();
        case AdAsk::ReShowBanner:
            return AdvManager::ReShowBanner();
        case AdAsk::HideBanner:
            return AdvManager::HideBanner();
        case AdAsk::ShowNative:
            return AdvManager::ShowNative();
        case AdAsk::HideNative:
            return AdvManager::HideNative();
        case AdAsk::ShowInterstitial:
            return AdvManager::ShowInterstitial();
    }
}

void RewardedVideo(std::function<void(bool)> onComplete, std::optional<std::string> tag) {
    AdvManager::ShowRewardedVideo(std::move(onComplete), std::move(tag));
}

}  // namespace

void PlatformCues::Awake() {
    PlayerDataManager::goldTotalChanged.Add(*this, [this](double gold) { OnGoldChanged(gold); });

    // All these sources share one handler, so a new source of reports only has to join the list.
    for (ReportEvent* e :
         {&GameManager::reported, &UpgradeButton::reported, &BuildingLevelChanger::reported,
          &UseBoosterButton::reported, &TeleportButton::reported, &OfflineIncomeWindow::reported})
        e->Add(*this, Report);
    for (AdEvent* e : {&GameManager::adAsked, &UpgradeButton::adAsked, &TeleportButton::adAsked,
                       &GoldOfferWindow::adAsked})
        e->Add(*this, Ad);
    for (RewardedVideoEvent* e : {&UpgradeButton::rewardedVideoAsked, &UseBoosterButton::rewardedVideoAsked,
                                  &GoldOfferWindow::rewardedVideoAsked})
        e->Add(*this, RewardedVideo);

    GameManager::islandCompleting.Add(*this, [] {
        // The play time is reset before the completion is tracked, so TrackLevelCompleted finds it
        // already at 0.
        auto& analytics = CustomAnalyticsManager::Instance();
        analytics.TrackLevelTimeSpent();
        analytics.TrackLevelCompleted();
    });
    // The handler checks the vibration setting on each click, so a change of the setting takes
    // effect without subscribing again.
    ButtonClick::clicked.Add(*this, AndroidVibration::VibrateHapticMedium);
}

void PlatformCues::OnGoldChanged(double gold) {
    std::string milestone = kGoldMilestone.Get();
    double threshold = 0;
    // The fallback replaces text and number together, because the text is what gets reported and
    // extended. The unreadable value stays stored until gold reaches 100.
    if (!eng::ParseDouble(milestone, threshold)) {
        milestone = kGoldMilestone.absent;
        threshold = 100;
    }
    if (gold >= threshold) {
        // Adding a "0" to the text multiplies the milestone by ten. With "100" stored and gold at
        // 5000, this change reports "100" and stores "1000"; the next change, if gold is still
        // that high, reports "1000" and stores "10000", which 5000 does not reach.
        kGoldMilestone.Store(milestone + "0");
        Report("money", milestone, "0");
    }
}

PlatformCues& AttachPlatformCues() {
    eng::Object& holder = PersistentHolder();
    // An existing component is returned as it is: a second one would subscribe again and send
    // every report and request twice.
    if (PlatformCues* cues = holder.GetComponent<PlatformCues>()) return *cues;
    return holder.AddComponent<PlatformCues>();
}
