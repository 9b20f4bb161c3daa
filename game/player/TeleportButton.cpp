/*
 * Handles finding the teleport artifact and using the button it unlocks. Picking it up sets the
 * record's flag and then raises clicked, which removes the artifact, shows the button's content
 * and starts the rune shaking; pressing the teleport button stops the shaking.
 */
#include "player/TeleportButton.h"

#include <string>

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

void PickArtifactButton::Awake() {
    button_ = GetComponent<eng::Button>();
    if (eng::Button* b = button_.get()) b->onClick.Add(*this, [this] { OnClick(); });
}

void PickArtifactButton::OnClick() {
    Record().hasTeleportArtifact = true;
    clicked.Invoke();
}

void TeleportArtifact::Start() {
    Building::Start();
    if (Record().hasTeleportArtifact) {
        // Already owned from an earlier pick-up, so it goes at once and never subscribes.
        eng::Destroy(object());
        return;
    }
    picked_ = PickArtifactButton::clicked.Add(*this, [this] { eng::Destroy(object()); });
}

void TeleportArtifact::OnDisable() {
    if (picked_) PickArtifactButton::clicked.Remove(picked_);
    picked_ = 0;
}

void TeleportBox::ActivateTeleportButton() {
    if (eng::Object* c = content.get()) c->SetActive(true);
}

void TeleportBox::Start() {
    // The record covers an artifact picked up earlier, the subscription one picked up from now on.
    if (Record().hasTeleportArtifact) ActivateTeleportButton();
    PickArtifactButton::clicked.Add(*this, [this] { ActivateTeleportButton(); });
}

void TeleportButton::Awake() {
    button_ = GetComponent<eng::Button>();
    if (eng::Button* b = button_.get()) b->onClick.Add(*this, [this] { OnClick(); });
}

void TeleportButton::OnClick() {
    buttonClicked.Invoke();
    adAsked.Invoke(AdAsk::ShowInterstitial);
    reported.Invoke("gohome", std::to_string(Record().levelNumber), "0");
}

void TeleportRuneShaker::Awake() {
    PickArtifactButton::clicked.Add(*this, [this] { StartShaking(); });
    TeleportButton::buttonClicked.Add(*this, [this] { isShaking_ = false; });
}

void TeleportRuneShaker::StartShaking() {
    isShaking_ = true;
    // One loop at most: a pick-up during the last wait only sets isShaking_ again, and the running
    // loop carries on.
    if (!cycling_) StartRoutine(Cycles());
}

void TeleportRuneShaker::ShakeOnce() {
    eng::Object* o = shakeObject.get();
    if (!o) return;
    // Finishing a shake still in progress keeps the new one from starting at a tilted angle.
    eng::Tween::Complete(*o);
    eng::ShakeParams p;
    p.vibrato = 10;
    p.randomness = 90;
    p.fadeOut = true;
    eng::Tween::ShakeRotation(o->transform, kShakeSeconds, eng::vec3(0, 0, kShakeDegrees), p);
}

eng::Routine TeleportRuneShaker::Cycles() {
    cycling_ = true;
    // Checked once per cycle, so a stop takes effect after the current wait.
    while (isShaking_) {
        ShakeOnce();
        co_await eng::WaitSeconds(kCycleSeconds);
    }
    cycling_ = false;
}
