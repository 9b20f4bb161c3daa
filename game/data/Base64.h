#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding), the text form of stored bytes.
#include <string>
#include <string_view>

namespace DataManagement {

std::string Base64Encode(std::string_view bytes);
// Strict: the length must be a multiple of four, only alphabet characters, padding only at the
// end. Returns false (bytes untouched) on malformed text.
bool Base64Decode(std::string_view text, std::string& bytes);

}  // namespace DataManagement
