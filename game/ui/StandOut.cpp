/*
 * Update counts down and, when due, gives the keeper and the bonus flowers an outline unless they
 * already have one, so repeated passes stack nothing.
 */
#include "ui/StandOut.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Outline.h"
#include "player/Player.h"
#include "world/BonusFlower.h"

void StandOut::Update() {
    // Starts at 0, so the first frame already looks.
    due_ -= eng::Time::deltaTime;
    if (due_ > 0) return;
    due_ = kLookSeconds;
    if (Player* keeper = Player::Current(); keeper && !keeper->GetComponent<eng::Outline>())
        keeper->object().AddComponent<eng::Outline>(kKeeperColor, kKeeperWidth);
    for (BonusFlower* f : eng::World::Get().FindObjectsOfType<BonusFlower>())
        if (!f->GetComponent<eng::Outline>()) f->object().AddComponent<eng::Outline>(kBonusColor, kBonusWidth);
}
