/*
 * Writes a 44-byte WAV header and then the clip's samples, with each number passing through U16 or
 * U32.
 */
#include "app/tools/WavFile.h"

#include <cstdint>
#include <fstream>

namespace export_tool {
namespace {

// Shifting the bytes out gives the little-endian order WAV needs, whatever the machine's own.
void U32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void U16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

}  // namespace

bool WriteWav(const eng::AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t data = static_cast<uint32_t>(clip.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(clip.channels);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's head make 36.
    U32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    U32(out, 16);
    U16(out, 1);  // integer PCM
    U16(out, channels);
    U32(out, static_cast<uint32_t>(clip.frequency));
    U32(out, static_cast<uint32_t>(clip.frequency) * channels * 2);
    U16(out, static_cast<uint16_t>(channels * 2));
    U16(out, 16);
    out.write("data", 4);
    U32(out, data);
    for (int16_t s : clip.samples) U16(out, static_cast<uint16_t>(s));
    // Flushing first lets a failed buffered write show in the result.
    return static_cast<bool>(out.flush());
}

}  // namespace export_tool
