#pragma once
// What a hit on a flower feels like beyond its splash and the flower's own jolt: its parts flash
// white for a moment. Listens to Flower::valueChanged; only damage (a negative change) counts. The
// flash swaps the parts to one shared white material and back, so flashing flowers still draw in
// one batch. (The flower is not scaled: the pieces a hit breaks off turn into physics bodies while
// they are still its children, and a scale tween on the flower flung them off the island.)
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

namespace eng {
class MeshRenderer;
}
class Flower;

class FlowerHitFeedback : public eng::Component {
  public:
    static constexpr float kFlashSeconds = 0.08f;

    void Awake() override;
    void Update() override;
    void OnHit(Flower& flower);

  private:
    struct Flash {
        eng::Ref<eng::MeshRenderer> renderer;
        eng::MaterialPtr original;
        float left = 0;
    };
    std::vector<Flash> flashes_;
    eng::MaterialPtr white_;
};
