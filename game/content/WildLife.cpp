#include "content/WildLife.h"

#include <string>

#include "bees/Tamable.h"
#include "buildings/BuildingWildBeeHive.h"
#include "content/stations/StationParts.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/Ui.h"
#include "island/Level.h"
#include "island/LevelManager.h"
#include "ui/motion/ButtonClick.h"
#include "ui/motion/CameraFacing.h"

namespace {

using eng::vec2;
using eng::vec3;
using eng::vec4;
namespace mk = eng::ModelKit;

constexpr const char* kStation = "WildBeeHive";

// The hive: its model slot, the zone, and a tilted world panel "3 bees -> 1 bee" with the merge
// button; the two swatches take the colours of the two bee levels.
void BuildWildBeeHive(eng::Object& root) {
    auto& hive = root.AddComponent<BuildingWildBeeHive>();
    hive.content = &eng::CreateObject("Content", &root.transform);
    eng::Object& spawn = eng::CreateObject("BeeSpawnPoint", &root.transform);
    spawn.transform.localPosition = vec3(0, 3.0f, 0);
    hive.beeSpawnPoint = &spawn;

    stations::AddActivationZone(root, {0, 1.5f, 0}, {6, 3, 6});
    stations::Panel panel = stations::AddPanel(hive, {0, 4.5f, 0}, {460, 260});
    panel.canvas->object().AddComponent<RotationToCamera>();  // the hive itself stands at a random heading
    eng::Transform& t = stations::AddContents(hive, *panel.frame);
    const vec4 ink = stations::kInk, white = stations::kWhite;
    stations::Words("Title", t, "wildHive.title", 36, {420, 50}, {0, 95}, ink);
    eng::Image& need = eng::ui::CreateImage("Requirement", t, {70, 70}, {-130, 25}, white);
    need.cornerRadius = 35;
    eng::ui::CreateText("Count", need.transform(), "3", 34, {70, 60}).color = ink;
    eng::ui::CreateText("Arrow", t, "->", 40, {80, 60}, {0, 25}).color = ink;
    eng::Image& result = eng::ui::CreateImage("Result", t, {90, 90}, {130, 25}, white);
    result.cornerRadius = 45;
    eng::ui::CreateText("Count", result.transform(), "1", 38, {90, 70}).color = ink;
    eng::Button& merge = eng::ui::CreateButton("MergeButton", t, {240, 80}, {0, -80}, mk::Rgb(92, 186, 76));
    merge.GetComponent<eng::Image>()->cornerRadius = 22;
    merge.object().AddComponent<ButtonClick>();
    stations::Words("Label", merge.transform(), "wildHive.merge", 34, {220, 60}, {0, 0}, white, 2);
    hive.mergeButton = &merge;
    hive.requirementImage = &need;
    hive.resultImage = &result;
}

}  // namespace

void RegisterWildHiveStation() {
    if (!eng::Templates::Has(kStation)) eng::Templates::Register(kStation, BuildWildBeeHive);
}

void PlaceWildLife(Level& level) {
    RegisterWildHiveStation();
    for (int i = 1;; ++i) {
        eng::Object* place = level.FindPlace("WildHive" + std::to_string(i));
        if (!place) break;
        eng::Transform& at = place->transform;
        if (!at.Find(kStation)) {
            if (eng::Object* o = eng::Instantiate(kStation, at.position(), eng::Identity(), &at))
                o->GetComponent<BuildingWildBeeHive>()->mergeID = i;
        }
        if (!at.Find("WildBee")) {
            const char* kind = i % 2 == 0 ? "WildBeeEpic" : "WildBeeRare";
            if (eng::Object* bee = eng::Instantiate(kind, at.position() + vec3(4.0f, 0.5f, 1.5f), eng::Identity(), &at)) {
                bee->name = "WildBee";
                if (auto* t = bee->GetComponent<Tamable>()) t->tameID = 10 * i + 1;
            }
        }
    }
}

void WildLifePlacer::Update() {
    LevelManager* lm = LevelManager::Existing();
    Level* level = lm ? lm->currentLevel.get() : nullptr;
    if (!level || placedOn_ == level) return;
    placedOn_ = level;
    PlaceWildLife(*level);
}
