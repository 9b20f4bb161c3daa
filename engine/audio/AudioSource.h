#pragma once
// Plays clips. Sounds are 2D (heard the same wherever the source is). Playback time follows the
// frame's real time (Time::unscaledDeltaTime) times the pitch, whether or not a sound device is
// open, so `isPlaying` and `time` behave the same with and without a sound card: a clip reads as
// playing for its length and then stops (a looping one keeps going). A pitch of 0 holds the sound
// where it is (still playing, silent).
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class AudioClip;

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    // Starts `clip` from the beginning (cuts what this source's clip was playing). No clip: nothing.
    void Play();
    void Stop();  // the clip and every one-shot
    // The clip or any one-shot still sounds.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // Plays a clip once over whatever this source plays, at volume x volumeScale; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);

    void Awake() override;
    void Start() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    // Advances the voices by real seconds (the audio system calls it once a frame).
    void Advance(float seconds);
    // The device is closing: forget the device's voices, keep playing silently.
    void ReleaseDeviceVoices();

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float position = 0;  // seconds
        float volumeScale = 1;
        bool looping = false;
        uint32_t source = 0;  // device source, 0 when silent
    };

  private:
    void Sync(Voice& v);
    void StopVoice(Voice& v);
    Voice main_;
    bool playing_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace eng
