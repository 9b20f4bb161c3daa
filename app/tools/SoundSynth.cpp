#include "app/tools/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "audio/Sounds.h"

namespace sound_synth {
namespace {

namespace sound = content::sound;

using eng::SynthParams;
using eng::Waveform;

constexpr int kRate = 22050;

struct Note {
    float at;  // seconds from the clip's start
    SynthParams p;
};

// A plucked note: quick rise, then a straight fade to silence over the rest of its length.
SynthParams Pluck(Waveform w, float hz, float seconds, float volume, float attack = 0.004f) {
    SynthParams p;
    p.wave = w;
    p.startHz = p.endHz = hz;
    p.seconds = seconds;
    p.volume = volume;
    p.attack = attack;
    p.release = seconds - attack;
    p.sampleRate = kRate;
    return p;
}

SynthParams Glide(Waveform w, float fromHz, float toHz, float seconds, float volume, float attack,
                  float release) {
    SynthParams p = Pluck(w, fromHz, seconds, volume, attack);
    p.endHz = toHz;
    p.release = release;
    return p;
}

// Mixes the notes into one clip of `seconds` (0: as long as the last note) and scales it down
// when the sum would pass `peak`, so overlapping notes never clip.
std::shared_ptr<eng::AudioClip> Mix(const std::string& name, const std::vector<Note>& notes, float seconds,
                                    float peak) {
    float length = seconds;
    if (length <= 0)
        for (const Note& n : notes) length = std::max(length, n.at + n.p.seconds);
    size_t total = static_cast<size_t>(std::lround(double(length) * kRate));
    std::vector<float> sum(total, 0.0f);
    for (const Note& n : notes) {
        auto clip = eng::AudioClip::Synth(name, n.p);
        size_t from = static_cast<size_t>(std::lround(double(n.at) * kRate));
        for (size_t i = 0; i < clip->samples.size() && from + i < total; ++i)
            sum[from + i] += clip->samples[i] / 32768.0f;
    }
    float loudest = 0;
    for (float v : sum) loudest = std::max(loudest, std::abs(v));
    float gain = loudest > peak ? peak / loudest : 1.0f;
    std::vector<int16_t> out(total);
    for (size_t i = 0; i < total; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(sum[i] * gain, -1.0f, 1.0f) * 32767.0f));
    return eng::AudioClip::FromSamples(name, std::move(out), kRate, 1);
}

// A soft footfall on grass: a low thump under a little rustle. Variants differ in pitch and
// rustle so a walk does not sound like one sample repeated.
std::vector<Note> Step(int variant) {
    float k = 1.0f + 0.09f * variant;
    SynthParams thump = Glide(Waveform::Sine, 150 * k, 70 * k, 0.09f, 0.4f, 0.004f, 0.075f);
    thump.noise = 0.2f;
    thump.seed = 1 + variant;
    SynthParams rustle = Glide(Waveform::Noise, 0, 0, 0.06f, 0.07f, 0.003f, 0.05f);
    rustle.seed = 11 + variant;
    return {{0.0f, thump}, {0.005f, rustle}};
}

// A swing: a short whoosh that ends in a round pop where the blade meets the petals.
std::vector<Note> Attack(int variant) {
    const float pitch[] = {1.0f, 1.12f, 0.9f};
    SynthParams whoosh = Glide(Waveform::Noise, 0, 0, 0.14f, 0.1f, 0.06f, 0.07f);
    whoosh.seed = 21 + variant;
    SynthParams pop =
        Glide(Waveform::Sine, 720 * pitch[variant], 260 * pitch[variant], 0.09f, 0.42f, 0.003f, 0.07f);
    return {{0.0f, whoosh}, {0.06f, pop}};
}

// Two bright bell tones a fifth apart with a faint shimmer: the coin chime of a sale.
std::vector<Note> Coin() {
    return {{0.0f, Pluck(Waveform::Sine, 1318.5f, 0.22f, 0.3f)},
            {0.0f, Pluck(Waveform::Sine, 2637.0f, 0.12f, 0.06f)},
            {0.07f, Pluck(Waveform::Sine, 1975.5f, 0.32f, 0.3f)},
            {0.07f, Pluck(Waveform::Sine, 3951.0f, 0.15f, 0.05f)}};
}

std::vector<Note> Click() {
    return {{0.0f, Glide(Waveform::Triangle, 660, 990, 0.06f, 0.3f, 0.003f, 0.05f)}};
}

// A rising sparkle (C E G C) for the bonus flower giving up its treasure.
std::vector<Note> Sparkle() {
    const float hz[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    std::vector<Note> notes;
    for (int i = 0; i < 4; ++i) {
        notes.push_back({0.07f * i, Pluck(Waveform::Triangle, hz[i], 0.26f, 0.24f)});
        notes.push_back({0.07f * i, Pluck(Waveform::Sine, hz[i] * 2, 0.12f, 0.05f)});
    }
    return notes;
}

// The swarm: detuned buzzing voices with a slow wobble. Two seconds hold a whole number of cycles
// of every pitch and wobble, and no voice fades, so the loop joins without a seam.
std::vector<Note> Hum() {
    auto voice = [](Waveform w, float hz, float vol, float wobbleHz) {
        SynthParams p;
        p.wave = w;
        p.startHz = p.endHz = hz;
        p.seconds = 2.0f;
        p.volume = vol;
        p.attack = 0;
        p.release = 0;
        p.vibratoHz = wobbleHz;
        p.vibratoDepth = 0.015f;
        p.sampleRate = kRate;
        return p;
    };
    return {{0.0f, voice(Waveform::Saw, 110, 0.05f, 6)},
            {0.0f, voice(Waveform::Triangle, 220, 0.07f, 6)},
            {0.0f, voice(Waveform::Triangle, 233, 0.05f, 7)},
            {0.0f, voice(Waveform::Sine, 165, 0.05f, 4)}};
}

// A gentle meadow tune: eight bars over C, Am, F, G twice, plucked melody, a soft bass and a
// pad. Every note fades out before the loop's end, so the join is silent.
constexpr float kEighth = 0.3f;
constexpr float kBar = 8 * kEighth;
constexpr int kBars = 8;

std::vector<Note> Music() {
    // Note numbers: semitones above C4 (0 = C4 261.6 Hz); -99 is a rest.
    constexpr int R = -99;
    const int melody[kBars][8] = {{16, 19, 21, 19, 16, 14, 12, R},  {9, 12, 16, 14, 12, 9, 12, R},
                                  {9, 12, 14, 12, 9, 7, 9, R},      {7, 9, 12, 14, 16, 14, R, R},
                                  {24, 21, 19, 16, 19, 21, 19, R},  {16, 14, 12, 14, 16, 12, 9, R},
                                  {12, 14, 16, 19, 21, 19, 16, 14}, {14, 12, 14, 16, 12, R, R, R}};
    // Chords per bar: root (as a bass note an octave down, audible on a phone speaker) and the triad
    // of the pad.
    const int chords[4][3] = {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}};
    auto hz = [](int n) { return 261.63f * std::pow(2.0f, n / 12.0f); };
    const float loopEnd = kBars * kBar;
    auto fit = [loopEnd](float at, float seconds) { return std::min(seconds, loopEnd - at); };

    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        float barStart = bar * kBar;
        for (int i = 0; i < 8; ++i) {
            int n = melody[bar][i];
            if (n == R) continue;
            float at = barStart + i * kEighth;
            int held = 1;
            while (i + held < 8 && melody[bar][i + held] == R && held < 3) ++held;
            float len = fit(at, kEighth * (held + 0.8f));
            notes.push_back({at, Pluck(Waveform::Triangle, hz(n), len, 0.13f, 0.01f)});
            notes.push_back({at, Pluck(Waveform::Sine, hz(n + 12), len * 0.5f, 0.025f, 0.01f)});
        }
        const int* chord = chords[bar % 4];
        for (int half = 0; half < 2; ++half) {
            float at = barStart + half * kBar / 2;
            notes.push_back(
                {at, Pluck(Waveform::Triangle, hz(chord[0] - 12), fit(at, kBar / 2 + 0.1f), 0.1f, 0.01f)});
        }
        for (int t = 0; t < 3; ++t) {
            SynthParams pad = Pluck(Waveform::Sine, hz(chord[t]), kBar, 0.035f, 0.4f);
            pad.release = 0.9f;
            notes.push_back({barStart, pad});
        }
    }
    return notes;
}

}  // namespace

std::vector<SynthSound> SynthesiseSounds() {
    std::vector<SynthSound> out;
    for (int i = 0; i < 4; ++i) out.push_back({sound::kSteps[i], Mix(sound::kSteps[i], Step(i), 0, 0.4f)});
    for (int i = 0; i < 3; ++i)
        out.push_back({sound::kAttacks[i], Mix(sound::kAttacks[i], Attack(i), 0, 0.45f)});
    out.push_back({sound::kSell, Mix(sound::kSell, Coin(), 0, 0.45f)});
    out.push_back({sound::kButtonClick, Mix(sound::kButtonClick, Click(), 0, 0.3f)});
    out.push_back({sound::kBonusFlowerDeath, Mix(sound::kBonusFlowerDeath, Sparkle(), 0, 0.45f)});
    out.push_back({sound::kBeesHum, Mix(sound::kBeesHum, Hum(), 2.0f, 0.2f)});
    out.push_back({sound::kBackgroundMusic, Mix(sound::kBackgroundMusic, Music(), kBars * kBar, 0.3f)});
    return out;
}

}  // namespace sound_synth
