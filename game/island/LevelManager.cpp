/*
 * Picks which island template to play, swaps it into the world and answers questions about the
 * island in play. The load methods only choose an index and whether to recolour; ReplaceLevel does
 * the destroying, building and set-up for them all. FirstLoadLevel and the LoadLevel without
 * arguments read the choice from the record and then colour the sea, which has to come last
 * because it looks at the new currentLevel. The queries go through currentLevel too, and give 0 or
 * null while there is no island.
 */
#include "island/LevelManager.h"

#include <algorithm>

#include "balance/GameExtensions.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "island/WorldDynamicNode.h"

void LevelManager::Awake() {
    IslandInPlay::Register(this);
    IslandInWorld::Register(this);
}

void LevelManager::OnDestroy() {
    IslandInPlay::Unregister(this);
    IslandInWorld::Unregister(this);
}

int LevelManager::HireBeeLevel() const {
    Level* level = currentLevel.get();
    return level ? level->hireBeeLevel : 0;
}

int LevelManager::Difficulty() const {
    Level* level = currentLevel.get();
    return level ? level->difficult : 0;
}

eng::Transform* LevelManager::IslandNode() const {
    Level* level = currentLevel.get();
    return level ? &level->transform() : nullptr;
}

eng::MaterialPtr LevelManager::LeafMaterial() const {
    Level* level = currentLevel.get();
    return level && !level->usedMaterials.empty() ? level->usedMaterials.back() : nullptr;
}

void LevelManager::ReplaceLevel(const std::string& templateName, bool recolour) {
    // The pool is rebuilt from the full list on each replacement, then loses the old island's
    // materials and any duplicates. With a pool A, B, B, C and an old island wearing A, it becomes
    // B, C.
    availableMaterials = levelsMaterials;
    if (Level* old = currentLevel.get()) {
        std::vector<eng::MaterialPtr> left;
        for (auto& m : availableMaterials)
            if (std::find(old->usedMaterials.begin(), old->usedMaterials.end(), m) ==
                    old->usedMaterials.end() &&
                std::find(left.begin(), left.end(), m) == left.end())
                left.push_back(m);
        availableMaterials = left;
        // The old island's usedMaterials were needed just above, so it is destroyed only now, and
        // before its successor is built so that the two never stand in the world together.
        eng::DestroyImmediate(old->object());
    }
    // If the template below cannot be used, the manager is left with no island rather than the
    // destroyed one.
    currentLevel = nullptr;
    eng::Object* made =
        eng::Instantiate(templateName, eng::vec3(0.0f), eng::Identity(), WorldDynamicNode::Parent());
    Level* level = made ? made->GetComponent<Level>() : nullptr;
    if (!level) {
        eng::Log::Error("island template without a Level: " + templateName);
        if (made) eng::DestroyImmediate(*made);
        return;
    }
    // Set before Init, which raises updatePlayersBees: a subscriber that asks for HireBeeLevel
    // then gets the new island's value.
    currentLevel = level;
    if (recolour)
        level->UpdateLevelMaterials(availableMaterials);
    else
        level->InitUsedMaterials();
    level->Init();
}

void LevelManager::LoadLevel(int index) {
    int count = int(levels.size());
    if (count == 0) {
        eng::Log::Error("no island templates");
        return;
    }
    // Inside the designed list the island keeps its own materials. With 10 templates, index 9
    // loads the last one and index 10 goes on to the random draw.
    if (index >= 0 && index < count) {
        currentLevelIndex = index;
        ReplaceLevel(levels[size_t(index)], false);
        return;
    }
    // Islands 0 and 1 are never repeated; the island in use is not drawn twice in a row.
    int drawn = std::clamp(GameExtensions::ExcludeRandom(2, count, currentLevelIndex), 0, count - 1);
    currentLevelIndex = drawn;
    // Kept in the record so that FirstLoadLevel can rebuild the same repeat instead of drawing
    // another; 0 there means no repeat was drawn.
    Record().randomLevelIndex = drawn;
    ReplaceLevel(levels[size_t(drawn)], true);
}

void LevelManager::LoadSpecificLevelIndex(int index, int specificLevelIndex) {
    int count = int(levels.size());
    if (count == 0) return;
    // With 10 templates, index 12 and specific index 4 load template 4 recoloured, while index 3
    // loads template 3 as designed and ignores the specific index.
    bool past = index >= count;
    currentLevelIndex = std::clamp(past ? specificLevelIndex : index, 0, count - 1);
    ReplaceLevel(levels[size_t(currentLevelIndex)], past);
}

void LevelManager::LoadBonusLevel() {
    if (bonusLevels.empty()) {
        eng::Log::Error("no bonus island templates");
        return;
    }
    // Here currentLevelIndex counts in bonusLevels, not in levels.
    currentLevelIndex = eng::Random::Range(0, int(bonusLevels.size()));
    ReplaceLevel(bonusLevels[size_t(currentLevelIndex)], true);
}

void LevelManager::ApplySeaColours(bool bonus) {
    const std::vector<eng::vec4>* colors = nullptr;
    // The island's own pack wins if it has at least three colours; otherwise the default pack for
    // its kind is used. Without that pack the sea keeps its colours.
    if (Level* level = currentLevel.get(); level && level->waterColors.colors.size() >= 3)
        colors = &level->waterColors.colors;
    else if (waterColorsPacks.size() > (bonus ? 1u : 0u))
        colors = &waterColorsPacks[bonus ? 1 : 0].colors;
    WaterRenderer* sea = waterRenderer.get();
    if (!sea) return;
    // The renderer is swapped before the colours are set, so that they land on the island's own
    // surface.
    if (Level* level = currentLevel.get(); level && level->seaRenderer)
        sea->meshRenderer = level->seaRenderer;
    if (colors) sea->SetWaterColor(*colors);
}

void LevelManager::FirstLoadLevel() {
    PlayerDataManager& rec = Record();
    if (rec.isBonusLevel) {
        LoadBonusLevel();
    } else if (rec.randomLevelIndex != 0) {
        LoadSpecificLevelIndex(rec.levelNumber, rec.randomLevelIndex);
    } else {
        LoadLevel(rec.levelNumber);
    }
    ApplySeaColours(rec.isBonusLevel);
}

void LevelManager::LoadLevel() {
    PlayerDataManager& rec = Record();
    if (rec.isBonusLevel)
        LoadBonusLevel();
    else
        LoadLevel(rec.levelNumber);
    ApplySeaColours(rec.isBonusLevel);
}

void LevelManager::RollBonusLevel() {
    // Island numbers start at 0, so 4 is the fifth island. Below it the flag is left as it is, not
    // cleared.
    if (Record().levelNumber < 4) return;
    if (eng::Random::value() <= bonusLevelProbability) Record().isBonusLevel = true;
}
