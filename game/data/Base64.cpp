#include "data/Base64.h"

#include <cstdint>

namespace DataManagement {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of an alphabet character, or -1 for anything else ("=" included).
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve(4 * ((bytes.size() + 2) / 3));
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t v = uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (n > 1) v |= uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (n > 2) v |= uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[v & 63] : '=';
    }
    return out;
}

bool Base64Decode(std::string_view text, std::string& bytes) {
    if (text.size() % 4 != 0) return false;
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t v = 0;
    for (size_t i = 0; i < text.size() - pad; ++i) {
        int s = Sextet(text[i]);
        if (s < 0) return false;
        v = (v << 6) | uint32_t(s);
        if (i % 4 == 3) {
            out += static_cast<char>((v >> 16) & 0xff);
            out += static_cast<char>((v >> 8) & 0xff);
            out += static_cast<char>(v & 0xff);
            v = 0;
        }
    }
    // A padded last quad: "xx==" carries one byte, "xxx=" two. The bits past them are zero in
    // any text an encoder wrote; other values would be a second spelling of the same bytes, so
    // a changed character there could pass unseen.
    if ((pad == 2 && (v & 0xf)) || (pad == 1 && (v & 0x3))) return false;
    if (pad == 2) out += static_cast<char>((v >> 4) & 0xff);
    if (pad == 1) {
        out += static_cast<char>((v >> 10) & 0xff);
        out += static_cast<char>((v >> 2) & 0xff);
    }
    bytes = std::move(out);
    return true;
}

}  // namespace DataManagement
