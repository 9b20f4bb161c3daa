/*
 * Takes the hive one way, from Available to Used. Start reads the levels from the island, restores
 * the used state from the player's record and fills the panel; afterwards each beesChanged event
 * re-evaluates the merge button. Merge itself only uses up the hive and raises `clicked`, leaving
 * the exchange of bees to the listener.
 */
#include "buildings/BuildingWildBeeHive.h"

#include <string>

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "island/LevelManager.h"

void BuildingWildBeeHive::Start() {
    Building::Start();
    if (eng::Button* b = mergeButton.get()) b->onClick.Add(*this, [this] { Merge(); });
    Level* island = LevelManager::Instance().currentLevel.get();
    // Without a current level the hive asks for level 0 and yields level 1.
    int hire = island ? island->hireBeeLevel : 0;
    requirementLevel = hire;
    resultLevel = hire + 1;
    // Has to follow Building::Start, which finds the canvas that MarkUsed disables.
    if (Record().FindMergeID(mergeID)) MarkUsed();
    auto& catalogue = DataManager::Instance();
    if (eng::Image* i = requirementImage.get()) {
        i->color = catalogue.GetBeeLevelDataByLevel(requirementLevel, BeeRarity::Common).color;
        // The panel shows the count the hive asks for, whatever the station's template says.
        if (eng::Text* count = i->object().GetComponentInChildren<eng::Text>())
            count->text = std::to_string(requirementBeesCount);
    }
    if (eng::Image* i = resultImage.get())
        i->color = catalogue.GetBeeLevelDataByLevel(resultLevel, BeeRarity::Common).color;
    PlayerDataManager::beesChanged.Add(*this, [this] { CheckAvailability(); });
    // The event reports later changes only, so the button's first state is set here.
    CheckAvailability();
    SetRandomBuildingModel();
}

void BuildingWildBeeHive::CheckAvailability() {
    eng::Button* b = mergeButton.get();
    if (!b) return;
    b->interactable = state_ == WildHiveState::Available &&
                      Record().GetBeesCountByRarityAndLevel(BeeRarity::Common, requirementLevel) >= requirementBeesCount;
}

void BuildingWildBeeHive::SetRandomBuildingModel() {
    if (eng::Object* m = buildingModel.get()) eng::DestroyImmediate(*m);
    // Turned before the model is placed, because the new model copies the rotation of `at`, which
    // is the hive itself when `content` is unset.
    transform().localRotation = eng::Euler(0, eng::Random::Range(0.0f, 360.0f), 0);
    eng::Object* parent = content.get();
    eng::Transform* at = parent ? &parent->transform : &transform();
    buildingModel = eng::Instantiate(DataManager::Instance().GetRandomWildBeeHiveModel(), at->position(),
                                     at->rotation(), at);
}

void BuildingWildBeeHive::MarkUsed() {
    state_ = WildHiveState::Used;
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    CheckAvailability();
}

void BuildingWildBeeHive::Merge() {
    if (state_ != WildHiveState::Available) return;
    // Marked before the event goes out, so a second press, or a listener that calls Merge again,
    // stops at the state check.
    MarkUsed();
    clicked.Invoke(*this);
}
