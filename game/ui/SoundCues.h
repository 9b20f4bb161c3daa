#pragma once
// Which happenings make which sound: the keeper's walk and swing, gold coming in, purchases and a
// bonus flower dying. It sits next to the SoundManager (which adds it in AfterInit) and only calls
// the manager's play operations, so the sounds themselves stay designer data.
//
// Footsteps are asked for every frame the keeper is steered; the steps player refuses while a
// step still sounds, which spaces them by the step clip's length over its pitch. Gold gains
// chime at most once per kChimeGap seconds, so a fast sale stream rings instead of stuttering.
#include "engine/core/Component.h"

class SoundCues : public eng::Component {
  public:
    static constexpr float kChimeGap = 0.09f;  // real seconds between two sale chimes

    void Awake() override;
    void Update() override;

    // Gold changed in the record: chime when it grew.
    void OnGoldChanged();

  private:
    double lastGold_ = 0;
    double lastChime_ = -1;
};
