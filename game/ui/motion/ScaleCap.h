#pragma once
// Keeps what a growing parent carries from growing past a size: the object shrinks itself by as
// much as its parent has grown beyond `maxScale` (uniform scales), so its look stops at
// `maxScale` times its designed size while the parent's own scale follows its rule.
#include "engine/core/Component.h"

class ScaleCap : public eng::Component {
  public:
    float maxScale = 1.5f;
    void LateUpdate() override;
};
