// Short number texts, time texts and the small helpers.
#include <clocale>
#include <cmath>
#include <locale>
#include <set>
#include <string>

#include "balance/GameExtensions.h"
#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

namespace {

// Each row goes through the default notation, the explicit short one and the explicit scientific
// one. The default call reads a setting shared by the whole process, so the first check holds only
// while no earlier test has left that setting changed.
TEST(ShortView, DoubleTexts) {
    // Both notations share their lower limit: up to and including 100000 a value is written out in
    // full, and only above it does a suffix or an exponent appear. That is why 100000 keeps its
    // digits while 100000.4 becomes 100.0k or 1.00e5.
    const struct {
        double value;
        const char* text;        // short view
        const char* scientific;  // scientific notation
    } cases[] = {
        {0, "0", "0"},
        {-5.5, "-6", "-6"},  // whole number, ties away from zero
        {-4.5, "-5", "-5"},
        {-0.3, "0", "0"},  // no "-0"
        {12.5, "12.50", "12.50"},
        {0.125, "0.13", "0.13"},  // an exact tie at two decimals goes away from zero
        {2.675, "2.67", "2.67"},  // 2.67499999... in binary: not a tie
        {99999.994, "99999.99", "99999.99"},
        {100000, "100000", "100000"},
        {100000.4, "100.0k", "1.00e5"},
        {100001, "100.0k", "1.00e5"},
        {1000000, "1000.0k", "1.00e6"},  // must exceed 10^6 to take M
        {1250000, "1.3M", "1.25e6"},     // 1.25 ties away from zero
        {2500000, "2.5M", "2.50e6"},
        {7.77e9, "7.8B", "7.77e9"},
        {4.2e12 * 1.5, "6.3T", "6.30e12"},
        {3e15, "3.0aa", "3.00e15"},
        {1e18 * 5, "5.0bb", "5.00e18"},
        {2e90, "2.0zz", "2.00e90"},
        {2e93, "2.0AA", "2.00e93"},
        {2e168, "2.0ZZ", "2.00e168"},
        {2e171, "2.0eAA", "2.00e171"},
        {1e15, "1000.0T", "1.00e15"},  // exactly a power: the row below takes it
        {1e246, "1000.0eYY", "1.00e246"},
        {1e247, "10.0eZZ", "1.00e247"},
        {1e250, "10000.0eZZ", "1.00e250"},
        {-2e9, "-2000000000", "-2000000000"},  // negatives never take a suffix
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameExtensions::ToShortView(c.value), c.text) << c.value;  // short is the default
        EXPECT_EQ(GameExtensions::ToShortView(c.value, NumberNotation::Short), c.text) << c.value;
        EXPECT_EQ(GameExtensions::ToShortView(c.value, NumberNotation::Scientific), c.scientific) << c.value;
    }
}

// The same 12.5 that gives 12.50 as a double gives 13 as a float: below the suffixes this overload
// rounds to a whole number. The literals need their f, or they would pick the double overload.
TEST(ShortView, FloatTextsHaveNoTwoDecimalStep) {
    EXPECT_EQ(GameExtensions::ToShortView(12.5f), "13");
    EXPECT_EQ(GameExtensions::ToShortView(0.0f), "0");
    EXPECT_EQ(GameExtensions::ToShortView(100000.0f), "100000");
    EXPECT_EQ(GameExtensions::ToShortView(2500000.0f), "2.5M");
    EXPECT_EQ(GameExtensions::ToShortView(3e15f), "3.0aa");
    EXPECT_EQ(GameExtensions::ToShortView(3e38f), "300.0hh");  // near the float limit
    // Whole numbers take the float form.
    EXPECT_EQ(GameExtensions::ToShortView(42), "42");
    // 2500000 is below 2^24, so a float holds it exactly and the conversion cannot disturb the
    // text.
    EXPECT_EQ(GameExtensions::ToShortView(int64_t{2500000}), "2.5M");
}

TEST(ShortView, ScientificNotationRoundsAndFollowsTheChoice) {
    const NumberNotation before = GameExtensions::notation();
    // 9.996 at two decimals would read 10.00, so the mantissa must drop to 1.00 and the exponent
    // go from 7 to 8.
    EXPECT_EQ(GameExtensions::ToShortView(9.996e7, NumberNotation::Scientific),
              "1.00e8");  // carries into the exponent
    EXPECT_EQ(GameExtensions::ToShortView(1.234e15f, NumberNotation::Scientific), "1.23e15");
    // 12.5 lies below the limit for exponents, so the notation changes nothing here.
    EXPECT_EQ(GameExtensions::ToShortView(12.5f, NumberNotation::Scientific), "13");
    EXPECT_EQ(GameExtensions::ToShortView(INFINITY, NumberNotation::Scientific), "\u221e");
    // From here on, calls without a notation argument must follow the setting, for doubles and
    // whole numbers alike.
    GameExtensions::SetNotation(NumberNotation::Scientific);
    EXPECT_EQ(GameExtensions::ToShortView(2500000.0), "2.50e6");
    EXPECT_EQ(GameExtensions::ToShortView(int64_t{2500000}), "2.50e6");
    // The checks above do not end the test when they fail, so this restore is still reached and
    // later tests see the old notation.
    GameExtensions::SetNotation(before);
}

