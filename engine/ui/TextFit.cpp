#include "engine/ui/TextFit.h"

#include <algorithm>

namespace eng {

float FittedFontSize(const Text& t, float widestLineAtFontSize, float boxWidth) {
    if (t.minFontSize <= 0 || t.minFontSize >= t.fontSize) return t.fontSize;
    if (widestLineAtFontSize <= boxWidth || widestLineAtFontSize <= 0) return t.fontSize;
    // Advances grow in proportion to the size, so one division finds the fitting size.
    return std::max(t.minFontSize, t.fontSize * boxWidth / widestLineAtFontSize);
}

}  // namespace eng
