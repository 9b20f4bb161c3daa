#pragma once
// What the bot tells, on standard output. First the variant it plays ("playing the variant
// Control"), then one line per purchase and island change ("bought ...",
// "paid the next island with ..."; tests parse them), one per happening of its play (a bee tamed,
// a merge at a wild hive, a booster picked or used, a reward taken, a window answered), and once a
// game minute the status line
//   [autoplay MM:SS.s] minute: island N, gold G, honey H, bees B (owned O, gathering K),
//   flowers alive A of T, honey collected this minute C
// (on one line): B is the record's bee count, O the keeper's live bees that he owns, K those of
// them gathering or on their way to a flower, A of T the island's living flowers of all, and C the
// honey (not gold) the keeper's collector took in that minute. On every island (the first at the
// start) the first piece the keeper's own hits break off is told as
//   [autoplay MM:SS.s] first piece on island N after S s
// S counted from the frame the bot first saw the island, so the pacing check can hold the island
// change to a piece within the first few swings.
#include "app/bot/Autoplay.h"

class Player;

namespace bot {

// Once, when the game is running: subscribes to the events the lines come from.
void ListenToGame();
// Once a frame: the status line when another game minute has begun.
void PrintMinute(const Player& keeper);
// The frame the bot first sees an island: the wait for its first piece begins.
void IslandArrived();
// True from the arrival on an island until the keeper's first piece there, for at most 20 s.
bool TryingTheFlowers();
AutoplayStats& Stats();

}  // namespace bot
