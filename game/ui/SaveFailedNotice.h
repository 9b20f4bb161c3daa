#pragma once
// Tells the player, once per run of failures, that progress is not being saved: a line across the
// top of the screen for a few seconds. The store raises saveFailed on the first failure after a
// good save and keeps retrying at every save moment; nothing here changes what is saved.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class SaveFailedNotice : public eng::Component {
  public:
    static constexpr float kShowSeconds = 8;
    eng::Ref<eng::Text> text;

    void Start() override;
    void Update() override;
    void Show(const std::string& reason);
    float secondsLeft() const { return left_; }

  private:
    float left_ = 0;
};
