/*
 * Builds the island's stations, their world-space panels and the screen HUD in code. Each builder
 * takes an object, gives it the component that drives it, hangs model parts or interface elements
 * beneath it, and hands the component pointers to the texts, images and objects it works with.
 * RegisterTemplates binds the builders to names, and both entry points call it before they
 * instantiate anything by name. PlaceStations then fills the level's places and links two stations
 * to the player base, while EnsureHud finds or makes the HUD.
 */
#include "content/stations/StationTemplates.h"

#include <string>

#include "buildings/Building.h"
#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingHoneyBagMarket.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/HireBeeButton.h"
#include "buildings/HoneySeller.h"
#include "buildings/NextLevelButton.h"
#include "buildings/PlayerBase.h"
#include "buildings/SelledInfo.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "content/PhysicsLayers.h"
#include "content/stations/BoatsDockTemplates.h"
#include "content/stations/StationParts.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/SafeAreaFrame.h"
#include "engine/ui/Ui.h"
#include "island/Level.h"
#include "ui/BeeCount.h"
#include "ui/CoinFlight.h"
#include "ui/CurrenciesBox.h"
#include "ui/CurrencyUI.h"
#include "ui/GoldBox.h"
#include "ui/HudKit.h"
#include "ui/IslandArrival.h"
#include "ui/IslandName.h"
#include "ui/ScreenCanvas.h"
#include "ui/SellArrow.h"
#include "ui/GradeSwatch.h"
#include "ui/UICurrenciesFill.h"
#include "ui/UICurrentBagFill.h"
#include "ui/BeeCount.h"
#include "ui/HudKit.h"
#include "ui/IslandName.h"
#include "ui/CoinFlight.h"
#include "ui/IslandArrival.h"
#include "ui/SellArrow.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/ScreenRole.h"
#include "engine/ui/SafeAreaFrame.h"
#include "ui/motion/ButtonClick.h"

