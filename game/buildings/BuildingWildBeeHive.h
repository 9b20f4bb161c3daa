#pragma once
// A one-time merge station on an island: it asks for `requirementBeesCount` Common bees of the
// island's hire level and, when the player has them, offers its merge button. Pressing it uses the
// hive up and raises `clicked`; the game manager removes the bees, makes one bee of the next level
// at `beeSpawnPoint`, raises the offline income factor and records `mergeID`, so the hive stays
// used on this island. Each start shows a random model of the catalogue at a random heading.
#include <cstdint>

#include "buildings/Building.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Image;
class Object;
}  // namespace eng

enum class WildHiveState : int32_t { Available = 0, Used = 1 };

class BuildingWildBeeHive : public Building {
public:
    // Raised by Merge when the keeper has the bees; the game manager answers (the merge).
    static inline eng::Event<BuildingWildBeeHive&> clicked;

    eng::Ref<eng::Object> content;        // parent of the model
    eng::Ref<eng::Object> buildingModel;  // the current model instance
    eng::Ref<eng::Button> mergeButton;
    eng::Ref<eng::Object> beeSpawnPoint;
    int32_t mergeID = 0;
    int32_t resultLevel = 1;
    int32_t requirementLevel = 0;
    int32_t requirementBeesCount = 3;
    eng::Ref<eng::Image> requirementImage, resultImage;

    WildHiveState state() const { return state_; }
    void SetRandomBuildingModel();
    void CheckAvailability();
    void Merge();

    void Start() override;

private:
    void MarkUsed();
    WildHiveState state_ = WildHiveState::Available;
};
