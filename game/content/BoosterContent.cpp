/*
 * Builds the booster and teleport objects in code: pickups with their zone and panel, the HUD
 * column, and the keeper's effects. Builders are registered under template names and run when a
 * name is instantiated. PlaceBoosterWorld equips the keeper, connects the camera and makes the
 * HUD, whose root carries an IslandPlacer holding PlaceBoosterPickups; that function fills the
 * marked places of a level. Both placing functions register the templates themselves, so neither
 * depends on the other having run.
 */
#include "content/BoosterContent.h"

#include <string>

#include "boosters/BoostEffect.h"
#include "boosters/BoosterTimer.h"
#include "boosters/BoostersBox.h"
#include "boosters/BoostersController.h"
#include "boosters/PickableBooster.h"
#include "boosters/UseBoosterButton.h"
#include "camera/CameraController.h"
#include "content/IslandPlacer.h"
#include "content/ModelTemplates.h"
#include "content/stations/StationParts.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/ModelKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SafeAreaFrame.h"
#include "engine/ui/Ui.h"
#include "island/Level.h"
#include "teleport/PickArtifactButton.h"
#include "teleport/TeleportArtifact.h"
#include "teleport/TeleportBox.h"
#include "teleport/TeleportButton.h"
#include "teleport/TeleportRuneShaker.h"
#include "ui/HudKit.h"
#include "ui/KeeperInSight.h"
#include "ui/StandOut.h"
#include "ui/LocalizedText.h"
#include "ui/ScreenCanvas.h"
#include "ui/motion/ButtonClick.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/SafeAreaFrame.h"

