#pragma once
// Wild life of an island: a wild bee hive (the "WildBeeHive" station) at every wild hive place
// ("WildHive1", "WildHive2", ...) with merge id = its number, and one wild bee hovering beside
// each, Rare or Epic by turns, with tame id 10 x number + 1, so a tamed bee stays gone when the
// island is built again. WildLifePlacer (in the game scene) puts them on every new island.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Level;

void RegisterWildHiveStation();
void PlaceWildLife(Level& level);

class WildLifePlacer : public eng::Component {
public:
    void Update() override;

private:
    eng::Ref<Level> placedOn_;
};
