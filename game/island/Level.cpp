/*
 * Prepares a freshly placed island: the level manager first settles its materials through one of
 * the two material methods, then calls Init. usedMaterials is left holding what the island wears,
 * and the next replacement reads it to avoid those materials.
 */
#include "island/Level.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

void Level::Init() {
    // Integer division: island 5 gives level 2. It is set before the event, so a subscriber
    // already sees the new value.
    hireBeeLevel = Record().levelNumber / 2;
    if (Record().levelNumber % 2 == 0) updatePlayersBees.Invoke();
}

void Level::UpdateLevelMaterials(const std::vector<eng::MaterialPtr>& materials) {
    // An empty pool cannot recolour: the island keeps its own materials.
    if (materials.empty()) return InitUsedMaterials();
    std::vector<eng::MaterialPtr> set;
    for (auto& ref : polyShapes) {
        eng::MeshRenderer* r = ref.get();
        if (!r) continue;
        // The first live renderer fixes the number of slots, and the later ones share its set.
        // Each slot is drawn separately, so one material may fill two slots.
        if (set.empty()) {
            set = r->sharedMaterials();
            for (auto& m : set) m = materials[size_t(eng::Random::Range(0, int(materials.size())))];
        }
        r->SetSharedMaterials(set);
    }
    usedMaterials = set;
}

void Level::InitUsedMaterials() {
    // The last live renderer decides; with none alive the list stays as it was.
    for (auto& ref : polyShapes)
        if (ref) usedMaterials = ref->sharedMaterials();
}

eng::Object* Level::FindPlace(const std::string& name) const {
    eng::Transform* places = transform().Find("Places");
    eng::Transform* t = places ? places->Find(name) : nullptr;
    return t ? &t->object() : nullptr;
}
