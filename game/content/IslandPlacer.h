#pragma once
// Puts things on whichever island is current, once per island object: `place` runs in the first
// frame the level manager holds a new island (start-up, island change, developer reset), since
// what it places belongs to that island and leaves with it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Level;

namespace content {

class IslandPlacer : public eng::Component {
  public:
    void (*place)(Level&) = nullptr;
    void Update() override;

  private:
    eng::Ref<Level> placedOn_;
};

}  // namespace content
