/*
 * Lets the run loop learn of a quit signal by polling. The handler stores the number, and
 * QuitSignal returns it on every later call, since nothing here clears it; a later signal replaces
 * it.
 */
#include "app/Signals.h"

#include <csignal>

namespace {

// A handler can interrupt the loop anywhere: sig_atomic_t is written whole, and volatile makes
// every read fetch it afresh.
volatile std::sig_atomic_t received = 0;

void OnQuitSignal(int signal) {
    received = signal;
}

}  // namespace

void InstallQuitSignals() {
    struct sigaction quit {};
    quit.sa_handler = OnQuitSignal;
    sigemptyset(&quit.sa_mask);
    // Interrupted system calls carry on: the loop sees the flag at its next frame.
    quit.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGXCPU, SIGPWR}) sigaction(s, &quit, nullptr);
    for (int s : {SIGPIPE, SIGXFSZ, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGIO}) std::signal(s, SIG_IGN);
}

int QuitSignal() {
    return received;
}

std::string SignalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        case SIGXCPU:
            return "SIGXCPU";
        case SIGPWR:
            return "SIGPWR";
        default:
            return "signal " + std::to_string(signal);
    }
}
