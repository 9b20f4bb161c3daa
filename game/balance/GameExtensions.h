#pragma once
// Number and time texts and small numeric helpers used wherever the game shows or blends numbers.
// Texts always use the decimal point, whatever the machine's locale.
//
// ToShortView: amounts up to 100000 in full ("12.50", "100000"); above that one decimal and the
// suffix of the largest power of ten the value exceeds: k, M, B, T, aa ... zz, AA ... ZZ,
// eAA ... eZZ (10^3 ... 10^246). Rounding is to the nearest, ties away from zero.
// In scientific notation the amounts above 100000 show two decimals and the power of ten instead
// ("1.23e15"); the smaller ones and the negatives read as in the short view.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Event.h"

struct ShortViewSuffix {
    int32_t exponent = 0;     // a power of ten
    std::string_view suffix;  // empty by default
};

// How large numbers read on screen; the player's choice (data/PlayerSettings.h).
enum class NumberNotation { Short, Scientific };

class GameExtensions {
  public:
    static constexpr int kSuffixCount = 82;
    // The suffix table, from the largest exponent (246) to the smallest (3).
    static const ShortViewSuffix* shortViewSuffixes();

    // The notation every ToShortView without one uses; Short until the settings set it.
    static NumberNotation notation();
    static void SetNotation(NumberNotation notation);
    // Raised when SetNotation changes the notation, so texts that refresh only on their own
    // events (prices, rows) are written again at once.
    // Raised when the number notation changes; the price texts (upgrade and next-island buttons) answer.
    static inline eng::Event<> notationChanged;

    static std::string ToShortView(double value) { return ToShortView(value, notation()); }
    static std::string ToShortView(double value, NumberNotation notation);
    // As the double form, but without two decimals for small values.
    static std::string ToShortView(float value) { return ToShortView(value, notation()); }
    static std::string ToShortView(float value, NumberNotation notation);
    // Whole numbers take the float form (as an integer argument would on the original platform).
    template <class I, class = std::enable_if_t<std::is_integral_v<I>>>
    static std::string ToShortView(I value) {
        return ToShortView(static_cast<float>(value));
    }

    // "mm:ss" with at least two digits each ("01:15", "100:00"); seconds truncated toward zero.
    static std::string ToTimeFormat(double seconds);
    // a + (b - a) * t with t clamped to [0, 1].
    static double DoubleLerp(double a, double b, float t);
    // A random integer in [start, end) that avoids `exclude`: the first draw picks the side of the
    // excluded value, the second draws within that side.
    static int ExcludeRandom(int start, int end, int exclude);
    // value clamped to [0, maxValue].
    static int ValidateIndex(int value, int maxValue);
};
