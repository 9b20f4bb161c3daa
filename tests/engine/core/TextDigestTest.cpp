// The number text and the MD5 digest that every build computes with the same code (the WebAssembly
// build runs this file too, under node).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

#include "engine/core/FloatText.h"
#include "engine/core/Md5.h"

namespace {

// The texts are computed while the table is built, so the loop at the end only compares strings
// and prints the row's reason on a mismatch.
TEST(FloatText, KnownForms) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* why;
        std::string got, want;
    } cases[] = {
        {"shortest picks the digits that read back", eng::ShortestText(0.1), "0.1"},
        {"shortest fixed when not longer", eng::ShortestText(123456.0), "123456"},
        {"shortest scientific when shorter", eng::ShortestText(1e20), "1e+20"},
        {"shortest of the largest double", eng::ShortestText(1.7976931348623157e308), "1.7976931348623157e+308"},
        {"shortest small value", eng::ShortestText(0.001), "0.001"},
        {"shortest small value, scientific being shorter", eng::ShortestText(0.0001), "1e-04"},
        {"shortest tiny value", eng::ShortestText(5e-324), "5e-324"},
        {"negative zero keeps its sign", eng::ShortestText(-0.0), "-0"},
        {"float digits, not the double's", eng::ShortestText(0.1f), "0.1"},
        {"non-finite", eng::ShortestText(inf) + eng::ShortestText(-inf) + eng::ShortestText(std::nan("")), "inf-infnan"},
        {"fixed rounds the exact binary value: 2.675 is below the tie", eng::FixedText(2.675, 2), "2.67"},
        {"fixed exact tie goes to even", eng::FixedText(0.125, 2), "0.12"},
        {"fixed exact tie goes to even (up)", eng::FixedText(0.375, 2), "0.38"},
        {"fixed pads decimals", eng::FixedText(2.5, 2), "2.50"},
        {"fixed of a huge value is exact", eng::FixedText(1e23, 0), "99999999999999991611392"},
        {"scientific two decimals", eng::ScientificText(1234567.0, 2), "1.23e+06"},
        {"scientific three-digit exponent", eng::ScientificText(1e300, 2), "1.00e+300"},
    };
    // EXPECT rather than ASSERT, so one wrong form does not hide the rows after it.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

// ParseDouble answers with its return value and writes the number through its second argument. The
// accepted texts are read by ASSERT, because comparing v after a refusal would say nothing.
TEST(FloatText, ParseTakesWholeDecimalNumbersOnly) {
    double v = 0;
    ASSERT_TRUE(eng::ParseDouble("1e15", v));
    EXPECT_EQ(v, 1e15);
    ASSERT_TRUE(eng::ParseDouble("-2.5", v));
    EXPECT_EQ(v, -2.5);
    // Refused here are spaces on either side, a plus sign, hexadecimal, the words for non-finite
    // values, an exponent without digits, and 1e400, which lies above the largest double of about
    // 1.8e308.
    for (const char* bad : {"", " 1", "1 ", "+1", "0x10", "inf", "nan", "1e", "abc", "1e400"}) {
        // Set again for each text, to a number none of them could give, so a write during a
        // refusal shows.
        v = 7;
        EXPECT_FALSE(eng::ParseDouble(bad, v)) << "'" << bad << "'";
        EXPECT_EQ(v, 7) << "a refused text leaves the value alone: '" << bad << "'";
    }
}

#if defined(__cpp_lib_to_chars)
// Where the standard library has floating-point to_chars, the shared code must give its text for
// values of every magnitude, both shortest and with a precision.
TEST(FloatText, MatchesToCharsWhereTheLibraryHasIt) {
    // A fixed seed gives the same raw sequence in each run, so a failure can be repeated.
    std::mt19937_64 rng(7);
    // Takes a value alone (shortest text) or with a format and a precision. to_chars writes no
    // terminating zero, so the string is built from the range that ends at r.ptr.
    auto text = [](auto... args) {
        char buf[512];
        auto r = std::to_chars(buf, buf + sizeof buf, args...);
        return std::string(buf, r.ptr);
    };
    for (int i = 0; i < 20000; ++i) {
        // Random bits instead of random numbers: the exponent field is then spread evenly, so tiny
        // and huge doubles come up as often as ordinary ones.
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // An exponent field of all ones means infinity or nan. That is one pattern in 2048, so
        // about ten of the 20000 rounds end here.
        if (!std::isfinite(d)) continue;
        // Up to 999.999 times a power of two from 2^-30 to 2^29, which stays well inside the range
        // of float.
        float f = float(std::ldexp(double(rng() % 1000000) / 1000.0, int(rng() % 60) - 30));
        ASSERT_EQ(eng::ShortestText(d), text(d)) << bits;
        ASSERT_EQ(eng::ShortestText(f), text(f)) << f;
        // A whole number times 2^-20 to 2^19. The negative powers produce exact ties at two
        // decimals, such as 1 * 2^-3 = 0.125, where the rounding rule decides the last digit.
        double money = std::ldexp(double(rng() % 100000000), int(rng() % 40) - 20);
        ASSERT_EQ(eng::FixedText(money, 2), text(money, std::chars_format::fixed, 2)) << money;
        ASSERT_EQ(eng::ScientificText(d, 2), text(d, std::chars_format::scientific, 2)) << bits;
    }
}
#endif

TEST(Md5, KnownVectorsAcrossBlockBoundaries) {
    // RFC 1321's suite: the 62- and 80-byte texts need a second padding block and a second block.
    struct Case {
        const char* text;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The text is printed in quotes so that a failure of the empty one can be recognised.
    for (const Case& c : cases) EXPECT_EQ(eng::Md5Hex(c.text), c.hex) << "'" << c.text << "'";
    // 55 and 56 bytes: the last length that fits one padding block, and the first that does not.
    EXPECT_EQ(eng::Md5Hex(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
    // Padding adds at least one marker byte and eight length bytes: 55 + 9 = 64 fills one block
    // exactly, while 56 + 9 = 65 spills into another.
    EXPECT_EQ(eng::Md5Hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
    // The text fills a whole block, so the padding makes up a second block by itself.
    EXPECT_EQ(eng::Md5Hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
}

}  // namespace
