#pragma once
// Wild life. A wild bee is tamed by walking into it: the bot walks under the nearest one and
// stands there until it is tamed, for at most 15 s (it may hover out of reach), then leaves it for
// two minutes. A wild hive whose merge button is clickable (the player has its three bees of the
// island's hire level) is visited and its Merge pressed.
class Bee;
class BuildingWildBeeHive;
class Player;

namespace bot {

Bee* WildBeeToTame(const Player& keeper);
void Tame(const Player& keeper, Bee& bee);
BuildingWildBeeHive* HiveToMerge();
void Merge(const Player& keeper, BuildingWildBeeHive& hive);
// The island changed.
void ForgetWildLife();

}  // namespace bot
