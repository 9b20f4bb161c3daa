#pragma once
// The designer's flower brush. It sits on an island and plants, thins and erases patches of
// flowers while the island is being edited (the island editor runs its commands); at play time it
// does nothing, and the flowers it planted behave like any other. It knows the flowers it planted
// (generatedFlowers, kept across saves by the island file's "brush" mark) and no command touches a
// flower that is not among them, so hand-placed flowers stay as the designer put them.
//
// The brush is a disc of `radius` around the generator's position. Each planted flower is a copy
// of `flowerTemplate` given `flowerTier` and `customFlowerIndexForModel`, which with the record's
// totalDifficulty choose its strength, reward, model and honey grade at play time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
}
class Flower;

class FlowersGenerator : public eng::Component {
  public:
    eng::Ref<eng::Object> parent;  // where planted flowers are put
    std::string flowerTemplate = "Flower";
    int32_t flowerTier = 0;
    int32_t customFlowerIndexForModel = -1;
    int32_t amount = 50;         // flowers planted per GenerateFlowers
    float radius = 3;            // metres around the generator's position
    float destroyDistance = 1;   // flowers closer to each other than this are thinned out
    std::vector<eng::Ref<Flower>> generatedFlowers;
    std::vector<eng::Ref<Flower>> collidedFlowers;  // working list: planted flowers inside the brush
    bool isErasing = true;       // true: a run erases the brush area; false: it plants
    bool isExecuting = false;    // cleared at creation and start; nothing else uses it

    // Erases the planted flowers inside the brush, or plants `amount` in it; then thins the brush
    // area either way.
    void GenerateFlowers();
    // Thins collidedFlowers; ClearAll thins every planted flower.
    void ClearFlowers();
    void ClearAll();
    void DestroyAllFlower();
    // Plants a fresh copy with the present settings where each planted flower stands, in place of it.
    void UpdateAllFlower();
    // Forgets the flower and destroys it at once, so the rest of the same command no longer sees it.
    void DestroyFlower(Flower& flower);

    void Awake() override { isExecuting = false; }
    void Start() override { isExecuting = false; }

  private:
    Flower* Plant(eng::vec3 at);
    void CollectInsideBrush();
    void Thin(const std::vector<eng::Ref<Flower>>& flowers);
};
