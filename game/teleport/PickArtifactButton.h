#pragma once
// The pick button on the teleport artifact's panel: a press raises `clicked`, the artifact is
// the keeper's from then on (the artifact removes itself, the teleport button shows and its rune
// starts shaking).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
}

class PickArtifactButton : public eng::Component {
  public:
    // Raised by a press and by an island's completion; the artifact, the box and the rune shaker answer.
    static inline eng::Event<> clicked;
    void Awake() override;
    void OnClick();
    // The artifact given without a pick (an island completed): raises `clicked`, so everything
    // answers as to a pick.
    static void GiveArtifact() { clicked.Invoke(); }

  private:
    eng::Ref<eng::Button> button_;
};
