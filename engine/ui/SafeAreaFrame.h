#pragma once
// An element that covers the safe area (SafeArea.h) of its screen canvas: put it right under the
// canvas and lay the interface out inside it, and nothing lands in the banner strip. It follows
// the screen as the screen changes size.
#include "engine/core/Component.h"

namespace eng {

class SafeAreaFrame : public Component {
  public:
    void Apply();  // follows the screen now (LateUpdate does it every frame)
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace eng
