#pragma once
// MD5 (RFC 1321) of a byte string: the 16 raw digest bytes. Used for checksums and identifiers, never
// for security. Written here rather than taken from a crypto library so that every build (the desktop,
// the WebAssembly page) computes it with the same code.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

std::array<uint8_t, 16> Md5(std::string_view bytes);
// The digest as 32 lower-case hex digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace eng
