/*
 * Owns the single OpenAL device and context, and the list of sources advanced once a frame. The
 * device opens lazily: EnsureDevice tries only while the backend is Untried, and a failed try
 * settles on Silent, so it is not repeated until Close puts Untried back. Track lists a source and
 * makes sure the current world has the system that advances the list, with or without a device.
 * Each new context raises the generation number, by which clips tell that their buffers belong to
 * an earlier device.
 */
#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioInternal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// The loopback device (ALC_SOFT_loopback) is looked up by name at run time. Its types and values
// are the extension's published ones, written here because not every OpenAL ships alext.h (the
// browser's does not, and answers the lookup with nothing: "no loopback device").
using LoopbackOpenDevice = ALCdevice* (*)(const ALCchar*);
using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
constexpr ALCint kFormatChannels = 0x1990;  // ALC_FORMAT_CHANNELS_SOFT
constexpr ALCint kFormatType = 0x1991;      // ALC_FORMAT_TYPE_SOFT
constexpr ALCint kStereo = 0x1501;          // ALC_STEREO_SOFT
constexpr ALCint kShort = 0x1402;           // ALC_SHORT_SOFT

struct Device {
    Audio::Backend backend = Audio::Backend::Untried;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Only ever grows: Close leaves it alone, so a reopened device cannot be taken for the one
    // before.
    uint64_t generation = 0;
    RenderSamples render = nullptr;  // loopback only
    float master = 1.0f;
    bool toldSilent = false;
    // Per world, cleared by the reset hook, while `hooked` stays set for the whole process.
    bool registered = false;
    bool hooked = false;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioSource>> advancing;  // the frame's copy of `sources` (storage kept)
};

Device& D() {
    static Device d;
    return d;
}

void GoSilent(const char* why) {
    Device& d = D();
    d.backend = Audio::Backend::Silent;
    if (!d.toldSilent) {
        d.toldSilent = true;
        Log::Info(std::string("audio: ") + why + ", playing silently");
    }
}

// Needs d.device open and takes charge of it: on failure the device is closed and both pointers
// are null again. The backend is left for the caller to set.
bool MakeContext(const ALCint* attrs) {
    Device& d = D();
    d.context = alcCreateContext(d.device, attrs);
    if (!d.context || !alcMakeContextCurrent(d.context)) {
        if (d.context) alcDestroyContext(d.context);
        alcCloseDevice(d.device);
        d.context = nullptr;
        d.device = nullptr;
        return false;
    }
    ++d.generation;
    // The volume may have been set while no device was open.
    alListenerf(AL_GAIN, d.master);
    static bool closeAtExit = false;
    if (!closeAtExit) {
        closeAtExit = true;
        // Registered after D() has built its static, so at exit Close runs before that static is
        // destroyed.
        std::atexit([] { Audio::Close(); });  // a device left open makes the library complain at exit
    }
    return true;
}

}  // namespace

namespace audio_detail {
void Track(AudioSource& s) {
    Audio::EnsureRegistered();
    auto& list = D().sources;
    // Drops refs that no longer hold a source, so the list does not grow with every source ever
    // made.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<AudioSource>& r) { return !r; }),
               list.end());
    list.push_back(Ref<AudioSource>(s));
}
bool EnsureDevice() {
    if (D().backend == Audio::Backend::Untried) Audio::Open();
    return Audio::hasDevice();
}
}  // namespace audio_detail

bool Audio::Open() {
    Device& d = D();
    if (d.backend != Backend::Untried) return hasDevice();
    d.device = alcOpenDevice(nullptr);
    if (!d.device) {
        GoSilent("no sound device");
        return false;
    }
    if (!MakeContext(nullptr)) {
        GoSilent("the sound device would not start");
        return false;
    }
    d.backend = Backend::Device;
    return true;
}

bool Audio::OpenLoopback(int frequency) {
    Close();
    Device& d = D();
    // Looked up with a null device because none is open yet; the render function below is looked
    // up on the opened one.
    auto open = reinterpret_cast<LoopbackOpenDevice>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) {
        GoSilent("no loopback device");
        return false;
    }
    d.device = open(nullptr);
    if (!d.device) {
        GoSilent("no loopback device");
        return false;
    }
    // Pairs of key and value, ended by the 0.
    const ALCint attrs[] = {kFormatChannels, kStereo, kFormatType, kShort, ALC_FREQUENCY, frequency, 0};
    if (!MakeContext(attrs)) {
        GoSilent("the loopback device would not start");
        return false;
    }
    d.render = reinterpret_cast<RenderSamples>(alcGetProcAddress(d.device, "alcRenderSamplesSOFT"));
    d.backend = Backend::Loopback;
    return true;
}

void Audio::UseSilent() {
    // Close also clears toldSilent, so the silent line is logged again.
    Close();
    GoSilent("sound is off");
}

void Audio::Close() {
    Device& d = D();
    // Sources drop their device voices first; they keep playing silently.
    for (auto& r : d.sources)
        if (AudioSource* s = r.get()) s->ReleaseDeviceVoices();
    if (d.context) {
        // OpenAL wants this order: the context is made not current, then destroyed, and only then
        // can its device be closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(d.context);
    }
    if (d.device) alcCloseDevice(d.device);
    d.context = nullptr;
    d.device = nullptr;
    d.render = nullptr;
    d.backend = Backend::Untried;
    d.toldSilent = false;  // a later opening that fails says so again
}

Audio::Backend Audio::backend() {
    return D().backend;
}
uint64_t Audio::deviceGeneration() {
    return D().generation;
}

bool Audio::RenderLoopback(int16_t* out, int frames) {
    Device& d = D();
    // On false, `out` is left untouched.
    if (d.backend != Backend::Loopback || !d.render || frames <= 0) return false;
    d.render(d.device, out, frames);
    return true;
}

void Audio::SetMasterVolume(float v) {
    D().master = std::clamp(v, 0.0f, 1.0f);
    if (hasDevice()) alListenerf(AL_GAIN, D().master);
}
float Audio::masterVolume() {
    return D().master;
}

void Audio::EnsureRegistered() {
    Device& d = D();
    if (!d.hooked) {
        d.hooked = true;
        // The reset drops the world's systems along with its sources, so the next Track has to add
        // the system again.
        World::AddResetHook([] {
            D().sources.clear();
            D().registered = false;
        });
    }
    if (!d.registered) {
        d.registered = true;
        World::Get().AddSystem(Stage::Late, [] {
            Device& dev = D();
            // Advancing a source may run code that tracks another, which would change `sources` in
            // the middle of the loop; the copy stays still.
            dev.advancing.assign(dev.sources.begin(), dev.sources.end());
            for (auto& r : dev.advancing)
                if (AudioSource* s = r.get()) s->Advance(Time::unscaledDeltaTime);
        });
    }
}

}  // namespace eng
