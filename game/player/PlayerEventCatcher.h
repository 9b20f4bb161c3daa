#pragma once
// On the keeper's animated model: the attack animation calls AttackedEvent and
// StopAttackedEvent at its two marked frames (animation events of those names on the Animator of
// the same object), which open and close the hit window.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PlayerEventCatcher : public eng::Component {
  public:
    static inline eng::Event<> startAttack;
    static inline eng::Event<> stopAttack;

    void AttackedEvent() { startAttack.Invoke(); }
    void StopAttackedEvent() { stopAttack.Invoke(); }

    void Awake() override;
};
