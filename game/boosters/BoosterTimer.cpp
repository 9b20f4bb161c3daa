/*
 * Shows the time left until the kind's stored end time on each update, and switches its own object
 * off once that time has passed.
 */
#include "boosters/BoosterTimer.h"

#include "balance/GameExtensions.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

void BoosterTimer::Update() {
    BoosterData* data = Record().GetBooster(boosterType);
    if (!data) return;
    double remaining = data->estimatedTime.SecondsSince(eng::Clock::UtcNow());
    if (remaining < 0) {
        object().SetActive(false);
        // Keeps a negative time out of the text written below.
        remaining = 0;
    }
    if (eng::Text* t = timeText.get()) t->text = GameExtensions::ToTimeFormat(remaining);
}
