#pragma once
// Where bees look for a free flower in the keeper's list (nearestFlowers, his order of preference):
// the first flower that is alive and either unclaimed or a bonus flower (which any number of bees
// may share). A swarm asks every frame while the keeper stands; with more bees than flowers almost
// every ask finds nothing, so the search remembers how far down the list everything was taken or
// dead and starts there. It starts from the top again when the list is made anew (Restart) and
// whenever any flower may have become free (Flower::freedCount moved: a claim let go, a flower
// back to life), so it gives exactly what a walk of the whole list would give.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

class Flower;

class FreeFlowerSearch {
  public:
    // The first free flower of `list`, or null. The caller claims a flower it gets (sets its
    // gatheringBee), so an ordinary one is passed over by the next search; a bonus flower stays
    // first in line.
    Flower* Next(const std::vector<eng::Ref<Flower>>& list);
    // The list was made anew.
    void Restart() { from_ = 0; }

  private:
    size_t from_ = 0;       // entries before this were taken or dead at freed_
    uint64_t freed_ = 0;    // Flower::freedCount() when from_ was set
};
