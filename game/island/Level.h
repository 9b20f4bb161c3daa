#pragma once
// One island: its base, its difficulty, the bee level hiring gives here, the renderers that a
// repeat or bonus island recolours and its own sea colours. The island in the world is a copy of
// a registered island template placed under the root's WorldDynamic.
//
// Stations and other placed things find their spots by name under the island's "Places" node
// (FindPlace): "BeeHive", "HoneyBagMarket", "SellMarket", "BoatsDock", "LevelChanger",
// "WildHive1".., "Chest1"..; a missing place gives null.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "world/WaterRenderer.h"

namespace eng {
class MeshRenderer;
class Object;
}  // namespace eng
class PlayerBase;

class Level : public eng::Component {
  public:
    // Raised by Init on an even island index: the game manager subscribes and updates the
    // keeper's bee roster (UpdatePlayersBees), so the island code does not reach into it.
    // Raised by Init on an even island; the game manager answers (UpdatePlayersBees).
    static inline eng::Event<> updatePlayersBees;

    eng::Ref<PlayerBase> playerBase;
    int difficult = 1;     // added to the record's totalDifficulty when the island is completed
    int hireBeeLevel = 0;  // set by Init: levelNumber / 2
    std::vector<eng::Ref<eng::MeshRenderer>> polyShapes;  // parts whose materials may be replaced
    std::vector<eng::MaterialPtr> usedMaterials;
    int indexInManager = 0;  // no code reads it
    WaterColorsPack waterColors;
    // The island's own sea surface (shaped to its shore); the level manager's sea component
    // recolours it. Null: the scene's sea renderer is kept.
    eng::Ref<eng::MeshRenderer> seaRenderer;

    void Init();
    // Gives every renderer of polyShapes one random material set drawn from `materials`.
    void UpdateLevelMaterials(const std::vector<eng::MaterialPtr>& materials);
    void InitUsedMaterials();

    eng::Object* FindPlace(const std::string& name) const;
};

// A bonus island: a Level with nothing added, listed apart in the level manager's bonusLevels.
class BonusLevel : public Level {};
