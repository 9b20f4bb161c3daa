#pragma once
// Line breaking of interface texts, apart from any font so that it can be tested on its own.
// Hard breaks at '\n'; with wrapping, a line that would pass the width breaks at its last space
// (the space is dropped) or right before a wide (CJK) character; a single word longer than the
// width breaks where it overflows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng::view {

struct TextLine {
    size_t begin = 0, end = 0;  // code point range [begin, end)
    float width = 0;            // sum of advances in the range
};

std::vector<TextLine> BreakLines(const std::vector<uint32_t>& codepoints, float maxWidth, bool wrap,
                                 const std::function<float(uint32_t)>& advance);

// UTF-8 to code points; a broken sequence reads as one U+FFFD and decoding goes on.
std::vector<uint32_t> DecodeUtf8(const std::string& s);

}  // namespace eng::view
