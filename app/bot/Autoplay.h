#pragma once
// The autoplay bot: plays the game as a person would, through a person's inputs only (the move
// stick as eng::Input's move axis, and pointer presses on the interface's buttons at their screen
// positions). It harvests the nearest flowers, sells at the sell market when the bag is full, buys
// what it can afford at the base's stations and buys the next island when it can. It prints one
// line per purchase and island change with the game time.
//
// The runners call AutoplayStep once a frame, after the platform's input and before StepGame.
#include "app/Runner.h"

void AutoplayStep(const RunOptions& options);

// Totals since the bot started (for the end-of-run summary and tests).
struct AutoplayStats {
    int purchases = 0;
    int islandChanges = 0;
    double firstPurchaseTime = -1;  // game seconds, -1 before the first
};
const AutoplayStats& AutoplayTotals();
// One line describing the bot's view of the progress record.
void AutoplayPrintSummary(const char* label);
