#pragma once
// The sell market's small sign per honey grade: a swatch in the grade's colour and a count.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class SelledInfo : public eng::Component {
  public:
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Text> sellCountText;
    int32_t currencyLevel = 0;

    void Init(int32_t level);
    void SetText(const std::string& text);
};
