#pragma once
// Harvesting: the keeper walks to the nearest living flower and stands at it while he swings by
// himself; a flower that loses no health in 6 s is left for a minute. Loose honey that lies out of
// the keeper's pull (balls come to him from 20 m on their own) is walked over to first, for at most
// 10 s, as a person picks up what he knocked off. Standing among flowers, he uses his boosters
// (BotBoosters.h).
class Player;

namespace bot {

void Harvest(const Player& keeper);
// The island changed: flowers given up on belong to the old one.
void ForgetFlowers();
// Living flowers within `radius` metres of the keeper.
int LivingFlowersNear(const Player& keeper, float radius);
// The whole island's flowers: living, and all (for the minute line).
void CountFlowers(int& alive, int& all);

}  // namespace bot
