#pragma once
// What the rules read of the island being played: its hire level (hire prices grow with it) and
// its difficulty (the island change's price past the designed table). The rules sit below the
// islands, so the level manager registers itself as the source; with none both read 0, as for a
// world with no island placed.
#include "core/Registered.h"

class IslandInPlay : public Registered<IslandInPlay> {
  public:
    virtual ~IslandInPlay() = default;
    virtual int HireBeeLevel() const = 0;
    virtual int Difficulty() const = 0;
};
