/*
 * Checks playback state, rendered sound, WAV reading and tone synthesis. The playback tests run on
 * the silent backend, where stepping frames moves a source's position, so each expectation follows
 * from frame count times frame length times pitch. One test renders through a loopback device
 * instead and measures how loud the output is. The clip tests need no world: they build WAV bytes
 * in memory and compare the parsed samples, or the reason for a refusal, with exact values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Each test picks its own backend, silent or loopback, after SetUp; TearDown closes it so that the
// next test can choose again.
class AudioTest : public testing_support::TestWorld {
  protected:
    void TearDown() override {
        TestWorld::TearDown();
        Audio::Close();
    }
    AudioSource& Source() { return CreateObject("speaker").AddComponent<AudioSource>(); }
    // Only the length differs from the default synth parameters, because the state tests care
    // about duration and not about the tone.
    static std::shared_ptr<AudioClip> Beep(float seconds) {
        SynthParams p;
        p.seconds = seconds;
        return AudioClip::Synth("beep", p);
    }
};

// The first 12 frames reach 0.3 s of the 0.5 s clip; 10 more make 0.55 s, past its end.
TEST_F(AudioTest, WithoutADeviceSourcesKeepTheirStateAndTheLogSaysSoOnce) {
    LogCapture log;
    Audio::UseSilent();
    AudioSource& s = Source();
    s.clip = Beep(0.5f);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    Frames(12, 0.025f);  // 0.3 s
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.3f, 1e-4f);
    Frames(10, 0.025f);
    EXPECT_FALSE(s.isPlaying());

    // Real time: a paused game does not freeze sounds; the pitch speeds them up.
    Time::timeScale = 0;
    // At pitch 2 the 0.5 s clip lasts 0.25 s: 9 frames are 0.225 s and still inside, 11 are 0.275
    // s and past it.
    s.pitch = 2;
    s.Play();
    Frames(9, 0.025f);
    EXPECT_TRUE(s.isPlaying());
    Frames(2, 0.025f);
    EXPECT_FALSE(s.isPlaying());

    s.pitch = 1;
    s.loop = true;
    s.Play();
    // 2.5 s is five lengths of the clip, so only looping can keep it playing.
    Frames(100, 0.025f);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());

    s.loop = false;
    // A one-shot counts as playing too: 5 frames are 0.125 s, longer than its 0.1 s.
    s.PlayOneShot(Beep(0.1f));
    EXPECT_TRUE(s.isPlaying());
    Frames(5, 0.025f);
    EXPECT_FALSE(s.isPlaying());

    EXPECT_EQ(log.Count("playing silently"), 1u);
    // A second source must not repeat the message, so the count stays at 1 after it plays.
    AudioSource& other = Source();
    other.clip = Beep(0.1f);
    other.Play();
    EXPECT_EQ(log.Count("playing silently"), 1u);
}

// The 20 frames add up to 1 s, ten times the clip's length, yet at pitch 0 the position stays at 0
// and the end is never reached.
TEST_F(AudioTest, PlayWithoutAClipDoesNothingAndPitchZeroHoldsTheSound) {
    Audio::UseSilent();
    AudioSource& s = Source();
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    s.clip = Beep(0.1f);
    s.pitch = 0;
    s.Play();
    Frames(20, 0.05f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioTest, DestroyingOrDisablingASourceStopsIt) {
    Audio::UseSilent();
    AudioSource& s = Source();
    s.clip = Beep(1.0f);
    s.Play();
    s.object().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.object().SetActive(true);
    s.Play();
    // Taken before the destruction, so it can show afterwards that the source is gone; the plain
    // reference `s` must not be used from then on.
    Ref<AudioSource> gone(s);
    Destroy(s.object());
    Frames(3);  // the per-frame advance must skip the destroyed source (the sanitizer build checks)
    EXPECT_FALSE(gone);
}

// Renders the next stretch of output and returns its root mean square in 16-bit units, or -1 if
// rendering fails. The buffer holds two samples a frame, left and right. Each call moves the
// device on, so calling it without using the result skips that much sound.
float Loudness(int frames) {
    std::vector<int16_t> buf(static_cast<size_t>(frames) * 2);
    if (!Audio::RenderLoopback(buf.data(), frames)) return -1;
    double sum = 0;
    for (int16_t v : buf) sum += double(v) * v;
    return static_cast<float>(std::sqrt(sum / buf.size()));
}

// The four renders between Play and Stop take 16384 frames, about 0.37 s at 44100 Hz, so the 1 s
// tone cannot run out and be mistaken for a volume change.
TEST_F(AudioTest, LoopbackDeviceHearsWhatPlaysAndSilenceAfterStop) {
    if (!Audio::OpenLoopback(44100)) GTEST_SKIP() << "no loopback device in this OpenAL";
    AudioSource& s = Source();
    SynthParams tone;
    tone.seconds = 1.0f;
    tone.volume = 0.8f;
    s.clip = AudioClip::Synth("tone", tone);
    EXPECT_LT(Loudness(1024), 1.0f);
    s.Play();
    Loudness(4096);  // the mixer starts the source and ramps gains over its first blocks
    float playing = Loudness(4096);
    EXPECT_GT(playing, 1000.0f);
    s.volume = 0.25f;
    // A frame must run between setting the volume and measuring it, so that the source can pass
    // the new value to the device.
    Frames(1);
    Loudness(4096);
    float quieter = Loudness(4096);

    // A quarter of the volume should give about a quarter of the loudness; half leaves room for
    // the mixer, and the lower bound tells quieter from silent.
    EXPECT_LT(quieter, playing * 0.5f);
    EXPECT_GT(quieter, 10.0f);
    s.Stop();
    Loudness(1024);  // the mixer may still fade out the last block
    EXPECT_LT(Loudness(1024), 1.0f);
}

// Builds a WAV file with the plain 44-byte header, numbers in little-endian order. Format 1 is
// integer PCM and 3 is float. Arguments are written unchecked, so a test can also describe a file
// that the parser has to refuse.
std::vector<uint8_t> Wav(int channels, int rate, int bits, const std::vector<uint8_t>& data, int format = 1) {
    std::vector<uint8_t> w;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        w.push_back(static_cast<uint8_t>(v));
        w.push_back(static_cast<uint8_t>(v >> 8));
    };
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    // The size field leaves out the 8 bytes of the tag and of the field itself: 44 - 8 = 36, plus
    // the data.
    u32(static_cast<uint32_t>(36 + data.size()));
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(static_cast<uint16_t>(format));
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    u32(static_cast<uint32_t>(data.size()));
    w.insert(w.end(), data.begin(), data.end());
    return w;
}

TEST(AudioClipTest, WavFilesAreReadOrRefusedWithAReason) {
    // 16-bit stereo: two frames.
    auto c = AudioClip::ParseWav("s", Wav(2, 8000, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->channels, 2);
    EXPECT_EQ(c->frames(), 2);
    // Low byte first: 0xFF 0xFF is -1, 0x00 0x80 is -32768 and 0xFF 0x7F is 32767, so both ends of
    // the range are covered.
    EXPECT_EQ(c->samples, (std::vector<int16_t>{1, -1, -32768, 32767}));
    EXPECT_NEAR(c->length(), 2.0f / 8000, 1e-7f);
    // 8-bit unsigned mono.
    auto e = AudioClip::ParseWav("e", Wav(1, 11025, 8, {128, 255, 0}));
    ASSERT_TRUE(e);
    // 8-bit samples are centred on 128 and widened by 256: 255 gives 127 * 256, and 0 gives -128 *
    // 256 = -32768.
    EXPECT_EQ(e->samples, (std::vector<int16_t>{0, 127 << 8, -32768}));
    // 32-bit float.
    float f[2] = {0.5f, -2.0f};
    std::vector<uint8_t> fb(8);
    std::memcpy(fb.data(), f, 8);
    auto g = AudioClip::ParseWav("f", Wav(1, 8000, 32, fb, 3));
    ASSERT_TRUE(g);
    // 0.5 * 32767 = 16383.5 is rounded up to 16384; -2.0 lies outside the range and is clamped to
    // -1 before scaling.
    EXPECT_EQ(g->samples, (std::vector<int16_t>{16384, -32767}));

    struct Bad {
        std::vector<uint8_t> bytes;
        const char* why;
    } bad[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
        {Wav(6, 8000, 16, {0, 0}), "only mono and stereo are supported"},
        {Wav(1, 8000, 12, {0, 0}), "unsupported sample format"},
        {Wav(1, 0, 16, {0, 0}), "bad sample rate"},
    };
    for (auto& b : bad) {
        std::string error;
        EXPECT_FALSE(AudioClip::ParseWav("bad", b.bytes, &error));
        EXPECT_EQ(error, b.why);
    }
    LogCapture log;
    EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/sound.wav"));
    EXPECT_TRUE(log.Contains("cannot open", true));
}

// A file read in place gives what the byte reader gives, for the 16-bit files the game ships and for
// every other form and fault (a file cut off in its data plays what it has).
TEST(AudioClipTest, AWavFileReadsAsItsBytesDo) {
    std::vector<uint8_t> cut = Wav(1, 8000, 16, {1, 0, 2, 0, 3, 0, 4, 0});
    // 5 of the 8 data bytes remain, two whole samples and half of a third, while the header still
    // claims 8.
    cut.resize(cut.size() - 3);
    float f = 0.25f;
    std::vector<uint8_t> fb(4);
    std::memcpy(fb.data(), &f, 4);
    const std::vector<std::vector<uint8_t>> files = {
        Wav(2, 8000, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}), cut, Wav(1, 11025, 8, {128, 255, 0}),
        Wav(1, 8000, 32, fb, 3), {'R', 'I', 'F', 'F'}, Wav(6, 8000, 16, {0, 0}), Wav(1, 0, 16, {0, 0})};
    const std::string path = testing::TempDir() + "/read_in_place.wav";
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is read back.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(files[i].data()), std::streamsize(files[i].size()));
        std::string byBytes, byFile;
        auto a = AudioClip::ParseWav("a", files[i], &byBytes);
        auto b = AudioClip::ReadWav("a", path, &byFile);
        // Stops the test on a mismatch, because the comparisons below dereference both clips when
        // `a` exists.
        ASSERT_EQ(bool(a), bool(b));
        EXPECT_EQ(byFile, byBytes);
        if (a) {
            EXPECT_EQ(b->samples, a->samples);
            EXPECT_EQ(b->frequency, a->frequency);
            EXPECT_EQ(b->channels, a->channels);
        }
    }
    std::string error;
    EXPECT_FALSE(AudioClip::ReadWav("x", testing::TempDir() + "/no_such.wav", &error));
    EXPECT_EQ(error, "missing");
}

TEST(AudioClipTest, SynthMakesTheRequestedToneAndIsRepeatable) {
    SynthParams p;
    p.startHz = p.endHz = 500;
    p.seconds = 0.5f;
    p.sampleRate = 22050;
    // No fades, so the whole clip carries the tone and the crossings can be counted from end to
    // end.
    p.attack = p.release = 0;
    auto a = AudioClip::Synth("a", p);
    EXPECT_EQ(a->frames(), 11025);
    int crossings = 0;
    for (size_t i = 1; i < a->samples.size(); ++i)
        if ((a->samples[i - 1] < 0) != (a->samples[i] < 0)) ++crossings;
    // A tone crosses zero twice per cycle: 500 Hz for 0.5 s gives 500 crossings, with a little
    // slack at the ends.
    EXPECT_NEAR(crossings, 2 * 500 * 0.5, 3);
    // A buzz: square wave with vibrato and noise; the same parameters give the same samples.
    p.wave = Waveform::Square;
    p.vibratoHz = 30;
    p.vibratoDepth = 0.1f;
    p.noise = 0.2f;
    EXPECT_EQ(AudioClip::Synth("b", p)->samples, AudioClip::Synth("b", p)->samples);
}

}  // namespace
