#pragma once
// Removes a scene object that belongs to a claimed chest (the ground mark that shows where a chest
// waits): at start its object is destroyed when the record's chestIDs hold ID. Claim adds ID to
// them; the designer binds it to a control or an animation (the chest content binds it to the
// chest's `activated`). ID -1 is never removed.
#include "engine/core/Component.h"

class ChestRemover : public eng::Component {
  public:
    int ID = -1;

    void Start() override;
    void Claim();
};
