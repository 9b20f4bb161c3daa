#pragma once
// Creates and replaces the current island. Islands are registered templates named in `levels`
// (regular, in order) and `bonusLevels`; the designed list is played first, then random repeats
// of the templates from index 2 on, recoloured from the material pool with materials the island
// just left did not use. A bonus island may replace a regular one from the fifth island on.
#include <string>
#include <vector>

#include "balance/IslandInPlay.h"
#include "core/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "island/Level.h"
#include "world/IslandInWorld.h"
#include "world/WaterRenderer.h"

// It is the rules' and the flowers' source of the island in play (IslandInPlay.h,
// IslandInWorld.h) while it exists.
class LevelManager : public Singleton<LevelManager>, public IslandInPlay, public IslandInWorld {
  public:
    eng::Ref<WaterRenderer> waterRenderer;
    std::vector<WaterColorsPack> waterColorsPacks;  // 0: default for regular islands, 1: for bonus islands
    std::vector<std::string> levels;                // regular island templates in order, by registered name
    std::vector<std::string> bonusLevels;           // bonus island templates
    std::vector<eng::MaterialPtr> levelsMaterials;  // the recolouring pool
    eng::Ref<Level> currentLevel;
    std::vector<eng::MaterialPtr> availableMaterials;
    int currentLevelIndex = -1;
    float bonusLevelProbability = 1.25f;

    void Awake() override;
    void OnDestroy() override;
    int HireBeeLevel() const override;
    int Difficulty() const override;
    eng::Transform* IslandNode() const override;
    // The last of the island's materials (its colour scheme's leaves).
    eng::MaterialPtr LeafMaterial() const override;

    void Initialize() override {}
    void AfterInit() override { FirstLoadLevel(); }

    void FirstLoadLevel();
    void LoadLevel();
    void LoadLevel(int index);
    void LoadSpecificLevelIndex(int index, int specificLevelIndex);
    void LoadBonusLevel();
    void RollBonusLevel();

  private:
    void ReplaceLevel(const std::string& templateName, bool recolour);
    void ApplySeaColours(bool bonus);
};
