#pragma once
// Signals that would end the program by default. SIGTERM, SIGINT and SIGHUP, and SIGXCPU (a CPU
// time limit, which a hard kill follows) and SIGPWR (the power is going), ask the run loop to
// stop, in the headless runner and in the window alike, so that the program leaves the way it
// does when its window closes: StopGame takes the focus-loss path, which stamps the times and
// saves, and the program exits 0. The handler only records the signal; nothing is saved from
// inside it.
//
// Ignored, so that they never end a game without its save:
//   SIGPIPE   output to a closed pipe (`meadowhive ... | head`) fails with EPIPE instead; the log
//             line is lost and the game plays on.
//   SIGXFSZ   a write past the file size limit fails with EFBIG and is reported as a save that
//             cannot be written.
//   SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGIO   nothing in the program uses them.
// Left as they are: the faults (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS), whose
// state cannot be trusted to save; SIGQUIT, which a developer sends for a core dump; the real-time
// signals, which the C library and tools use for their own ends.
#include <string>

void InstallQuitSignals();
// The quit signal received so far, or 0.
int QuitSignal();
// "SIGTERM", "SIGINT", "SIGHUP", "SIGXCPU", "SIGPWR".
std::string SignalName(int signal);
