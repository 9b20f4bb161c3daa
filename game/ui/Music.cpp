#include "ui/Music.h"

#include "engine/core/Log.h"

// Stand-ins until the sound manager's music source exists.
void StartBackgroundMusic() {
    eng::Log::Info("background music: start requested");
}
void StopBackgroundMusic() {
    eng::Log::Info("background music: stop requested");
}
