/*
 * Carries out the brush commands on generatedFlowers, the list that Plant appends to and
 * DestroyFlower erases from. A run gathers the planted flowers inside the disc, erases them or
 * plants new ones, then gathers again and thins the result. Thin keeps live flowers and their
 * positions side by side, so an index from ThinningRemovals names the flower to destroy.
 */
#include "world/FlowersGenerator.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "world/Flower.h"
#include "world/FlowerBrush.h"

void FlowersGenerator::GenerateFlowers() {
    CollectInsideBrush();
    if (isErasing) {
        for (auto& ref : std::vector<eng::Ref<Flower>>(collidedFlowers))
            if (Flower* f = ref.get()) DestroyFlower(*f);
    } else {
        eng::vec3 centre = transform().position();
        // The first failed copy ends the planting; flowers already planted stay.
        for (int i = 0; i < amount; ++i)
            if (!Plant(flower_brush::PlantPoint(centre, radius, eng::Random::insideUnitCircle()))) break;
    }
    // Gathered anew, because the step above has destroyed or added flowers and the thinning reads
    // this list.
    CollectInsideBrush();
    ClearFlowers();
}

Flower* FlowersGenerator::Plant(eng::vec3 at) {
    eng::Object* holder = parent.get();
    eng::Object* o = eng::Instantiate(flowerTemplate, at, eng::Identity(), holder ? &holder->transform : nullptr);
    Flower* f = o ? o->GetComponent<Flower>() : nullptr;
    if (!f) {
        // A copy without a Flower component is removed again, so a wrong template leaves no stray
        // object behind.
        if (o) eng::DestroyImmediate(*o);
        return nullptr;
    }
    f->tier = flowerTier;
    f->customIndexForModel = customFlowerIndexForModel;
    generatedFlowers.push_back(f);
    return f;
}

void FlowersGenerator::CollectInsideBrush() {
    collidedFlowers.clear();
    eng::vec3 centre = transform().position();
    for (auto& ref : generatedFlowers)
        if (Flower* f = ref.get(); f && flower_brush::Inside(centre, radius, f->transform().position()))
            collidedFlowers.push_back(f);
}

void FlowersGenerator::Thin(const std::vector<eng::Ref<Flower>>& flowers) {
    std::vector<Flower*> live;
    std::vector<eng::vec3> points;
    for (auto& ref : flowers)
        if (Flower* f = ref.get()) {
            live.push_back(f);
            points.push_back(f->transform().position());
        }
    for (size_t i : flower_brush::ThinningRemovals(points, destroyDistance)) DestroyFlower(*live[i]);
}

void FlowersGenerator::ClearFlowers() {
    Thin(std::vector<eng::Ref<Flower>>(collidedFlowers));
}

void FlowersGenerator::ClearAll() {
    Thin(std::vector<eng::Ref<Flower>>(generatedFlowers));
}

void FlowersGenerator::DestroyFlower(Flower& flower) {
    std::erase(generatedFlowers, eng::Ref<Flower>(&flower));
    eng::DestroyImmediate(flower.object());
}

void FlowersGenerator::DestroyAllFlower() {
    // Walks a copy, since DestroyFlower erases from generatedFlowers and would invalidate the
    // loop's iterators.
    for (auto& ref : std::vector<eng::Ref<Flower>>(generatedFlowers))
        if (Flower* f = ref.get()) DestroyFlower(*f);
    collidedFlowers.clear();
}

void FlowersGenerator::UpdateAllFlower() {
    // The copy also keeps the replacements, which Plant appends to generatedFlowers, out of this
    // loop.
    for (auto& ref : std::vector<eng::Ref<Flower>>(generatedFlowers)) {
        Flower* old = ref.get();
        if (!old) continue;
        // Where the old one stands, not where it was planted: the flower sinks a little at start.
        if (!Plant(old->transform().position())) return;
        // The old flower goes only once its replacement exists, so a failing template leaves it
        // standing.
        DestroyFlower(*old);
    }
    collidedFlowers.clear();
}
