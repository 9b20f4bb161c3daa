#pragma once
// Which happenings make which sound: the keeper's walk and swing, gold coming in, purchases and a
// bonus flower dying. It sits next to the SoundManager (which adds it in AfterInit) and only calls
// the manager's play operations, so the sounds themselves stay designer data.
//
// Footsteps fall every kStepInterval seconds of game time while the keeper is steered, the first
// as he sets off (the steps player still refuses one while the last sounds). Gold gains chime at
// most once per kChimeGap real seconds, so a fast sale stream rings instead of stuttering.
#include "engine/core/Component.h"

class SoundCues : public eng::Component {
  public:
    static constexpr float kChimeGap = 0.09f;      // real seconds between two sale chimes
    static constexpr float kStepInterval = 0.32f;  // a brisk walk

    void Awake() override;
    void Update() override;

    // Gold changed in the record: chime when it grew.
    void OnGoldChanged();

  private:
    double lastGold_ = 0;
    double lastChime_ = -1;
    float stepTimer_ = 0;  // seconds to the next footfall while walking
};
