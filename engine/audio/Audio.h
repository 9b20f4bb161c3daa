#pragma once
// The sound device. It opens by itself on the first Play; when no device opens (no sound card, a
// CI machine) the game goes on silently and the log says so once. Sources keep their state either
// way (see AudioSource.h).
#include <cstdint>

namespace eng {

class Audio {
  public:
    enum class Backend { Untried, Device, Loopback, Silent };

    // Opens the default device now; false (and silent play) when there is none.
    static bool Open();
    // A device that renders only when asked (RenderLoopback): lets tests hear what would play.
    static bool OpenLoopback(int frequency = 44100);
    // No device at all, as on a machine without a sound card.
    static void UseSilent();
    static void Close();
    static Backend backend();
    static bool hasDevice() { return backend() == Backend::Device || backend() == Backend::Loopback; }
    // Counts openings, so buffers of an earlier device are never used with a later one.
    static uint64_t deviceGeneration();

    // Mixes `frames` stereo 16-bit frames from the loopback device into out (2 x frames values).
    static bool RenderLoopback(int16_t* out, int frames);

    static void SetMasterVolume(float v);
    static float masterVolume();

    // Starts the per-frame advance of the sources in the current world (sources call it).
    static void EnsureRegistered();
};

}  // namespace eng