namespace content {
namespace {

using stations::kAdBadge;
using stations::kInk;
using stations::kPanel;
using stations::kWhite;
using stations::Words;

using eng::vec2;
using eng::vec3;
using eng::vec4;
using eng::ModelKit::Rgb;
namespace mk = eng::ModelKit;

// One colour per kind, shared by the pick button, the HUD section, the keeper's effect and the
// icon's ring, so that a booster is recognised by colour everywhere.
const vec4 kSpeedBlue = Rgb(70, 170, 240);
const vec4 kPowerRed = Rgb(235, 80, 60);
const vec4 kRune = Rgb(150, 90, 230);

// A station's zone, a world-space panel above it with one button; returns the button. The title
// and the caption are keys of the string tables.
eng::Button& ZoneAndPanel(Building& b, const std::string& title, const std::string& caption, vec4 color) {
    // The zone goes on the building's own object, so the building component must be added before
    // this helper is called.
    stations::AddActivationZone(b.object(), vec3(0, 1, 0), vec3(3.5f, 2.0f, 3.5f));
    stations::Panel panel = stations::AddPanel(b, vec3(0, 3.2f, 1.0f), {300, 200}, 24);
    eng::Transform& holder = stations::AddContents(b, *panel.frame);
    Words("Title", holder, title, 30, {280, 40}, {0, 60});
    eng::Button& button = eng::ui::CreateButton("PickButton", holder, {220, 90}, {0, -25}, color);
    button.GetComponent<eng::Image>()->cornerRadius = 20;
    button.object().AddComponent<ButtonClick>();
    Words("Caption", button.transform(), caption, 30, {200, 40}, {0, 0}, kWhite, 2);
    return button;
}

// Shared by both kinds; type selects the identity, colour, model and title, and everything else is
// the same.
void BuildPickup(eng::Object& root, BoosterType type) {
    auto& pickup = root.AddComponent<PickableBooster>();
    pickup.boosterType = type;
    // Pickups placed on an island keep this identity. RewardBooster overwrites it with -1 after
    // instantiating its template.
    pickup.pickableID = type == BoosterType::Speed ? kSpeedPickupID : kPowerPickupID;
    pickup.isAutoPickable = true;
    vec4 color = type == BoosterType::Speed ? kSpeedBlue : kPowerRed;
    // The model gets a child of its own so that it can turn while the root, which carries the
    // zone, stays still.
    eng::Object& model = eng::CreateObject("Model", &root.transform);
    model.transform.localPosition = vec3(0, 1.0f, 0);
    // Each loop adds another 360 degrees to where the last one ended, without end: one full turn
    // every 3 seconds. FastBeyond360 lets the full turn count as a turn, though it ends at the
    // angle it began with.
    eng::Tween::LocalRotate(model.transform, {0, 360, 0}, 3, eng::RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(-1, eng::LoopType::Incremental);
    AddModel(model, type == BoosterType::Speed ? "BoosterSpeedOrb" : "BoosterPowerOrb");
    pickup.button = &ZoneAndPanel(pickup, type == BoosterType::Speed ? "booster.speed" : "booster.power",
                                  "booster.pick", color);
}

void BuildSpeedPickup(eng::Object& root) {
    BuildPickup(root, BoosterType::Speed);
}
void BuildPowerPickup(eng::Object& root) {
    BuildPickup(root, BoosterType::Power);
}

void BuildArtifact(eng::Object& root) {
    auto& artifact = root.AddComponent<TeleportArtifact>();
    AddModel(root, "TeleportRuneStone");
    eng::Button& pick = ZoneAndPanel(artifact, "teleport.title", "teleport.take", kRune);
    // The artifact has no button field set here; the click is handled by a component on the button
    // itself.
    pick.object().AddComponent<PickArtifactButton>();
}

// One section of the boosters box: icon, count, use button and countdown, stacked at `y`.
struct Section {
    // These point into the plate that BuildSection has just made under its parent. BuildHud copies
    // them into BoostersBox, so the struct is needed only while building.
    eng::Object* content;
    eng::Text* count;
    UseBoosterButton* button;
    BoosterTimer* timer;
};
Section BuildSection(eng::Transform& parent, BoosterType type, float y) {
    bool speedKind = type == BoosterType::Speed;
    vec4 color = speedKind ? kSpeedBlue : kPowerRed;
    eng::Image& plate = hud::Plate(parent, speedKind ? "SpeedBooster" : "AttackBooster", {250, 90}, {0, y},
                                   hud::kPlate, 26);
    eng::Transform& p = plate.transform();
    // The icon in a ring that empties as the booster runs out (the timer drives it).
    eng::Image& ring = eng::ui::CreateImage("Ring", p, {80, 80}, {-78, 0}, color);
    // Half of the 80 unit side, which makes the square image a disc. The 64 unit icon made after
    // it covers the middle and leaves a rim of 8 units showing as the ring.
    ring.cornerRadius = 40;
    ring.type = eng::ImageType::Filled;
    ring.fillMethod = eng::FillMethod::Radial360;
    // Empty at first, as no booster has been started through this section yet.
    ring.fillAmount = 0;
    ring.raycastTarget = false;
    eng::Image& icon = hud::Icon(p, speedKind ? "speed" : "power", 64, {-78, 0});
    auto& effect = icon.object().AddComponent<BoostEffect>();
    // The effect knows its ring by template name only, so the name must be one that
    // RegisterBoosterTemplates registers.
    effect.boostTemplate = speedKind ? kSpeedRingTemplate : kPowerRingTemplate;
    eng::Image& badge = hud::Plate(p, "CountBadge", {40, 32}, {-50, 28}, hud::kInk, 16);
    eng::Text& count = hud::Number(badge.transform(), "Count", "0", 22, {38, 30}, {0, 0});

    eng::Button& b = eng::ui::CreateButton("UseButton", p, {124, 62}, {48, 6}, color);
    b.GetComponent<eng::Image>()->cornerRadius = 18;
    b.object().AddComponent<ButtonClick>();
    auto& use = b.object().AddComponent<UseBoosterButton>();
    use.boosterType = type;
    use.UseText = &Localize(hud::Number(b.transform(), "UseText", "", 28, {116, 40}, {0, 0}),
                            speedKind ? "booster.speed" : "booster.power")
                       .object();
    // The badge is centred over UseText and, at 116 by 50, covers its 116 by 40 box.
    // UseBoosterButton is given both objects.
    eng::Image& ad = eng::ui::CreateImage("RVIcon", b.transform(), {116, 50}, {0, 0}, kAdBadge);
    ad.cornerRadius = 14;
    // Lets a tap on the badge reach the button beneath it.
    ad.raycastTarget = false;
    Localize(hud::Number(ad.transform(), "Text", "", 24, {110, 40}, {0, 0}), "booster.adForOne");
    use.RVIcon = &ad.object();

    eng::RectTransform& timerRect = eng::ui::CreateElement("Timer", p, {124, 26}, {48, -34});
    auto& timer = timerRect.object().AddComponent<BoosterTimer>();
    timer.boosterType = type;
    timer.ring = &ring;
    timer.effect = &effect;
    timer.timeText = &hud::Number(timerRect.transform(), "Time", "00:00", 22, {124, 26}, {0, 0});
    // The countdown starts hidden. BoosterTimer sits on this same object, so it gets no updates
    // until the object is switched on from elsewhere.
    timerRect.object().SetActive(false);
    return {&plate.object(), &count, &use, &timer};
}

void BuildHud(eng::Object& root) {
    root.AddComponent<eng::RectTransform>();
    auto& canvas = root.AddComponent<eng::Canvas>();
    canvas.renderMode = eng::RenderMode::ScreenSpaceOverlay;
    UseGameScaling(canvas);
    canvas.sortingOrder = 20;
    // Gives the placer the function that puts pickups on a level, so island content arrives with
    // the HUD.
    root.AddComponent<IslandPlacer>().place = PlaceBoosterPickups;
    root.AddComponent<KeeperInSight>();
    root.AddComponent<StandOut>();

    // The right-hand column of the HUD, inside the safe area, top down: the way home under the
    // settings, then the boosters. It stays in the top part of the screen in either orientation,
    // clear of the middle where the keeper walks, and it keeps the station panels clear of it.
    eng::RectTransform& area = eng::ui::CreateElement("Area", root.transform);
    area.object().AddComponent<eng::SafeAreaFrame>();
    eng::RectTransform& column = eng::ui::CreateElement("BoostersBox", area.transform(), {250, 220}, {-16, -216});
    hud::Pin(column, {1, 1});
    column.object().AddComponent<eng::KeepClear>().yields = true;  // not needed while the keeper shops
    auto& box = column.object().AddComponent<BoostersBox>();
    // The centres lie 115 units apart and each plate is 90 high, which leaves a gap of 25 between
    // the two sections.
    Section speed = BuildSection(column.transform(), BoosterType::Speed, 55);
    Section power = BuildSection(column.transform(), BoosterType::Power, -60);
    box.contentSpeedBooster = speed.content;
    box.speedBoostersCountText = speed.count;
    box.speedButton = speed.button;
    box.speedTimer = speed.timer;
    box.contentAttackBooster = power.content;
    box.attackBoostersCountText = power.count;
    box.attackButton = power.button;
    box.attackTimer = power.timer;

    // The way home, top right under the settings; its icon shakes from the box root (always
    // active).
    eng::RectTransform& tbox = eng::ui::CreateElement("TeleportBox", area.transform(), {110, 120}, {-10, -90});
    hud::Pin(tbox, {1, 1});
    tbox.object().AddComponent<eng::KeepClear>().yields = true;
    auto& teleportBox = tbox.object().AddComponent<TeleportBox>();
    // Everything visible goes under Content, so it can be hidden while TeleportBox on the parent
    // stays active.
    eng::RectTransform& content = eng::ui::CreateElement("Content", tbox.transform(), {110, 120});
    eng::Button& home = hud::IconButton(content.transform(), "TeleportButton", "home", 84, {0, 14}, kRune);
    home.object().AddComponent<TeleportButton>();
    // Relies on IconButton naming its picture child Icon; a rename there must be followed here.
    eng::Object& rune = home.transform().Find("Icon")->object();
    Localize(hud::Number(content.transform(), "Caption", "", 24, {110, 30}, {0, -44}), "hud.home");
    content.object().SetActive(false);
    teleportBox.content = &content.object();
    tbox.object().AddComponent<TeleportRuneShaker>().shakeObject = &rune;
}

void Register(const char* name, void (*build)(eng::Object&)) {
    // Keeps the first builder registered under a name, which makes repeated registration harmless.
    // The builder is a plain function pointer, so a lambda passed here cannot capture anything.
    if (!eng::Templates::Has(name)) eng::Templates::Register(name, build);
}

// A looping effect on the keeper that plays only while a booster of its kind runs.
eng::ParticleSystem& KeeperEffect(eng::Object& keeper, const char* name, vec4 color, float height) {
    eng::Object& o = eng::CreateObject(name, &keeper.transform);
    o.transform.localPosition = vec3(0, height, 0);
    auto& ps = o.AddComponent<eng::ParticleSystem>();
    // With playOnAwake off and loop on, the effect stays silent until it is played and then runs
    // until it is stopped.
    ps.playOnAwake = false;
    ps.loop = true;
    ps.duration = 1;
    // At 18 particles a second living 0.8 s each, about 14 are in the air at once.
    ps.emissionRate = 18;
    ps.startColor = color;
    ps.startSize = 0.25f;
    ps.startSpeed = 1.2f;
    ps.startLifetime = 0.8f;
    ps.shapeRadius = 0.6f;
    ps.coneAngle = 40;
    return ps;
}

// The ring a running booster's icon sends out (BoostEffect grows and fades it).
void BuildRing(eng::Object& root, vec4 color) {
    root.AddComponent<eng::RectTransform>().sizeDelta = {64, 64};
    auto& image = root.AddComponent<eng::Image>();
    // Keeps the kind's colour but replaces its alpha with 0.8, so the ring starts slightly
    // transparent.
    image.color = vec4(vec3(color), 0.8f);
    image.cornerRadius = 32;
    image.raycastTarget = false;
}

}  // namespace

// Only files the builders; no object is made here. Names already taken are left as they are, so
// each placing function can call this first.
void RegisterBoosterTemplates() {
    Register(kSpeedRingTemplate, [](eng::Object& o) { BuildRing(o, kSpeedBlue); });
    Register(kPowerRingTemplate, [](eng::Object& o) { BuildRing(o, kPowerRed); });
    Register("BoosterPickupSpeed", BuildSpeedPickup);
    Register("BoosterPickupPower", BuildPowerPickup);
    Register("TeleportArtifact", BuildArtifact);
    Register(kBoostersHudTemplate, BuildHud);
}

void PlaceBoosterPickups(Level& level) {
    RegisterBoosterTemplates();
    struct Spot {
        const char* place;
        const char* templateName;
    };
    // Pairs a place's name in the level with the template to put there. A level may lack any of
    // these places.
    for (Spot s : {Spot{"BoosterSpeed", "BoosterPickupSpeed"}, Spot{"BoosterPower", "BoosterPickupPower"},
                   Spot{"TeleportArtifact", "TeleportArtifact"}}) {
        eng::Object* place = level.FindPlace(s.place);
        // A child with the template's name marks the place as filled, so a repeated call does not
        // stack a second pickup on it.
        if (!place || place->transform.Find(s.templateName)) continue;
        // Position and rotation come from the place, and parenting the pickup to it ties the
        // pickup's life to the island's.
        eng::Instantiate(s.templateName, place->transform.position(), place->transform.rotation(),
                         &place->transform);
    }
}

void PlaceBoosterWorld(eng::Object* keeper) {
    RegisterBoosterTemplates();
    // The effects are made together with the controller, so a keeper that already has one gets no
    // second set. A null keeper skips this step alone; the camera and the HUD are still handled.
    if (keeper && !keeper->GetComponent<BoostersController>()) {
        auto& controller = keeper->AddComponent<BoostersController>();
        controller.speedBoosterPSs.push_back(&KeeperEffect(*keeper, "SpeedBoosterTrail", kSpeedBlue, 0.2f));
        controller.attackBoosterPSs.push_back(&KeeperEffect(*keeper, "PowerBoosterAura", kPowerRed, 1.0f));
    }
    if (auto* cam = eng::FindObjectOfType<CameraController>()) {
        // The events are static and outlive a camera, so each subscription is bound to cam and
        // ends with it; the captured pointer is not used afterwards. The kind is passed as an int
        // because the camera's interface does not know BoosterType.
        BoostersController::boosterActivated.Add(*cam,
                                                 [cam](BoosterType t) { cam->OnBoosterActivated(int(t)); });
        BoostersController::boosterDeactivated.Add(
            *cam, [cam](BoosterType t) { cam->OnBoosterDeactivated(int(t)); });
    }
    // Looks for the HUD by its template's name, so one that is already in the world is kept and no
    // second is made.
    if (!eng::World::Get().Find(kBoostersHudTemplate)) eng::Instantiate(kBoostersHudTemplate);
}

}  // namespace content
