#pragma once
// The window that offers gold earned while the player was away ("Welcome back!"): take it, or
// watch a rewarded advertisement ("OffLineReward") to take it twice; the advertisement's outcome
// is reported. The rest is GoldOfferWindow's.
#include "core/PlatformAsks.h"
#include "ui/GoldOfferWindow.h"

class OfflineIncomeWindow : public GoldOfferWindow {
  public:
    static constexpr const char* kRewardTag = "OffLineReward";

    // The rewarded advertisement's result report.
    // Raised by the window when the advertisement answers; the platform cues send it.
    static inline ReportEvent reported;

  protected:
    std::string RewardTag() const override { return kRewardTag; }
    void Take(double gold) override;
    void DoubleAnswered(bool watched) override;
};

// Builds the window on the screen canvas (hidden) and lists it with the UI manager.
OfflineIncomeWindow& CreateOfflineIncomeWindow();
