#pragma once
// The HUD box of the teleport button: its content shows once the keeper owns the artifact, at
// start after a restart or when it is picked.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

class TeleportBox : public eng::Component {
  public:
    eng::Ref<eng::Object> content;
    void ActivateTeleportButton();
    void Start() override;
};
