#pragma once
// What must stand out in a crowded picture: the keeper, with a light outline around his
// silhouette so that he is found among a swarm of his bees, and the bonus flowers, with a golden
// glow so that they read as the prize they are. Presentation only: it adds outlines
// (eng::Outline) to what the simulation made and changes nothing else. On the HUD's root; it
// looks for new bonus flowers every kLookSeconds (islands change behind a fade).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class StandOut : public eng::Component {
  public:
    static constexpr float kLookSeconds = 1.0f;
    static inline const eng::vec4 kKeeperColor{1.0f, 1.0f, 0.96f, 0.85f};
    static constexpr float kKeeperWidth = 2.6f;
    static inline const eng::vec4 kBonusColor{1.0f, 0.82f, 0.2f, 0.7f};
    static constexpr float kBonusWidth = 4.0f;

    void Update() override;

  private:
    float due_ = 0;
};
