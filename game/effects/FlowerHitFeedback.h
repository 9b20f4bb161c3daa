#pragma once
// What a hit on a flower feels like beyond its splash: the flower squashes (flattens and widens,
// then springs back) and its parts flash white for a moment. Listens to Flower::valueChanged;
// only damage (a negative change) counts. The flash swaps the parts to one shared white material
// and back, so flashing flowers still draw in one batch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace eng {
class MeshRenderer;
}
class Flower;

class FlowerHitFeedback : public eng::Component {
  public:
    static constexpr float kSquashSeconds = 0.07f;  // each way
    static constexpr float kFlashSeconds = 0.08f;
    static inline const eng::vec3 kSquash{1.12f, 0.82f, 1.12f};

    void Awake() override;
    void Update() override;
    void OnHit(Flower& flower);

  private:
    struct Squash {
        eng::Ref<Flower> flower;
        eng::Tweener tween;
        eng::vec3 restScale{1.0f};
    };
    struct Flash {
        eng::Ref<eng::MeshRenderer> renderer;
        eng::MaterialPtr original;
        float left = 0;
    };
    std::vector<Squash> squashes_;
    std::vector<Flash> flashes_;
    eng::MaterialPtr white_;
};
