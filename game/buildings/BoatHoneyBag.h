#pragma once
// One honey container on a boat's deck. The boat sets the share of its load each frame; the
// honey surface eases towards it at most one whole container per second, shows empty below 1 %,
// and takes the colour of the keeper's bag (the honey look is the bag's, see HoneyBag).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {
class Object;
}

class BoatHoneyBag : public eng::Component {
  public:
    float capacity = 1;                  // divisor of the fill share
    double currentCurrenciesAmount = 0;  // the boat's load share, set by the boat
    double absoluteFillAmount = 0;       // the fill aimed at
    double currentFillAmount = 0;        // the fill shown
    eng::Ref<eng::Object> honey;         // the honey surface; its own material is taken at start
    eng::MaterialPtr material;

    // The bag's colour texture ("RainbowTexture") and its foam colour; a bag that never held
    // honey has none, and the container keeps its look.
    void SetTexture(const eng::TexturePtr& texture);

    void Awake() override;
    void Update() override;

  private:
    float fillSpan_ = 3.7f;  // shader value of an empty container
};
