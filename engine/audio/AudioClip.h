#pragma once
// A sound: 16-bit samples in memory, mono or stereo. Clips come from WAV files or are made in
// code (Synth, the recipe the tool that wrote the game's sound files uses). Clips are shared by the sources
// that play them (std::shared_ptr); the sound card copy is made when a device first plays them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// A synthesised note: a waveform whose pitch glides from startHz to endHz, with optional vibrato
// (a buzz), an attack and release envelope and some noise mixed in.
struct SynthParams {
    Waveform wave = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float seconds = 0.2f;
    float volume = 0.5f;        // peak, 0..1
    float attack = 0.005f;      // seconds to full volume
    float release = 0.05f;      // seconds fading out at the end
    float vibratoHz = 0.0f;     // pitch wobble rate
    float vibratoDepth = 0.0f;  // pitch wobble, fraction of the pitch
    float noise = 0.0f;         // 0..1 share of white noise
    int sampleRate = 22050;
    uint32_t seed = 1;  // for the noise, so a clip is the same on every run
};

class AudioClip {
  public:
    std::string name;
    int frequency = 22050;  // samples per second
    int channels = 1;       // 1 or 2, samples interleaved
    std::vector<int16_t> samples;

    ~AudioClip();
    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float length() const { return frequency > 0 ? static_cast<float>(frames()) / frequency : 0.0f; }

    // Reads a PCM (8, 16 or 24 bit integer, or 32-bit float) WAV file; null and an error line when
    // it cannot.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> ParseWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                               std::string* error = nullptr);
    // The same from a file, quietly: null with *error "missing" or the reason. A 16-bit file's
    // samples are read straight into the clip, so a long sound never sits in memory twice.
    static std::shared_ptr<AudioClip> ReadWav(const std::string& name, const std::string& path,
                                              std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int frequency, int channels = 1);
    static std::shared_ptr<AudioClip> Synth(std::string name, const SynthParams& p);

    // The device's buffer (0 when none); made on first use by the audio system.
    uint32_t deviceBuffer();

  private:
    uint32_t buffer_ = 0;
    uint64_t bufferDevice_ = 0;  // which opening of the device made buffer_
};

}  // namespace eng
