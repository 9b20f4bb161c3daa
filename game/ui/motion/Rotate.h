#pragma once
// A slow spinning decoration: while enabled the object turns from its present rotation to
// (0, 0, z + 180) degrees over 12 s, linear, and starts that half-turn again from the same start
// for ever. Every enable begins a fresh cycle from the rotation it has then; disabling kills it.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class Rotate : public eng::Component {
  public:
    static constexpr float kSeconds = 12.0f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Tweener tween;
};
