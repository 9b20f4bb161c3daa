#pragma once
// Which happenings of the game reach the platform: reports, advertisements, the analytics of an
// island and the button tap's vibration. Gameplay and the interface raise their own events
// (core/PlatformAsks.h) and this listener sends them on, at once and in the order they come, so
// the reports file reads as it would if each had sent its own.
//
// It also keeps the gold milestones: on every gold change, once gold reaches the stored milestone
// (100, 1000, 10000 ... kept as kGoldMilestone, data/PlayerSettings.h), the report "money" with that
// milestone goes out and the stored text grows by one "0": at most one milestone per change,
// however large. An unreadable stored milestone starts the series again at 100.
//
// The game scene puts it on the persistent holder; AttachPlatformCues does the same for any
// scene (tests that build a part of one).
#include "engine/core/Component.h"

class PlatformCues : public eng::Component {
  public:
    void Awake() override;

  private:
    void OnGoldChanged(double gold);
};

// The holder's PlatformCues, added when it has none.
PlatformCues& AttachPlatformCues();