namespace stations {
namespace {

using eng::vec2;
using eng::vec3;
using eng::vec4;
using eng::ModelKit::Rgb;
namespace mk = eng::ModelKit;

// Palette of the stations and panels.
const vec4 kPanelEdge = Rgb(122, 78, 36);
// These colours are shared: the green and the orange also mark the two payment buttons of the
// level changer, the blue paints the tool counter and the red its awning, so changing one repaints
// several things.
const vec4 kHireGreen = Rgb(92, 186, 76);
const vec4 kPowerOrange = Rgb(245, 150, 40);
const vec4 kBagBlue = Rgb(60, 150, 230);
const vec4 kWeaponRed = Rgb(225, 80, 70);
const vec4 kWood = Rgb(156, 102, 56);
const vec4 kWoodDark = Rgb(110, 70, 36);

// Model parts give their colour to the mesh builder and pass kWhite here. The portal is the
// exception: it needs an emission colour, so it makes its own material.
eng::MaterialPtr Lit(vec4 c) {
    return eng::Material::Create("Lit", c);
}

// Writes the grade's number (from 1) on an entry's swatch, so that colour is never the only cue.
class GradeNumber : public eng::Component {
  public:
    eng::Ref<eng::Text> label;
    // Reads the level anew on each update, so the number follows a level assigned after the entry
    // was built. CurrencyUI is asked first, then SelledInfo, and with neither the level counts as
    // 0. Level 2 shows as "3".
    void Update() override {
        auto* e = GetComponent<CurrencyUI>();
        auto* info = GetComponent<SelledInfo>();
        int grade = e ? e->currencyLevel : info ? info->currencyLevel : 0;
        if (label) label->text = std::to_string(grade + 1);
    }
};

// One figure of a panel: its caption ending left of `x` and its value starting right of it, the
// value shrinking to fit so a long number never runs into the caption.
eng::Text& Stat(eng::Transform& panel, const std::string& name, const std::string& caption, float x, float y) {
    // The caption is 110 wide and centred 61 left of x, the value 120 wide and centred 66 right of
    // it, which leaves 6 clear on either side. At x = -125 the caption spans -241 to -131 and the
    // value -119 to 1.
    eng::Text& label = Words(name + "Label", panel, caption, 24, {110, 34}, {x - 61, y});
    label.alignment = eng::TextAnchor::MiddleRight;
    eng::Text& value = Label(name, panel, "0", 32, {120, 40}, {x + 66, y});
    value.alignment = eng::TextAnchor::MiddleLeft;
    value.minFontSize = 20;
    return value;
}

void BuildBeeHive(eng::Object& root) {
    auto& hive = root.AddComponent<BuildingBeeHive>();
    mk::AddPart(root, "Stand", mk::Box({3.0f, 0.4f, 3.0f}, kWood), Lit(kWhite), {0, 0.2f, 0});
    const vec4 honey = Rgb(246, 190, 60), ring = Rgb(214, 150, 40);
    for (int i = 0; i < 3; ++i) {
        // The tiers narrow upwards: base radii 1.3, 1.12 and 0.94, each tapering to 92 percent at
        // its top.
        float r = 1.3f - 0.18f * i;
        // Tiers are 0.75 high but only 0.72 apart, so they overlap by 0.03 and leave no gap. The
        // last one starts at 1.84 and ends at 2.59, just above the base of the cone at 2.55.
        mk::AddPart(root, "Tier" + std::to_string(i),
                    mk::Cylinder(r, r * 0.92f, 0.75f, 14, i % 2 ? ring : honey), Lit(kWhite),
                    {0, 0.4f + 0.72f * i, 0});
    }
    mk::AddPart(root, "Top", mk::Cone(0.95f, 0.8f, 14, ring), Lit(kWhite), {0, 2.55f, 0});
    mk::AddPart(root, "Entrance", mk::Disc(0.28f, 10, Rgb(50, 30, 10)), Lit(kWhite), {0, 0.75f, -1.22f},
                {-90, 0, 0});
    // A child of the hive, so the point moves and turns with the station. The cone ends at 2.55 +
    // 0.8 = 3.35, which puts the point at 3.5 clear above it.
    eng::Object& spawn = eng::CreateObject("BeeSpawnPoint", &root.transform);
    spawn.transform.localPosition = vec3(0, 3.5f, -1.0f);
    hive.beeSpawnPoint = &spawn;
    AddActivationZone(root, {0, 1.5f, 0}, {5.0f, 3.0f, 5.0f});

    AddSign(root, "bee", "station.hive", {0, 3.6f, 0});
    Panel p = AddPanel(hive, {0, 5.2f, 1.2f}, {520, 330});
    eng::Transform& c = AddContents(hive, *p.frame);
    Words("Title", c, "station.hive", 38, {480, 50}, {0, 132}, kInk);
    // Stat returns the value text, not the caption, so the hive writes its figures without
    // touching the translated words beside them.
    hive.beesCountTextUI = &Stat(c, "BeesCount", "station.hive.bees", -125, 86);
    hive.beesUpgradeLevelTextUI = &Stat(c, "PowerLevel", "station.hive.power", 125, 86);
    // The buttons use the same x of -125 and 125 as the figures above: hiring sits under the bee
    // count and the upgrade under the power level. Move a button and its figure together.
    AddPurchaseButton<HireBeeButton>(c, "HireBeeButton", "station.hive.hire", {-125, -40}, kHireGreen);
    AddPurchaseButton<UpgradeBeeButton>(c, "UpgradeBeeButton", "station.hive.upgrade", {125, -40}, kPowerOrange);
}

void BuildHoneyBagMarket(eng::Object& root) {
    auto& market = root.AddComponent<BuildingHoneyBagMarket>();
    mk::AddPart(root, "Counter", mk::Box({3.2f, 1.1f, 1.4f}, kBagBlue), Lit(kWhite), {0, 0.55f, 0});
    for (int i = 0; i < 4; ++i) {
        // The parity of i picks the side and its half picks the depth, giving one post per corner:
        // 0 is (-1.5, -0.6), 1 is (1.5, -0.6), 2 is (-1.5, 0.6) and 3 is (1.5, 0.6).
        float x = i % 2 ? 1.5f : -1.5f, z = i < 2 ? -0.6f : 0.6f;
        mk::AddPart(root, "Post" + std::to_string(i), mk::Cylinder(0.08f, 0.08f, 2.6f, 6, kWoodDark),
                    Lit(kWhite), {x, 0, z});
    }
    // Six strips, each as wide as the step between them, meet edge to edge. Their centres run from
    // -1.4 to 1.4, so the awning covers -1.68 to 1.68 and juts a little past the 3.2 wide counter.
    // Even strips are red, odd ones white.
    for (int i = 0; i < 6; ++i)
        mk::AddPart(root, "Awning" + std::to_string(i),
                    mk::Box({0.56f, 0.12f, 1.8f}, i % 2 ? kWhite : kWeaponRed), Lit(kWhite),
                    {-1.4f + 0.56f * i, 2.65f, 0}, {-12, 0, 0});
    mk::AddPart(root, "Bag", mk::Icosphere(0.45f, 1, Rgb(222, 190, 140)), Lit(kWhite), {-0.6f, 1.5f, 0});
    mk::AddPart(root, "Sickle", mk::Box({0.1f, 0.9f, 0.1f}, kWoodDark), Lit(kWhite), {0.7f, 1.55f, 0},
                {0, 0, 20});
    AddActivationZone(root, {0, 1.5f, 0}, {5.0f, 3.0f, 5.0f});

    AddSign(root, "honey", "station.tools", {0, 3.4f, 0});
    Panel p = AddPanel(market, {0, 5.0f, 1.2f}, {520, 330});
    eng::Transform& c = AddContents(market, *p.frame);
    Words("Title", c, "station.tools", 38, {480, 50}, {0, 132});
    // As on the hive's panel, each figure stands over the button that concerns it: capacity over
    // the bag upgrade, damage over the weapon upgrade.
    market.currentCapacityTextUI = &Stat(c, "Capacity", "station.tools.bag", -125, 86);
    market.currentEffiencyTextUI = &Stat(c, "Damage", "station.tools.damage", 125, 86);
    AddPurchaseButton<UpgradeHoneyBagButton>(c, "UpgradeHoneyBagButton", "station.tools.bag.upgrade", {-125, -40}, kBagBlue);
    AddPurchaseButton<UpgradeWeaponButton>(c, "UpgradeWeaponButton", "station.tools.weapon.upgrade", {125, -40},
                                           kWeaponRed);
}

void BuildSellMarket(eng::Object& root) {
    auto& market = root.AddComponent<BuildingSellMarket>();
    mk::AddPart(root, "Floor", mk::Box({3.4f, 0.3f, 3.0f}, kWood), Lit(kWhite), {0, 0.15f, 0});
    mk::AddPart(root, "Barrel", mk::Cylinder(0.9f, 1.0f, 1.6f, 12, Rgb(236, 160, 40)), Lit(kWhite),
                {0, 0.3f, 0.3f});
    // The hoop's radius of 1.03 exceeds the barrel's widest 1.0, so the band stays visible all
    // round instead of sinking into the wood.
    mk::AddPart(root, "Hoop", mk::Cylinder(1.03f, 1.03f, 0.12f, 12, kWoodDark), Lit(kWhite), {0, 1.1f, 0.3f});
    mk::AddPart(root, "Sign", mk::Cylinder(0.7f, 0.7f, 0.12f, 16, kGold), Lit(kWhite), {0, 3.0f, 0.5f},
                {-90, 0, 0});
    mk::AddPart(root, "SignPost", mk::Cylinder(0.08f, 0.08f, 2.4f, 6, kWoodDark), Lit(kWhite),
                {0, 0.3f, 0.65f});
    // The seller is an object of its own, because its trigger sphere needs a different layer from
    // the station's root. It sits at 2.0, just over the barrel's top at 0.3 + 1.6 = 1.9.
    eng::Object& seller = eng::CreateObject("HoneySeller", &root.transform);
    seller.transform.localPosition = vec3(0, 2.0f, 0.3f);
    seller.layer = content::kSellerLayer;
    auto& sphere = seller.AddComponent<eng::SphereCollider>();
    sphere.SetRadius(0.6f);
    sphere.SetTrigger(true);
    market.honeySeller = &seller.AddComponent<HoneySeller>();
    AddActivationZone(root, {0, 1.5f, 0}, {5.0f, 3.0f, 5.0f});

    AddSign(root, "gold", "station.sell", {0, 2.3f, -0.7f});  // under the summary, over the barrel
    // The summary: switched on while there is something to show, never animated.
    eng::Object& c = eng::CreateObject("Canvas", &root.transform);
    c.transform.localPosition = vec3(0, 4.3f, 1.8f);  // behind the barrel: the stream flies in front of it
    c.transform.localRotation = eng::Euler(50, 0, 0);
    c.transform.localScale = vec3(kCanvasScale * 1.25f);  // rows a phone can read from the follow camera
    c.AddComponent<eng::RectTransform>().sizeDelta = {300, 320};
    auto& summary = c.AddComponent<eng::Canvas>();
    summary.renderMode = eng::RenderMode::WorldSpace;
    // The market switches this canvas, not the first one among its children (the name plate).
    market.canvas = &summary;
    // The rows element has the size of one SelledInfo row, 260 by 48. It reaches from 54 to 102 in
    // the panel, just under the title, whose lower edge is at 106.
    eng::Image& frame = eng::ui::CreateImage("Panel", c.transform, {300, 320}, {0, 0}, kPanel);
    frame.cornerRadius = 24;
    Words("Title", frame.transform(), "station.sell.sold", 32, {280, 44}, {0, 128});
    eng::RectTransform& rows = eng::ui::CreateElement("Rows", frame.transform(), {260, 48}, {0, 78});
    market.soldInfosParent = &rows.object();
}

// One row, 260 wide and so spanning -130 to 130. The swatch takes -118 to -82, the coin -75 to -41
// and the amount -26 to 130, ending exactly at the row's edge.
void BuildSelledInfo(eng::Object& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.sizeDelta = {260, 48};
    auto& info = root.AddComponent<SelledInfo>();
    eng::Image& swatch = eng::ui::CreateImage("Swatch", root.transform, {36, 36}, {-100, 0});
    // Half the swatch's side, which makes the square a circle; keep the two in step when resizing.
    swatch.cornerRadius = 18;
    info.image = &swatch;
    // GradeNumber looks for its level on its own object, so it must sit on the root beside
    // SelledInfo and not on the swatch.
    root.AddComponent<GradeNumber>().label =
        &Label("Grade", swatch.transform(), "1", 22, {36, 36}, {0, 0}, kInk);
    hud::Icon(root.transform, "gold", 34, {-58, 0});
    // The amount starts clear of the coin and shrinks into the row rather than leave it.
    auto& text = Label("Count", root.transform, "0", 30, {156, 44}, {52, 0});
    text.alignment = eng::TextAnchor::MiddleLeft;
    text.minFontSize = 18;
    info.sellCountText = &text;
}

void BuildLevelChanger(eng::Object& root) {
    // The changer comes first: its start reads the price before the buttons first show it.
    auto& changer = root.AddComponent<BuildingLevelChanger>();
    const vec4 stone = Rgb(140, 120, 200), glow = Rgb(120, 230, 255);
    mk::AddPart(root, "PillarL", mk::Box({0.6f, 3.2f, 0.6f}, stone), Lit(kWhite), {-1.5f, 1.6f, 0});
    mk::AddPart(root, "PillarR", mk::Box({0.6f, 3.2f, 0.6f}, stone), Lit(kWhite), {1.5f, 1.6f, 0});
    mk::AddPart(root, "Lintel", mk::Box({3.8f, 0.5f, 0.8f}, stone), Lit(kWhite), {0, 3.4f, 0});
    auto portal = eng::Material::Create("Lit", glow);
    portal->SetColor("_Emission", Rgb(40, 120, 160));
    mk::AddPart(root, "Portal", mk::Box({2.4f, 3.0f, 0.1f}, kWhite), portal, {0, 1.6f, 0});
    AddActivationZone(root, {0, 1.5f, 0}, {5.0f, 3.0f, 5.0f});

    AddSign(root, "arrow", "station.next", {0, 4.3f, 0});
    Panel p = AddPanel(changer, {0, 5.6f, 1.2f}, {520, 300});
    eng::Transform& c = AddContents(changer, *p.frame);
    Words("Title", c, "station.next", 38, {480, 50}, {0, 112});
    // Builds what both payment buttons have in common and returns the button with its price text.
    // The component that acts on a press differs in type, so the caller adds it and links the
    // price. At 230 wide and centred on -125 and 125, the buttons leave a gap of 20 between them.
    auto addPay = [&](const std::string& name, const std::string& caption, vec2 at, vec4 color,
                      const char* icon) {
        eng::Button& button = eng::ui::CreateButton(name, c, {230, 130}, at, color);
        button.GetComponent<eng::Image>()->cornerRadius = 22;
        button.object().AddComponent<ButtonClick>();
        Words("Caption", button.object().transform, caption, 26, {220, 40}, {0, 32}, kWhite, 2);
        hud::Icon(button.object().transform, icon, 40, {-72, -22});
        return std::pair{&button, &hud::Number(button.object().transform, "Price", "0", 34, {140, 46}, {22, -22})};
    };
    auto [gold, goldPrice] = addPay("NextLevelButton", "station.next.gold", {-125, -30}, kHireGreen, "gold");
    gold->object().AddComponent<NextLevelButton>().textUI = goldPrice;
    auto [honey, honeyPrice] =
        addPay("NextLevelButtonHoney", "station.next.honey", {125, -30}, kPowerOrange, "honey");
    honey->object().AddComponent<NextLevelButtonHoney>().textUI = honeyPrice;
}

// HUD entries: a colour swatch with the grade's number (colour is never the only cue) and a text.
void BuildCurrencyLine(eng::Object& root) {
    root.AddComponent<eng::RectTransform>().sizeDelta = {220, 44};
    auto& ui = root.AddComponent<CurrencyUI>();
    eng::Image& swatch = eng::ui::CreateImage("Swatch", root.transform, {34, 34}, {-88, 0});
    swatch.cornerRadius = 17;
    ui.image = &swatch;
    // The swatch in the grade's colour and bands (GradeSwatch): its number outlined to read on either.
    root.AddComponent<GradeSwatch>();
    // Here the level comes from the CurrencyUI on this same root, the first component GradeNumber
    // asks.
    root.AddComponent<GradeNumber>().label =
        &Label("Grade", swatch.transform(), "1", 22, {34, 34}, {0, 0}, kWhite, 2);
    auto& text = Label("Amount", root.transform, "0", 28, {170, 40}, {25, 0}, kWhite, 2);
    text.alignment = eng::TextAnchor::MiddleLeft;
    ui.textUI = &text;
}

// A segment stretches across its parent and has its anchors and pivot on the bottom edge. Its size
// delta of zero means the full width but no height, so it is invisible until given a height, and
// then grows upwards.
void BuildBagSegment(eng::Object& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};  // the bar's whole width
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0, 0};
    auto& ui = root.AddComponent<CurrencyUI>();
    ui.image = &root.AddComponent<eng::Image>();
    ui.image->raycastTarget = false;
    ui.image->cornerRadius = 6;
}

