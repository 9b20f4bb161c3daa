/*
 * Turns the player's record into what the HUD shows, and presses into events. A press either
 * raises buttonClicked or asks for a rewarded video, and events from the controller and
 * PlayerDataManager make the box recount or show a countdown. A countdown reads the stored end
 * time on each update and switches its own object off, so the box has to switch it on again. The
 * ring pulse stands apart: a routine that repeats while isBoosting is set.
 */
#include "boosters/BoosterHud.h"

#include "balance/GameExtensions.h"
#include "boosters/BoostersController.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

const char* BoosterReportName(BoosterType type) {
    return type == BoosterType::Power ? "superpower" : "superspeed";
}

// These are keys of saved preferences: with a changed key, a player's earlier pickups would no
// longer be found and the section would hide again.
const char* BoosterPickedKey(BoosterType type) {
    return type == BoosterType::Power ? "HavePickdamage" : "HavePickSpeed";
}

// Use button.

void UseBoosterButton::Awake() {
    button_ = GetComponent<eng::Button>();
    if (eng::Button* b = button_.get()) b->onClick.Add(*this, [this] { OnClick(); });
}

void UseBoosterButton::OnClick() {
    if (Record().GetBoosterCount(boosterType) > 0) {
        buttonClicked.Invoke(boosterType);
        return;
    }
    // The callback outlives nothing it touches: it copies the kind and goes to the record.
    BoosterType type = boosterType;
    rewardedVideoAsked.Invoke(
        [type](bool ok) {
            // Both outcomes are reported, but only a success touches the record.
            if (ok) Record().AddBooster(type, 1);
            reported.Invoke(BoosterReportName(type), ok ? "1" : "0", "0");
        },
        std::nullopt);
}

// Countdown.

void BoosterTimer::Update() {
    BoosterData* data = Record().GetBooster(boosterType);
    if (!data) return;
    // End minus now, so it is positive while the booster runs: an end at 12:00:30 seen at 12:00:10
    // gives 20.
    double remaining = data->estimatedTime.SecondsSince(eng::Clock::UtcNow());
    if (remaining < 0) {
        object().SetActive(false);
        // The text is still written in this last pass, and zero keeps a negative time out of it.
        remaining = 0;
    }
    if (eng::Text* t = timeText.get()) t->text = GameExtensions::ToTimeFormat(remaining);
}

// Box.

void BoostersBox::Start() {
    BoostersController::boosterUsed.Add(*this, [this](BoosterType) { CheckBoostersCount(); });
    BoostersController::boosterActivated.Add(*this, [this](BoosterType t) { ShowTimer(t); });
    PlayerDataManager::boosterAdded.Add(*this, [this](BoosterType t) { MarkPicked(t); });
    // The events tell only of later changes, so the first state has to be drawn here.
    CheckBoostersCount();
    // A booster resumed after a restart may have been announced before this box subscribed: the
    // record's end times say what runs now, whichever of the two started first.
    for (BoosterType t : {BoosterType::Speed, BoosterType::Power})
        if (BoosterData* data = Record().GetBooster(t);
            data && data->estimatedTime.SecondsSince(eng::Clock::UtcNow()) > 0)
            ShowTimer(t);
}

void BoostersBox::ShowTimer(BoosterType type) {
    BoosterTimer* timer = (type == BoosterType::Power ? attackTimer : speedTimer).get();
    if (timer) timer->object().SetActive(true);
}

void BoostersBox::MarkPicked(BoosterType type) {
    // Stored before the recount, which reads this preference to decide whether the section shows.
    // In the other order the first pickup would leave its section hidden until the next recount.
    eng::Prefs::SetInt(BoosterPickedKey(type), 1);
    CheckBoostersCount();
}

// Safe to call at any time, as it redraws both kinds from the record and the preferences and keeps
// nothing between calls. The Section entries hold references to the box's own fields, so they must
// not outlive the loop.
void BoostersBox::CheckBoostersCount() {
    struct Section {
        BoosterType type;
        eng::Ref<UseBoosterButton>& button;
        eng::Ref<eng::Object>& content;
        eng::Ref<eng::Text>& countText;
    };
    for (const Section& s :
         {Section{BoosterType::Speed, speedButton, contentSpeedBooster, speedBoostersCountText},
          Section{BoosterType::Power, attackButton, contentAttackBooster, attackBoostersCountText}}) {
        int count = Record().GetBoosterCount(s.type);
        if (UseBoosterButton* b = s.button.get()) {
            // One of the two shows at a time: with a count of 2 it is UseText, with 0 it is
            // RVIcon.
            if (eng::Object* use = b->UseText.get()) use->SetActive(count > 0);
            if (eng::Object* rv = b->RVIcon.get()) rv->SetActive(count <= 0);
        }
        // Independent of the count, so a section stays visible with "0" after the last booster is
        // used.
        bool picked = eng::Prefs::GetInt(BoosterPickedKey(s.type), 0) == 1;
        if (eng::Object* c = s.content.get()) c->SetActive(picked);
        if (picked)
            if (eng::Text* t = s.countText.get()) t->text = std::to_string(count);
    }
}

// Pulse.

void BoostEffect::StartBoosting() {
    // A repeated call while the flag is set must not start a second routine, which would double
    // the rings.
    if (isBoosting) return;
    isBoosting = true;
    StartRoutine(Pulse());
}

// The first ring comes 0.8 s after the start. Each lives 2 s, so up to three overlap: those made
// at 0, 0.8 and 1.6 s are all out until the first goes at 2.0. Clearing isBoosting ends the loop
// at its next test, while rings already out finish their animation.
eng::Routine BoostEffect::Pulse() {
    co_await eng::WaitSeconds(kInterval);
    while (isBoosting) {
        eng::Object* ring = boostTemplate.empty() ? nullptr
                                                  : eng::Instantiate(boostTemplate, transform().position(),
                                                                     transform().rotation(), &transform());
        if (ring) {
            eng::Tween::Scale(ring->transform, kRingScale, kRingSeconds);
            if (auto* image = ring->GetComponent<eng::Image>())
                eng::Tween::Color(*image, eng::vec4(1, 1, 1, 0), kRingSeconds);
            // The ring may be destroyed before the 2 s are over, so the delayed call keeps a
            // handle and checks it instead of holding a raw pointer.
            eng::Ref<eng::Object> handle = ring;
            eng::Tween::DelayedCall(kRingSeconds, [handle] {
                if (eng::Object* o = handle.get()) eng::Destroy(*o);
            }).SetLink(*ring);
        }
        co_await eng::WaitSeconds(kInterval);
    }
}
