#include "boosters/UseBoosterButton.h"

#include "boosters/BoosterKeys.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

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
            if (ok) Record().AddBooster(type, 1);
            reported.Invoke(BoosterReportName(type), ok ? "1" : "0", "0");
        },
        std::nullopt);
}
