#include "engine/core/FloatText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng {
namespace {

std::string Printf(const char* format, int precision, double v) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, format, precision, v);
    return std::string(buf, n > 0 ? std::min<size_t>(size_t(n), sizeof buf - 1) : 0);
}

// Reads `text` back in the precision of T (strtof rounds once, straight to float).
template <class T>
T ReadBack(const char* text) {
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

template <class T>
std::string Shortest(T v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    // The digits: the lowest precision whose scientific text reads back to v. Every value has one
    // by the type's max_digits10.
    constexpr int kMost = sizeof(T) == sizeof(float) ? 8 : 16;
    std::string sci;
    for (int p = 0; p <= kMost; ++p) {
        sci = Printf("%.*e", p, double(v));
        if (ReadBack<T>(sci.c_str()) == v) break;
    }
    // sci is "[-]d[.ddd]e±XX": split it into sign, digits and the decimal exponent.
    size_t e = sci.find('e');
    bool negative = sci[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exponent = std::atoi(sci.c_str() + e + 1);
    // The fixed form of the same digits.
    std::string fixed = negative ? "-" : "";
    int n = int(digits.size());
    if (exponent >= n - 1) {
        // A whole number in fixed form shows its exact value, as to_chars does: the digits past
        // the shortest ones are the value's own, not zeros (same length either way).
        fixed = Printf("%.*f", 0, double(v));
    } else if (exponent >= 0) {
        fixed += digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
    } else {
        fixed += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    }
    return fixed.size() <= sci.size() ? fixed : sci;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    return v < 0 ? "-inf" : "inf";
}

}  // namespace

std::string ShortestText(double v) {
    return Shortest(v);
}

std::string ShortestText(float v) {
    return Shortest(v);
}

std::string FixedText(double v, int decimals) {
    if (!std::isfinite(v)) return NonFinite(v);
    return Printf("%.*f", decimals, v);
}

std::string ScientificText(double v, int decimals) {
    if (!std::isfinite(v)) return NonFinite(v);
    return Printf("%.*e", decimals, v);
}

bool ParseDouble(std::string_view text, double& out) {
    // strtod skips leading blanks and takes a leading "+", "inf" and hex forms; a decimal number
    // is refused unless it is all digits, point, sign and exponent.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return false;
    if (text[0] == '+') return false;
    std::string s(text);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // A value beyond the largest double is refused rather than read as infinity.
    if (end != s.c_str() + s.size() || std::isinf(v)) return false;
    out = v;
    return true;
}

}  // namespace eng
