/*
 * Ties the Animator's two named events to the static attack events; without an Animator nothing is
 * bound.
 */
#include "player/PlayerEventCatcher.h"

#include "engine/core/Object.h"
#include "engine/render/Animator.h"

void PlayerEventCatcher::Awake() {
    auto* anim = GetComponent<eng::Animator>();
    if (!anim) return;
    // The checked reference makes a late callback do nothing.
    eng::Ref<PlayerEventCatcher> self(this);
    anim->AddEventListener("AttackedEvent", [self](const std::string&) {
        if (self) self->AttackedEvent();
    });
    anim->AddEventListener("StopAttackedEvent", [self](const std::string&) {
        if (self) self->StopAttackedEvent();
    });
}
