#pragma once
// On the keeper's animated model: the attack animation calls AttackedEvent and
// StopAttackedEvent at its two marked frames (animation events of those names on the Animator of
// the same object), which open and close the hit window.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PlayerEventCatcher : public eng::Component {
  public:
    // Raised by the swing clip's event; the controller (its hit window) and the sound cues answer.
    static inline eng::Event<> startAttack;
    // Raised by the swing clip's end event; the controller answers.
    static inline eng::Event<> stopAttack;

    void AttackedEvent() { startAttack.Invoke(); }
    void StopAttackedEvent() { stopAttack.Invoke(); }

    void Awake() override;
};
