/*
 * Adds a 24-byte trailer to stored bytes and later tests a file against it. Both functions rely on
 * the same tag, sizes and digest helper, so a layout change must reach both. The reader works back
 * from the end of the file, testing tag, length and digest in that order.
 */
#include "data/FileChecksum.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/core/Md5.h"

namespace DataManagement {
namespace {

constexpr std::string_view kTag = "MHck";
constexpr size_t kDigestSize = 16;
constexpr size_t kTrailerSize = 4 + 4 + kDigestSize;

std::string Digest(std::string_view bytes) {
    std::array<uint8_t, kDigestSize> md = eng::Md5(bytes);
    return std::string(reinterpret_cast<const char*>(md.data()), md.size());
}

}  // namespace

void AppendChecksum(std::string& bytes) {
    const uint32_t size = static_cast<uint32_t>(bytes.size());
    std::string trailer(kTag);
    // High byte first: 300 bytes is 0x12C, stored as 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) trailer += static_cast<char>((size >> shift) & 0xff);
    trailer += Digest(bytes);
    bytes += trailer;
}

ChecksumState CheckChecksum(std::string_view file, std::string_view& value, std::string& why) {
    value = file;
    // Also keeps the subtraction below from wrapping around.
    if (file.size() < kTrailerSize) return ChecksumState::Absent;
    std::string_view trailer = file.substr(file.size() - kTrailerSize);
    if (trailer.substr(0, kTag.size()) != kTag) return ChecksumState::Absent;
    uint32_t size = 0;
    // Where char is signed, a byte of 0x80 or more would otherwise sign-extend over the higher
    // bits.
    for (size_t i = 0; i < 4; ++i) size = (size << 8) | static_cast<unsigned char>(trailer[kTag.size() + i]);
    if (size != file.size() - kTrailerSize) {
        why = "the checksum is for " + std::to_string(size) + " bytes, the file holds " +
              std::to_string(file.size() - kTrailerSize);
        return ChecksumState::Mismatch;
    }
    std::string_view body = file.substr(0, size);
    if (Digest(body) != trailer.substr(kTag.size() + 4)) {
        why = "the checksum does not match the stored bytes";
        return ChecksumState::Mismatch;
    }
    value = body;
    return ChecksumState::Matches;
}

}  // namespace DataManagement
