#include "balance/GameExtensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/FloatText.h"
#include "engine/core/Random.h"

namespace {

struct SuffixTable {
    std::array<ShortViewSuffix, GameExtensions::kSuffixCount> rows;
    std::array<double, GameExtensions::kSuffixCount> powers;  // 10^exponent of each row
    std::array<char, 3 * 26 * 3> letters;                     // storage of the generated suffixes
};

// Filled in place: the rows' suffixes point into the table's own letter storage.
void Build(SuffixTable& t) {
    static constexpr std::string_view kFirst[] = {"k", "M", "B", "T"};
    // Built from the smallest exponent upwards, then stored largest first.
    std::array<ShortViewSuffix, GameExtensions::kSuffixCount> up{};
    int n = 0;
    for (std::string_view s : kFirst) up[n] = {3 * (n + 1), s}, ++n;
    char* out = t.letters.data();
    for (int group = 0; group < 3; ++group)
        for (int j = 0; j < 26; ++j) {
            char* start = out;
            if (group == 2) *out++ = 'e';
            char c = static_cast<char>((group == 0 ? 'a' : 'A') + j);
            *out++ = c;
            *out++ = c;
            up[n] = {15 + 78 * group + 3 * j, std::string_view(start, static_cast<size_t>(out - start))};
            ++n;
        }
    for (int i = 0; i < GameExtensions::kSuffixCount; ++i) {
        t.rows[i] = up[GameExtensions::kSuffixCount - 1 - i];
        // "1e<exp>" parsed gives the correctly rounded power of ten.
        eng::ParseDouble("1e" + std::to_string(t.rows[i].exponent), t.powers[i]);
    }
}

const SuffixTable& Table() {
    static SuffixTable table;
    static const bool built = (Build(table), true);
    (void)built;
    return table;
}

// Fixed-point text with `decimals` digits, nearest value, ties away from zero. FixedText rounds the
// exact binary value correctly but ties to even; an exact tie at that many decimals happens only
// when value * 2^(decimals+1) is an odd integer, and then a one-ulp nudge away from zero settles it.
void AppendFixed(std::string& out, double value, int decimals) {
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : (value < 0 ? "-\u221e" : "\u221e");
        return;
    }
    double t = std::ldexp(std::fabs(value), decimals + 1);
    if (t < 0x1p53 && t == std::floor(t) && std::fmod(t, 2.0) == 1.0)
        value = std::nextafter(value, value > 0 ? std::numeric_limits<double>::infinity()
                                                : -std::numeric_limits<double>::infinity());
    std::string fixed = eng::FixedText(value, decimals);
    std::string_view text(fixed);
    // A negative value that rounds to zero shows no sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos) text.remove_prefix(1);
    out += text;
}

std::string WholeText(double value) {
    std::string s;
    AppendFixed(s, value, 0);
    return s;
}

// "1.23e15": two decimals of the leading digit, nearest value, and the exponent without sign or
// leading zeros (the value is above 100000 here, so the exponent is at least 5).
std::string ScientificText(double value) {
    if (!std::isfinite(value)) return WholeText(value);
    std::string scientific = eng::ScientificText(value, 2);
    std::string_view text(scientific);
    size_t e = text.find('e');
    std::string s(text.substr(0, e + 1));
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
    s += exponent;
    return s;
}

// Steps 3 to 5 shared by both forms: values up to 100000 in full, else one decimal and the suffix
// of the first row (largest exponent first) that the value exceeds.
std::string LargeText(double value, NumberNotation notation) {
    if (!(value > 100000)) return WholeText(value);
    if (notation == NumberNotation::Scientific) return ScientificText(value);
    const SuffixTable& t = Table();
    // The powers fall from row to row, so the rows the value does not exceed form a prefix; the
    // first row after it is the one a walk from the top would stop at. The last row, 10^3,
    // always matches here.
    auto first =
        std::partition_point(t.powers.begin(), t.powers.end(), [&](double p) { return !(value > p); });
    size_t i = static_cast<size_t>(first - t.powers.begin());
    std::string s;
    AppendFixed(s, value / t.powers[i], 1);
    s += t.rows[i].suffix;
    return s;
}

NumberNotation currentNotation = NumberNotation::Short;

}  // namespace

NumberNotation GameExtensions::notation() {
    return currentNotation;
}

void GameExtensions::SetNotation(NumberNotation notation) {
    if (notation == currentNotation) return;
    currentNotation = notation;
    notationChanged.Invoke();
}

const ShortViewSuffix* GameExtensions::shortViewSuffixes() {
    return Table().rows.data();
}

std::string GameExtensions::ToShortView(double value, NumberNotation notation) {
    if (value > 0 && value < 100000) {
        std::string s;
        AppendFixed(s, value, 2);
        return s;
    }
    return LargeText(value, notation);
}

std::string GameExtensions::ToShortView(float value, NumberNotation notation) {
    return LargeText(static_cast<double>(value), notation);
}

std::string GameExtensions::ToTimeFormat(double seconds) {
    // Truncated toward zero into the 32-bit range (values outside it are clamped, NaN is 0).
    int32_t s = 0;
    if (seconds >= 2147483647.0)
        s = std::numeric_limits<int32_t>::max();
    else if (seconds <= -2147483648.0)
        s = std::numeric_limits<int32_t>::min();
    else if (seconds == seconds)
        s = static_cast<int32_t>(seconds);
    auto two = [](std::string& out, int v) {
        long long x = v;
        if (x < 0) out += '-', x = -x;
        if (x < 10) out += '0';
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, x);
        out.append(buf, r.ptr);
    };
    std::string out;
    two(out, s / 60);
    out += ':';
    two(out, s % 60);
    return out;
}

double GameExtensions::DoubleLerp(double a, double b, float t) {
    float c = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    return a + (b - a) * static_cast<double>(c);
}

int GameExtensions::ExcludeRandom(int start, int end, int exclude) {
    int r = eng::Random::Range(start, end);
    if (exclude < start) return r;
    if (exclude != 0 && r <= exclude) return eng::Random::Range(start, exclude);
    if (end < 2) return 0;
    return eng::Random::Range(exclude + 1, end);
}

int GameExtensions::ValidateIndex(int value, int maxValue) {
    if (value < 0) return 0;
    if (value > maxValue) return maxValue;
    return value;
}
