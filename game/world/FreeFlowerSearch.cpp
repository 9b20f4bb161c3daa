/*
 * Walks the list from a remembered index, and from the top again once Flower::freedCount has
 * moved.
 */
#include "world/FreeFlowerSearch.h"

#include "world/Flower.h"

Flower* FreeFlowerSearch::Next(const std::vector<eng::Ref<Flower>>& list) {
    if (freed_ != Flower::freedCount()) {
        freed_ = Flower::freedCount();
        from_ = 0;
    }
    for (size_t i = from_; i < list.size(); ++i) {
        Flower* f = list[i].get();
        if (!f || !f->isAlive) continue;
        bool bonus = f->flowerType == FlowerType::Bonus;
        if (f->gatheringBee && !bonus) continue;
        // A bonus flower at 4 leaves from_ at 4 and is offered again; an ordinary one moves it to
        // 5.
        from_ = bonus ? i : i + 1;
        return f;
    }
    from_ = list.size();
    return nullptr;
}
