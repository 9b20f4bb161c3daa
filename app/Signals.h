#pragma once
// Quit signals. SIGTERM, SIGINT and SIGHUP ask the run loop to stop, in the headless runner and in
// the window alike, so that the program leaves the way it does when its window closes: StopGame
// takes the focus-loss path, which stamps the times and saves, and the program exits 0. The
// handler only records the signal; nothing is saved from inside it.
//
// SIGXFSZ is ignored, so that a write past the file size limit fails with EFBIG and is reported
// as a save that cannot be written, instead of killing the process.
#include <string>

void InstallQuitSignals();
// The quit signal received so far, or 0.
int QuitSignal();
// "SIGTERM", "SIGINT", "SIGHUP".
std::string SignalName(int signal);
