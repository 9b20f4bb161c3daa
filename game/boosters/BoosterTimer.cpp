#include "boosters/BoosterTimer.h"

#include <algorithm>

#include "balance/GameExtensions.h"
#include "boosters/BoostEffect.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

void BoosterTimer::OnEnable() {
    longest_ = 0;
    if (BoostEffect* e = effect.get()) e->StartBoosting();
}

void BoosterTimer::OnDisable() {
    if (eng::Image* r = ring.get()) r->fillAmount = 0;
    if (BoostEffect* e = effect.get()) e->StopBoosting();
}

void BoosterTimer::Update() {
    BoosterData* data = Record().GetBooster(boosterType);
    if (!data) return;
    double remaining = data->estimatedTime.SecondsSince(eng::Clock::UtcNow());
    if (remaining < 0) {
        object().SetActive(false);
        remaining = 0;
    }
    if (eng::Text* t = timeText.get()) t->text = GameExtensions::ToTimeFormat(remaining);
    longest_ = std::max(longest_, remaining);
    if (eng::Image* r = ring.get()) r->fillAmount = longest_ > 0 ? float(remaining / longest_) : 0.0f;
}
