#include "content/WildLife.h"

#include <string>

#include "bees/Tamable.h"
#include "buildings/BuildingWildBeeHive.h"
#include "content/stations/StationParts.h"
#include "ui/HudKit.h"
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
    // "3 bees -> 1 bee" in pictures: each side a bee on the colour of its level, with its count
    // on a badge (the hive writes the count it asks for into the first text under the swatch).
    auto beeSwatch = [&](const char* name, float size, eng::vec2 at, const char* count) -> eng::Image& {
        eng::Image& swatch = eng::ui::CreateImage(name, t, {size, size}, at, white);
        swatch.cornerRadius = size / 2;
        hud::Icon(swatch.transform(), "bee", size * 0.78f, {0, 2});
        eng::Image& badge = hud::Plate(swatch.transform(), "Badge", {44, 34}, {size / 2 - 6, -size / 2 + 6}, ink, 17);
        badge.transform().SetSiblingIndex(1);
        hud::Number(badge.transform(), "Count", count, 26, {42, 32}, {0, 0});
        return swatch;
    };
    eng::Image& need = beeSwatch("Requirement", 80, {-130, 25}, "3");
    eng::Image& arrow = hud::Icon(t, "arrow", 64, {0, 25});
    arrow.transform().SetLocalEulerAngles({0, 0, -90});  // the icon points up: to the right
    arrow.color = ink;
    eng::Image& result = beeSwatch("Result", 96, {130, 25}, "1");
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
