#pragma once
// An island arrives with a moment: when the island changes, once the screen has come back from
// the fade, a banner with its name drops in and goes again; a bonus island gets a golden
// "Bonus island!" banner and a burst of confetti. The island the game starts on gets none. Reads
// the record every frame, as the HUD does.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class RectTransform;
}  // namespace eng

class IslandArrival : public eng::Component {
  public:
    static constexpr float kDelay = 1.1f;        // after the record moves on: the fade in and most of out
    static constexpr float kShowSeconds = 3.0f;  // the banner's stay
    static constexpr int kConfetti = 48;
    eng::Ref<eng::RectTransform> layer;  // the element the banner and confetti live in

    void Start() override;
    void Update() override;
    void Celebrate(bool bonus);
    eng::Object* banner() const { return banner_.get(); }

  private:
    void Confetti();
    int level_ = -1;
    bool bonus_ = false;
    float wait_ = -1;
    eng::Ref<eng::Object> banner_;
};