// The first and last rows together with the step of 3 fix the table's length: (246 - 3) / 3 + 1 =
// 82 rows. A row added or removed must keep that spacing.
TEST(ShortView, SuffixTableRunsFromTheLargestExponentDown) {
    const ShortViewSuffix* rows = GameExtensions::shortViewSuffixes();
    EXPECT_EQ(rows[0].exponent, 246);
    EXPECT_EQ(rows[0].suffix, "eZZ");
    EXPECT_EQ(rows[GameExtensions::kSuffixCount - 1].exponent, 3);
    EXPECT_EQ(rows[GameExtensions::kSuffixCount - 1].suffix, "k");
    std::set<std::string_view> seen;
    for (int i = 0; i < GameExtensions::kSuffixCount; ++i) {
        EXPECT_EQ(rows[i].exponent, 246 - 3 * i);
        // insert reports false for a suffix already in the set, so two powers sharing a text fail
        // here.
        EXPECT_TRUE(seen.insert(rows[i].suffix).second) << rows[i].suffix;
    }
    // Turns an exponent into its row, for example 12 into (246 - 12) / 3 = 78. It has no range
    // check, so pass only multiples of 3 from 3 to 246.
    auto at = [&](int exponent) { return rows[(246 - exponent) / 3].suffix; };
    EXPECT_EQ(at(12), "T");
    EXPECT_EQ(at(15), "aa");
    EXPECT_EQ(at(90), "zz");
    EXPECT_EQ(at(93), "AA");
    EXPECT_EQ(at(171), "eAA");
}

// A comma-decimal global locale must not leak into the texts.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
TEST(ShortView, DecimalPointWhateverTheLocale) {
    // The new locale owns the facet and deletes it, so the bare new needs no matching delete. The
    // call returns the previous global locale, which is put back below so that later tests do not
    // print commas.
    std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(GameExtensions::ToShortView(12.5), "12.50");
    EXPECT_EQ(GameExtensions::ToShortView(2500000.0), "2.5M");
    std::locale::global(old);
}

TEST(TimeFormat, MinutesAndSeconds) {
    EXPECT_EQ(GameExtensions::ToTimeFormat(75.9), "01:15");
    EXPECT_EQ(GameExtensions::ToTimeFormat(6000), "100:00");
    EXPECT_EQ(GameExtensions::ToTimeFormat(0), "00:00");
    EXPECT_EQ(GameExtensions::ToTimeFormat(59.999), "00:59");
    // The limit is 2147483647 seconds, which is 35791394 * 60 + 7.
    EXPECT_EQ(GameExtensions::ToTimeFormat(1e12), "35791394:07");  // clamped to the 32-bit range
    EXPECT_EQ(GameExtensions::ToTimeFormat(NAN), "00:00");
}

TEST(Helpers, LerpAndIndexClamp) {
    // The factor is held to the range 0 to 1, so 1.5 stops at the end value and -1 at the start
    // value.
    EXPECT_EQ(GameExtensions::DoubleLerp(10, 20, 1.5f), 20);
    EXPECT_EQ(GameExtensions::DoubleLerp(10, 20, -1), 10);
    EXPECT_EQ(GameExtensions::DoubleLerp(10, 20, 0.25f), 12.5);
    // The second argument is itself a valid result: it is the largest index, not the number of
    // entries.
    EXPECT_EQ(GameExtensions::ValidateIndex(7, 5), 5);
    EXPECT_EQ(GameExtensions::ValidateIndex(-1, 5), 0);
    EXPECT_EQ(GameExtensions::ValidateIndex(3, 5), 3);
}

TEST(Helpers, ExcludeRandomAvoidsTheExcludedValue) {
    // A fixed seed makes the draws below the same on each run.
    eng::Random::SetSeed(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(GameExtensions::ExcludeRandom(2, 3, 1), 2);
        // The upper bound is exclusive, so this range holds only the excluded 0. The call must
        // still return, and it gives 0.
        EXPECT_EQ(GameExtensions::ExcludeRandom(0, 1, 0), 0);
    }
    // The island loader's use: start 2, ten islands, the island in use excluded.
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i) {
        int r = GameExtensions::ExcludeRandom(2, 10, 5);
        EXPECT_NE(r, 5);
        EXPECT_GE(r, 2);
        EXPECT_LT(r, 10);
        drawn.insert(r);
    }
    // From 2 to 9 there are eight values; without 5 the draws must have reached the other seven.
    EXPECT_EQ(drawn.size(), 7u);
}

}  // namespace
