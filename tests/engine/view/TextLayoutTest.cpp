/*
 * Checks UTF-8 decoding and line breaking with made-up character widths, so that each expected
 * break can be worked out by hand without a font. Lines decodes a text, has BreakLines split it
 * and turns the resulting ranges back into strings to compare.
 */
#include <gtest/gtest.h>

#include "engine/view/TextLayout.h"

using namespace eng::view;

namespace {
// Every character is 10 wide, wide (CJK) ones 20.
float Advance(uint32_t cp) {
    return cp >= 0x2E80 ? 20.0f : 10.0f;
}

std::vector<std::string> Lines(const std::string& text, float width, bool wrap = true) {
    auto cps = DecodeUtf8(text);
    std::vector<std::string> out;
    for (const TextLine& l : BreakLines(cps, width, wrap, Advance)) {
        std::string s;
        // A line is a half-open range of code points, not of bytes.
        for (size_t i = l.begin; i < l.end; ++i) {
            uint32_t c = cps[i];
            if (c < 0x80) {
                s += char(c);
            } else {  // re-encode (3-byte range is all these tests use)
                // For example 0x5C9B becomes E5 B2 9B.
                s += char(0xE0 | (c >> 12));
                s += char(0x80 | ((c >> 6) & 0x3F));
                s += char(0x80 | (c & 0x3F));
            }
        }
        out.push_back(s);
    }
    return out;
}
}  // namespace

TEST(TextLayout, Utf8DecodesChineseAndReplacesBrokenSequences) {
    EXPECT_EQ(DecodeUtf8("奖励岛"), (std::vector<uint32_t>{0x5956, 0x52B1, 0x5C9B}));
    // E5 announces three bytes but only two are there, and both become a replacement character of
    // their own.
    EXPECT_EQ(DecodeUtf8("a\xE5\xB2"), (std::vector<uint32_t>{'a', 0xFFFD, 0xFFFD})) << "cut-off sequence";
    EXPECT_EQ(DecodeUtf8("\xFFz"), (std::vector<uint32_t>{0xFFFD, 'z'}));
    EXPECT_TRUE(DecodeUtf8("").empty());
}

// A line may fill the width exactly: "hire bee" measures 80 and stays whole at 80. The space at a
// break belongs to neither line. "Gold奖励" would reach 60 after its first wide character, so at 50
// it breaks before it. An empty text still gives one empty line.
TEST(TextLayout, BreaksAtSpacesBeforeWideCharactersAndInsideLongWords) {
    struct Case {
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"hire bee", 100, true, {"hire bee"}},
        {"hire bee now", 80, true, {"hire bee", "now"}},
        {"hire bee", 50, true, {"hire", "bee"}},
        {"abcdefgh", 50, true, {"abcde", "fgh"}},
        {"岛屿 3", 45, true, {"岛屿", "3"}},
        {"奖励岛奖励岛", 60, true, {"奖励岛", "奖励岛"}},
        {"Gold奖励", 50, true, {"Gold", "奖励"}},
        {"two\nlines", 500, true, {"two", "lines"}},
        {"no wrap at all", 20, false, {"no wrap at all"}},
        {"", 100, true, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width, c.wrap), c.lines) << c.text << " at " << c.width;
}

TEST(TextLayout, LineWidthsAreTheSumOfTheirAdvances) {
    auto cps = DecodeUtf8("ab 奖");
    auto lines = BreakLines(cps, 1000, true, Advance);
    ASSERT_EQ(lines.size(), 1u);
    // 10 + 10 + 10 + 20: the space inside the line counts too.
    EXPECT_FLOAT_EQ(lines[0].width, 50.0f);
}
