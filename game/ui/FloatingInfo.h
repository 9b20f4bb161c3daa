#pragma once
// A reward text that rises 6 units and fades out over its lifetime, then destroys itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class FloatingInfo : public eng::Component {
  public:
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::Image> icon;
    float lifetime = 2.5f;

    // Sets the text; shows the icon by its picture name, or hides the icon when it is empty.
    void Show(const std::string& text, const std::string& iconName);
    // Show, then StartMove.
    void Init(const std::string& text, const std::string& iconName);
    void StartMove();
};
