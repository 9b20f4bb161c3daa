/*
 * Runs a booster from its use to its expiry. A use takes one from the record and starts the
 * period: effects go on, the time is added to the record and the Booster applies its multipliers.
 * Update compares the stored end time with the clock and undoes the effects once it has passed.
 * The record holds when a period ends and isActivated whether its effect is applied. Init must run
 * first, as it fills the lists that both lookups search.
 */
#include "boosters/BoostersController.h"

#include "balance/SettingsManager.h"
#include "boosters/UseBoosterButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "player/Player.h"

void BoostersController::Start() {
    if (!initialized_) Init();
}

void BoostersController::Init() {
    // A second pass would subscribe again, and one press would then use two boosters.
    if (initialized_) return;
    initialized_ = true;
    player = GetComponent<Player>();
    // The lists are copied here, so they have to be filled before Init runs.
    boosterEffectsDatas.push_back({BoosterType::Speed, speedBoosterPSs, speedBoosterObjects});
    boosterEffectsDatas.push_back({BoosterType::Power, attackBoosterPSs, {}});
    boosters.push_back(std::make_unique<PowerBooster>());
    boosters.push_back(std::make_unique<SpeedBooster>());
    for (auto& b : boosters)
        if (Player* p = player.get()) b->Init(*p);
    UseBoosterButton::buttonClicked.Add(*this, [this](BoosterType t) { UseBooster(t); });

    // Resume what was running when the game last lost focus. The list is walked by index: starting
    // a booster never adds a record here (each one exists), but stay safe if it ever did.
    PlayerDataManager& rec = Record();
    for (size_t i = 0; i < rec.boosters.size(); ++i) {
        BoosterData& data = rec.boosters[i];
        // What was left at the exit: an end at 12:05 and an exit at 12:03 give 120 s, however long
        // the game was closed.
        float remaining = static_cast<float>(data.estimatedTime.SecondsSince(rec.lastExitTime));
        if (remaining <= 0) continue;
        // Moves the end to now, after the old one has been read, so that the remaining time is
        // counted from this start.
        data.estimatedTime = eng::Clock::UtcNow();
        ActivateBooster(data.boosterType, remaining);
    }
}

// Does not test the count itself; the use button raises its event only with at least one owned.
// boosterUsed comes last, so listeners that recount see the reduced number.
void BoostersController::UseBooster(BoosterType type) {
    Record().RemoveBooster(type, 1);
    ActivateBooster(type, SettingsManager::Instance().boostersTime);
    boosterUsed.Invoke(type);
}

void BoostersController::ActivateBooster(BoosterType type, float time) {
    if (BoosterEffectsData* fx = GetBoosterEffectsData(type)) {
        for (auto& ps : fx->particleSystems)
            if (ps) ps->Play();
        for (auto& o : fx->objects)
            if (o) o->SetActive(true);
    }
    // Stored before boosterActivated is raised, so that a listener reading the record finds the
    // new end time.
    Record().AddBoosterTime(type, time);
    if (Booster* b = GetBooster(type)) b->Activate();
    boosterActivated.Invoke(type);
}

void BoostersController::DeactivateBooster(BoosterType type) {
    if (BoosterEffectsData* fx = GetBoosterEffectsData(type)) {
        for (auto& ps : fx->particleSystems)
            if (ps) ps->Stop();
        for (auto& o : fx->objects)
            if (o) o->SetActive(false);
    }
    if (Booster* b = GetBooster(type)) b->DeActivate();
    boosterDeactivated.Invoke(type);
}

Booster* BoostersController::GetBooster(BoosterType type) {
    for (auto& b : boosters)
        if (b->boosterType == type) return b.get();
    return nullptr;
}

BoosterEffectsData* BoostersController::GetBoosterEffectsData(BoosterType type) {
    for (auto& fx : boosterEffectsDatas)
        if (fx.boosterType == type) return &fx;
    return nullptr;
}

void BoostersController::Update() {
    eng::DateTime now = eng::Clock::UtcNow();
    for (size_t i = 0; i < boosters.size(); ++i) {
        Booster& b = *boosters[i];
        // DeActivate clears this flag, so an expired booster is ended once and not again in every
        // later frame.
        if (!b.isActivated) continue;
        BoosterData* data = Record().GetBooster(b.boosterType);
        if (data && data->estimatedTime < now) DeactivateBooster(b.boosterType);
    }
}
