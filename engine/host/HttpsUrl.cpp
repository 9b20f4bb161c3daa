/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character becomes one escape per byte.
 */
#include "engine/host/HttpsClient.h"

// What both transports share: the encoding of query values.
namespace eng {

std::string HttpsClient::PercentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so that ch >> 4 stays within 0 to 15 for bytes from 0x80 up: 0xC3 gives %C3.
    for (unsigned char ch : text) {
        bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                     ch == '-' || ch == '.' || ch == '_' || ch == '~';
        if (plain) {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

}  // namespace eng
