#pragma once
// The world check of the running game scene, for tests, the autoplay bot and developer runs
// (`meadowhive --check` runs it after every game minute). Call it between frames: it reads the
// world as the frame left it and changes nothing. It returns the first failure, naming the object
// (by its path) or the record field, and what is wrong with it.
//
// What it holds the game to, in the order it looks:
//   1. Every object's transform is finite (the engine's half, eng::CheckTransforms).
//   2. The record: gold, every honey amount and every counter finite and not negative.
//   3. The keeper exists and his honey bag holds no more than its capacity.
//   4. Every bee of the keeper's roster is alive, of a known kind, of level 0 or more, in an owned
//      state (Following, Returning or Loaded) and owned by the keeper; only during its taming turn
//      (a routine that runs 2.5 s) may a newly tamed bee have no owner yet.
//   5. Every bee in the world that is owned (not Wild, or with an owner) is in the roster once, and
//      no Wild bee has an owner.
//   6. The record's bees equal the roster's, kind and level each (as multisets per kind).
//   7. Every flower is alive with finite HP above 0, or dead with its respawn on its way: a game
//      time wait of at most Flower::kRespawnSeconds left.
//   8. Every honey ball is inside the island's box: the square of its sea floor (which catches
//      what is flung off the island), from just under that floor upward.
#include <string>

#include "engine/core/WorldCheck.h"

// The game's half (2 to 8 above).
eng::CheckResult CheckGame();
// Both halves, the engine's first.
eng::CheckResult CheckWorld();

// One line of the state that must survive a restart, for a run to print at its start and its end:
// "island N, gold G, honey H, bee power P, bag B, weapon W, bees [Common:2,Rare:0] owned O,
// boosters [Speed:T,Power:T]". Gold and honey carry all 17 digits so that equal lines mean equal
// values. The bees are the owned bees living in the world (see 5 above) as kind:level, sorted;
// O is how many of them have the keeper as their owner. T is the time left on the record's
// booster of that kind, in seconds (0 once it ended): a booster's end moves with the moment the
// game starts again, its time left does not. At the end of a run T is the time left as the next
// start resumes it (narrowed to a 32-bit float), so the next start line shows the same T.
enum class StateMoment { Start, End };
std::string DescribeWorldState(StateMoment moment);
