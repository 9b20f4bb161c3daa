#pragma once
// The autoplay bot: plays the game as a person would, through a person's inputs only (the move
// stick as eng::Input's move axis, and pointer presses on the interface's buttons at their screen
// positions). It harvests the nearest flowers, sells at the sell market when the bag is full or
// when the bag and the gold pay the next island, tames wild bees by walking into them, merges at
// wild hives, picks up and uses boosters, spends a share of every sale on the cheapest upgrades and
// saves the rest for the next island, takes a rewarded offer now and then, and answers the windows
// that stop play (the offline income offer, the stand-in host's advertisements, a developer
// build's start panel). It prints one line per purchase, island change and happening of its play,
// and a status line once a game minute (app/bot/BotStatus.h).
//
// The runners call AutoplayStep once a frame, after the platform's input and before StepGame.
#include "app/Runner.h"

void AutoplayStep(const RunOptions& options);

// Totals since the bot started (for the end-of-run summary and tests).
struct AutoplayStats {
    int purchases = 0;
    int islandChanges = 0;
    double firstPurchaseTime = -1;  // game seconds, -1 before the first
    int tamed = 0;
    int merges = 0;
    int boostersPicked = 0;
    int boostersUsed = 0;
    int rewards = 0;  // rewarded advertisements that paid out
    int boatsLoaded = 0;  // boats that left the dock with the bot's honey
};
const AutoplayStats& AutoplayTotals();
// One line describing the bot's view of the progress record.
void AutoplayPrintSummary(const char* label);
