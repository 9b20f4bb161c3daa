/*
 * Plays one main clip and a list of one-shots, each a Voice that pairs a timeline in seconds with
 * an optional OpenAL source. Advance moves the timelines and decides when a sound ends by itself;
 * the device source only follows through Sync, so a voice without one runs just the same.
 * StopVoice has to run before a Voice is overwritten or erased, since Voice does not free its
 * source.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioInternal.h"

namespace eng {
namespace {

// Returns 0 when the voice must stay silent; callers keep such a voice and time it as usual.
uint32_t NewDeviceVoice(AudioClip& clip) {
    if (!audio_detail::EnsureDevice()) return 0;
    uint32_t buffer = clip.deviceBuffer();
    if (!buffer) return 0;
    ALuint src = 0;
    // Clears an older error, so the check below sees only that of alGenSources.
    alGetError();
    alGenSources(1, &src);
    if (alGetError() != AL_NO_ERROR) return 0;  // out of device voices: this one stays silent
    // Position 0 relative to the listener: distance and direction never change the sound.
    alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(src, AL_POSITION, 0, 0, 0);
    alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer));
    return src;
}

}  // namespace

void AudioSource::Awake() {
    audio_detail::Track(*this);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Play() {
    if (!clip) return;
    StopVoice(main_);
    main_ = Voice{clip, 0.0f, 1.0f, loop, 0};
    playing_ = true;
    main_.source = NewDeviceVoice(*clip);
    Sync(main_);
    if (main_.source && pitch > 0) alSourcePlay(main_.source);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) return;
    Voice v{std::move(c), 0.0f, volumeScale, false, 0};
    v.source = NewDeviceVoice(*v.clip);
    Sync(v);
    if (v.source && pitch > 0) alSourcePlay(v.source);
    oneShots_.push_back(std::move(v));
}

void AudioSource::Stop() {
    StopVoice(main_);
    playing_ = false;
    for (auto& v : oneShots_) StopVoice(v);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return playing_ || !oneShots_.empty();
}
float AudioSource::time() const {
    return playing_ ? main_.position : 0.0f;
}

// Clip and position stay, so ReleaseDeviceVoices can drop the source while the timeline runs on.
// Source 0 makes a second call harmless.
void AudioSource::StopVoice(Voice& v) {
    if (v.source) {
        ALuint src = v.source;
        alSourceStop(src);
        alDeleteSources(1, &src);
        v.source = 0;
    }
}

void AudioSource::ReleaseDeviceVoices() {
    StopVoice(main_);
    for (auto& v : oneShots_) StopVoice(v);
}

void AudioSource::Sync(Voice& v) {
    if (!v.source) return;
    alSourcef(v.source, AL_GAIN, mute ? 0.0f : std::clamp(volume * v.volumeScale, 0.0f, 1.0f));
    alSourcei(v.source, AL_LOOPING, v.looping ? AL_TRUE : AL_FALSE);
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (pitch > 0) {
        alSourcef(v.source, AL_PITCH, std::max(pitch, 0.01f));
        if (state == AL_PAUSED) alSourcePlay(v.source);
    } else if (state == AL_PLAYING) {
        alSourcePause(v.source);  // pitch 0 holds the sound
    }
}

void AudioSource::Advance(float seconds) {
    float step = seconds * std::max(pitch, 0.0f);
    if (playing_) {
        // Read again at each step, so changing loop affects a clip that is already playing.
        main_.looping = loop;
        float len = main_.clip ? main_.clip->length() : 0.0f;
        main_.position += step;
        if (main_.position >= len) {
            if (loop && len > 0) {
                // In a 2 s clip, 1.9 s plus a step of 0.3 s gives 2.2 s and wraps to 0.2 s. A
                // length of 0 ends the clip instead, as fmod by 0 gives NaN.
                main_.position = std::fmod(main_.position, len);
            } else {
                StopVoice(main_);
                playing_ = false;
            }
        }
        if (playing_) Sync(main_);
    }
    for (auto& v : oneShots_) {
        v.position += step;
        if (v.position >= v.clip->length())
            StopVoice(v);
        else
            Sync(v);
    }
    // Same test as in the loop above, so a voice erased here has already given up its source.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const Voice& v) { return v.position >= v.clip->length(); }),
                    oneShots_.end());
}

}  // namespace eng
