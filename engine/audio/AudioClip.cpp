/*
 * Makes clips of 16-bit samples from WAV data or from a formula, and uploads them to OpenAL on
 * demand. LoadWav reads the whole file and leaves the decoding to ParseWav; ReadWav walks the
 * chunks on the stream, reads plain 16-bit PCM directly and hands anything else to ParseWav. These
 * paths and Synth all end in FromSamples, which forces rate and channel count into range. The
 * samples stay in memory after an upload, so a clip can be uploaded again once the device has been
 * reopened.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

uint32_t U32(const uint8_t* p) {
    // Little-endian, byte by byte, so neither alignment nor the machine's byte order matters: 44
    // AC 00 00 gives 44100. The top byte is widened first because shifting it as an int could
    // reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int16_t FromFloat(float v) {
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767. The clamp does
    // not stop a NaN, so ParseWav replaces non-finite values before calling.
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

AudioClip::~AudioClip() {
    // A buffer from an earlier opening went away with its device, and its number may now name
    // another clip's buffer, so it is deleted only when the generation matches.
    if (buffer_ && Audio::hasDevice() && bufferDevice_ == Audio::deviceGeneration()) {
        ALuint b = buffer_;
        alDeleteBuffers(1, &b);
    }
}

uint32_t AudioClip::deviceBuffer() {
    if (!Audio::hasDevice() || samples.empty() || channels < 1 || channels > 2) return 0;
    if (buffer_ && bufferDevice_ == Audio::deviceGeneration()) return buffer_;
    ALuint b = 0;
    // Clears any error left by earlier calls, so that the check below speaks for alGenBuffers
    // alone.
    alGetError();
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(b, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), frequency);
    if (alGetError() != AL_NO_ERROR) {
        // buffer_ is not set on failure, so the next call tries the upload again.
        alDeleteBuffers(1, &b);
        return 0;
    }
    buffer_ = b;
    bufferDevice_ = Audio::deviceGeneration();
    return buffer_;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int frequency, int channels) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->samples = std::move(samples);
    c->frequency = std::max(frequency, 1);
    c->channels = std::clamp(channels, 1, 2);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("audio: cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = ParseWav(path, bytes, &error);
    if (!clip) Log::Error("audio: " + path + ": " + error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::ParseWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                               std::string* error) {
    auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
        if (error) *error = why;
        return nullptr;
    };
    const uint8_t* b = bytes.data();
    size_t n = bytes.size();
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return fail("not a RIFF WAVE file");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= n;) {
        uint32_t size = U32(b + at + 4);
        const uint8_t* body = b + at + 8;
        // Cannot wrap below zero: the loop condition guarantees that the 8-byte chunk header fits.
        size_t avail = n - (at + 8);
        if (std::memcmp(b + at, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16) return fail("short format chunk");
            format = U16(body);
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
            // An extensible header keeps the real format code in the first two bytes of its
            // subformat field, at offset 24, hence the 26 bytes required.
            if (format == 0xFFFE && size >= 26 && avail >= 26) format = U16(body + 24);  // extensible
        } else if (std::memcmp(b + at, "data", 4) == 0) {
            data = body;
            dataSize = std::min<size_t>(size, avail);  // a cut-off file plays what it has
        }
        at += 8 + size + (size & 1);
    }
    if (!format) return fail("no format chunk");
    if (!data) return fail("no data chunk");
    if (channels < 1 || channels > 2) return fail("only mono and stereo are supported");
    if (rate <= 0) return fail("bad sample rate");
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24);
    bool flt = format == 3 && bits == 32;
    if (!pcm && !flt) return fail("unsupported sample format");
    size_t width = static_cast<size_t>(bits / 8);
    size_t count = dataSize / width;
    // Keeps whole frames only: 7 values of a stereo file become 6.
    count -= count % static_cast<size_t>(channels);
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * width;
        if (flt) {
            float f;
            // The data can start at any address, so the float is copied out instead of being read
            // through a cast pointer.
            std::memcpy(&f, s, 4);
            out[i] = FromFloat(std::isfinite(f) ? f : 0.0f);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512.
            out[i] = static_cast<int16_t>((int(s[0]) - 128) << 8);
        } else if (bits == 16) {
            out[i] = static_cast<int16_t>(U16(s));
        } else {
            // The lowest byte is dropped without rounding: bytes 56 34 12 give 0x1234.
            out[i] = static_cast<int16_t>(U16(s + 1));  // top 16 bits of 24
        }
    }
    return FromSamples(name, std::move(out), rate, channels);
}

std::shared_ptr<AudioClip> AudioClip::ReadWav(const std::string& name, const std::string& path,
                                              std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "missing";
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    // Walk the chunks; a 16-bit integer PCM file (what the game ships) has its data read in place.
    uint8_t head[12];
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::streamoff dataAt = -1, dataSize = 0;
    if (in.read(reinterpret_cast<char*>(head), 12) && std::memcmp(head, "RIFF", 4) == 0 &&
        std::memcmp(head + 8, "WAVE", 4) == 0) {
        uint8_t chunk[8];
        while (in.read(reinterpret_cast<char*>(chunk), 8)) {
            // The size is widened to a stream offset, so the sums and differences below are signed
            // and do not wrap at 32 bits.
            const std::streamoff body = in.tellg(), size = U32(chunk + 4);
            if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
                uint8_t f[16];
                // A cut-off format chunk leaves the format at 0, which sends the file to ParseWav
                // for its reason.
                if (!in.read(reinterpret_cast<char*>(f), 16)) break;
                format = U16(f);
                channels = U16(f + 2);
                rate = static_cast<int>(U32(f + 4));
                bits = U16(f + 14);
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                dataAt = body;
                dataSize = std::min(size, fileSize - body);  // a cut-off file plays what it has
            }
            // Chunks are padded to an even length: a 5-byte body at offset 20 puts the next header
            // at 26. Seeking past the end makes the next read fail, which ends the loop.
            in.seekg(body + size + (size & 1));
        }
    }
    // An extensible header does not match here even with 16-bit samples; ParseWav resolves its
    // real format.
    if (format == 1 && bits == 16 && (channels == 1 || channels == 2) && rate > 0 && dataAt >= 0) {
        std::vector<int16_t> samples(static_cast<size_t>(dataSize / 2));
        samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
        // The walk normally ends on a failed read, and seekg does nothing while the fail bit is
        // set.
        in.clear();
        in.seekg(dataAt);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        for (int16_t& v : samples) {  // the file is little-endian whatever the machine is
            const auto* b = reinterpret_cast<const uint8_t*>(&v);
            v = static_cast<int16_t>(U16(b));
        }
        return FromSamples(name, std::move(samples), rate, channels);
    }
    // Any other form (or a broken file, for its reason) through the general reader.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(fileSize, 0)));
    in.clear();
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return ParseWav(name, bytes, error);
}

std::shared_ptr<AudioClip> AudioClip::Synth(std::string name, const SynthParams& p) {
    constexpr double kTau = 6.283185307179586;
    int rate = std::max(p.sampleRate, 1000);
    // 0.2 seconds at 22050 a second makes 4410 samples; a negative length makes an empty clip.
    int count = std::max(0, static_cast<int>(std::lround(double(p.seconds) * rate)));
    std::vector<int16_t> out(static_cast<size_t>(count));
    // The xorshift steps below would stay at 0 for ever if they started there.
    uint32_t noise = p.seed ? p.seed : 1;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        double t = double(i) / rate;
        double k = p.seconds > 0 ? t / p.seconds : 0;
        double hz = p.startHz + (p.endHz - p.startHz) * k;
        hz *= 1 + p.vibratoDepth * std::sin(kTau * p.vibratoHz * t);
        // The phase is summed in cycles, not computed as hz times t, so the wave stays continuous
        // while the pitch changes; the next line keeps it in 0..1.
        phase += hz / rate;
        phase -= std::floor(phase);
        double w = 0;
        switch (p.wave) {
            case Waveform::Sine:
                w = std::sin(kTau * phase);
                break;
            case Waveform::Square:
                w = phase < 0.5 ? 1 : -1;
                break;
            case Waveform::Triangle:
                // Runs from 1 at phase 0 through 0 at 0.25 to -1 at 0.5, then back up.
                w = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Waveform::Saw:
                w = 2 * phase - 1;
                break;
            case Waveform::Noise:
                w = 0;
                break;
        }
        // Stepped for every sample whatever the waveform, so the noise sequence depends on the
        // seed alone.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Maps the 32-bit range onto -1..1; the largest value, 4294967295, gives exactly 1.
        double white = double(noise) / 2147483647.5 - 1.0;
        double mixNoise = p.wave == Waveform::Noise ? 1.0 : std::clamp(double(p.noise), 0.0, 1.0);
        double v = (1 - mixNoise) * w + mixNoise * white;
        double env = 1;
        if (p.attack > 0) env = std::min(env, t / p.attack);
        // The lower of the two ramps wins, so in a note shorter than attack plus release they
        // cross below full volume. With the default 0.2 second note and 0.05 second release, t =
        // 0.175 gives 0.5.
        if (p.release > 0) env = std::min(env, (p.seconds - t) / p.release);
        out[static_cast<size_t>(i)] = FromFloat(static_cast<float>(p.volume * std::max(env, 0.0) * v));
    }
    return FromSamples(std::move(name), std::move(out), rate, 1);
}

}  // namespace eng
