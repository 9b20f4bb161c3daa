#pragma once
// The break-apart logic on a flower's model: the model's pieces are grouped in packs (pack 0
// breaks first); as the flower loses HP, pack k breaks once (k + 1) / n of the full HP is gone.
// Pieces knocked off by the keeper fly away as bodies and become collectable honey balls; pieces
// taken by a bee ride on that bee.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}
class Flower;

struct ShatteredPack {
    bool isActivated = false;
    std::vector<eng::Ref<eng::Object>> parts;
};

class ShatteredFlower : public eng::Component {
  public:
    static constexpr float kOutlineWidth = 3.6f;

    eng::Ref<Flower> flower;
    std::vector<ShatteredPack> shatteredPacks;
    std::vector<eng::Ref<eng::Object>> availablePart;
    std::vector<eng::Ref<eng::Object>> objectsToShatter;  // every piece of the model (designer)
    eng::Ref<eng::Object> centralObject;                  // centre for sorting (designer)
    float packShare = 1;

    // The pack that breaks at a health ratio r (HP / baseHP) with n packs, or -1 for none.
    static int PackIndexFor(double ratio, int packCount);

    void ActivateShatteredPack(int index, eng::Object* changer);
    eng::Object* GetRandomAvailablePart();
    // Design-time: one pack per piece, in list order.
    void GenerateShatteredPacks();
    // Design-time: farthest from the centre first (then generate, so outer pieces break first).
    void SortShatteredPacks();

    void Awake() override;

  private:
    void OnValueChanged(eng::Object* changer);
    void BreakOff(eng::Object& piece, eng::Object* changer);
};
