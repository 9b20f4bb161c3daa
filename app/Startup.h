#pragma once
// Start-up and shut-down shared by the headless runner and the window.
#include "app/Runner.h"

// Data folder, random seed, clock, designer content and scenes; loads scene 0. Returns false
// (after printing one clear message) when the game cannot start, e.g. broken content.
bool StartGame(const RunOptions& options);
// One frame of the game (the caller has fed input). Headless runs move a pinned clock with it.
void StepGame(const RunOptions& options, float dt);
// Ending the program counts as the application losing focus; preferences are flushed.
void StopGame();