// The interface elements hang under "Area", which the safe-area component frames, while the
// components for feedback sit on the root. The gold plate must be built before the island name and
// the coin flight, since both keep a pointer to it.
void BuildHud(eng::Object& root) {
    root.AddComponent<eng::RectTransform>();
    auto& canvas = root.AddComponent<eng::Canvas>();
    UseGameScaling(canvas);
    canvas.sortingOrder = 10;
    eng::RectTransform& area = eng::ui::CreateElement("Area", root.transform);
    area.object().AddComponent<eng::SafeAreaFrame>();
    eng::Transform& a = area.transform();

    // The left column, top down: gold, the bag, the bees, honey per grade.
    hud::Counter gold = hud::IconCounter(a, "GoldBox", "gold", {240, 60}, {16, -16});
    // Pinned to the top left corner, so offsets down the column are negative. Gold covers -16 to
    // -76, the bag -90 to -136 and the bees -150 to -196, with the currency list starting at -206.
    // Changing one height means shifting the entries below.
    hud::Pin(*gold.plate->rectTransform(), {0, 1});
    gold.plate->object().AddComponent<eng::KeepClear>();
    gold.plate->object().AddComponent<GoldBox>().textUI = gold.value;

    hud::BagBar bag = hud::BagBarPlate(a, "BagFill", {290, 46}, {16, -90});
    hud::Pin(*bag.plate->rectTransform(), {0, 1});
    bag.plate->object().AddComponent<eng::KeepClear>();
    // The track's component owns the texts, and the one on the fill refers back to it, so the
    // track must get its component first.
    auto& fill = bag.track->object().AddComponent<UICurrenciesFill>();
    fill.currentValueText = bag.current;
    fill.maxValueText = bag.capacity;
    fill.fullText = &bag.full->object();
    bag.fill->object().AddComponent<UICurrentBagFill>().uiCurrenciesFill = &fill;

    hud::Counter bees = hud::IconCounter(a, "BeeCount", "bee", {140, 46}, {16, -150});
    hud::Pin(*bees.plate->rectTransform(), {0, 1});
    bees.plate->object().AddComponent<eng::KeepClear>();
    bees.plate->object().AddComponent<BeeCount>().textUI = bees.value;

    eng::RectTransform& box = eng::ui::CreateElement("CurrenciesBox", a, {220, 44}, {16, -206});
    hud::Pin(box, {0, 1});
    box.object().AddComponent<eng::KeepClear>();
    box.object().AddComponent<CurrenciesBox>();

    // The island's name, top centre.
    eng::Image& island = hud::Plate(a, "IslandName", {200, 50}, {0, -16}, vec4(1, 1, 1, 0.88f));
    hud::Pin(*island.rectTransform(), {0.5f, 1});
    island.object().AddComponent<eng::KeepClear>();
    eng::Text& name = hud::Number(island.transform(), "Name", "", 30, {186, 48}, {0, 0});
    // Replaces the look that Number gives by default: dark blue without an outline, to read on the
    // nearly white plate.
    name.color = Rgb(60, 90, 140);
    name.outlineWidth = 0;
    auto& islandName = island.object().AddComponent<IslandName>();
    islandName.textUI = &name;
    islandName.besideOf = gold.plate->rectTransform();

    // Feedback: coins flying home from a sale, the way to the market with a full bag, and the
    // banner of a new island.
    auto& coins = root.AddComponent<CoinFlight>();
    coins.counter = gold.plate->rectTransform();
    coins.layer = &area;
    eng::Image& arrow = hud::Icon(a, "arrow", 72, {0, 0});
    arrow.object().SetActive(false);
    // The arrow floats over the play beside the keeper: it passes over whatever lies that way.
    arrow.object().AddComponent<eng::ScreenRole>().kind = eng::ScreenRole::Kind::Effect;
    // The component sits on the root and not on the arrow, which starts inactive, so hiding the
    // arrow does not switch off what steers it.
    auto& way = root.AddComponent<SellArrow>();
    way.arrow = arrow.rectTransform();
    way.layer = &area;
    root.AddComponent<IslandArrival>().layer = &area;
}

// A name already taken keeps its first builder; a later call with another function for it changes
// nothing.
void Register(const char* name, void (*build)(eng::Object&)) {
    if (!eng::Templates::Has(name)) eng::Templates::Register(name, build);
}

}  // namespace

// The names are keys: PlaceStations and EnsureHud instantiate by these exact strings, so rename
// both ends together.
void RegisterTemplates() {
    Register("BeeHive", BuildBeeHive);
    Register("HoneyBagMarket", BuildHoneyBagMarket);
    Register("SellMarket", BuildSellMarket);
    Register("SelledInfo", BuildSelledInfo);
    Register("BoatsDock", BuildBoatsDock);
    Register("SellBoat", BuildSellBoat);
    Register("LevelChanger", BuildLevelChanger);
    Register("CurrencyUI", BuildCurrencyLine);
    Register("BagSegment", BuildBagSegment);
    Register("HUD", BuildHud);
}

void PlaceStations(Level& level) {
    RegisterTemplates();
    PlayerBase* base = level.playerBase.get();
    // Each name serves three times: as the place to look for, as the child that marks it as
    // already filled, and as the template to instantiate there. SelledInfo and SellBoat are absent
    // because they are not stations with a place.
    for (const char* name : {"BeeHive", "HoneyBagMarket", "SellMarket", "BoatsDock", "LevelChanger"}) {
        eng::Object* place = level.FindPlace(name);
        if (!place) continue;
        eng::Object* station = nullptr;
        if (eng::Transform* t = place->transform.Find(name)) station = &t->object();
        if (!station)
            station = eng::Instantiate(name, place->transform.position(), place->transform.rotation(),
                                       &place->transform);
        // Without a player base the stations are still placed and only the linking is skipped. A
        // station that was already there is linked as well.
        if (!station || !base) continue;
        if (std::string(name) == "BeeHive") base->buildingBeeHive = station->GetComponent<BuildingBeeHive>();
        if (std::string(name) == "HoneyBagMarket")
            base->buildingHoneyBagMarket = station->GetComponent<BuildingHoneyBagMarket>();
    }
}

eng::Object& EnsureHud() {
    RegisterTemplates();
    // The lookup by name is what keeps the HUD single: a second call returns the same root.
    if (eng::Object* hud = eng::World::Get().Find("HUD")) return *hud;
    return *eng::Instantiate("HUD");
}

}  // namespace stations
