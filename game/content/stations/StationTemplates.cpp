#include "content/stations/StationTemplates.h"

#include <string>

#include "buildings/Building.h"
#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingHoneyBagMarket.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/HireBeeButton.h"
#include "buildings/NextLevelButton.h"
#include "buildings/SelledInfo.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "content/PhysicsLayers.h"
#include "content/stations/StationParts.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/Ui.h"
#include "flow/Level.h"
#include "player/HoneySeller.h"
#include "player/PlayerBase.h"
#include "ui/CurrenciesBox.h"
#include "ui/CurrencyUI.h"
#include "ui/GoldBox.h"
#include "ui/UICurrenciesFill.h"
#include "ui/UICurrentBagFill.h"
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
const vec4 kHireGreen = Rgb(92, 186, 76);
const vec4 kPowerOrange = Rgb(245, 150, 40);
const vec4 kBagBlue = Rgb(60, 150, 230);
const vec4 kWeaponRed = Rgb(225, 80, 70);
const vec4 kWood = Rgb(156, 102, 56);
const vec4 kWoodDark = Rgb(110, 70, 36);

eng::MaterialPtr Lit(vec4 c) {
    return eng::Material::Create("Lit", c);
}

// Writes the grade's number (from 1) on an entry's swatch, so that colour is never the only cue.
class GradeNumber : public eng::Component {
  public:
    eng::Ref<eng::Text> label;
    void Update() override {
        auto* e = GetComponent<CurrencyUI>();
        auto* info = GetComponent<SelledInfo>();
        int grade = e ? e->currencyLevel : info ? info->currencyLevel : 0;
        if (label) label->text = std::to_string(grade + 1);
    }
};

void BuildBeeHive(eng::Object& root) {
    auto& hive = root.AddComponent<BuildingBeeHive>();
    mk::AddPart(root, "Stand", mk::Box({3.0f, 0.4f, 3.0f}, kWood), Lit(kWhite), {0, 0.2f, 0});
    const vec4 honey = Rgb(246, 190, 60), ring = Rgb(214, 150, 40);
    for (int i = 0; i < 3; ++i) {
        float r = 1.3f - 0.18f * i;
        mk::AddPart(root, "Tier" + std::to_string(i),
                    mk::Cylinder(r, r * 0.92f, 0.75f, 14, i % 2 ? ring : honey), Lit(kWhite),
                    {0, 0.4f + 0.72f * i, 0});
    }
    mk::AddPart(root, "Top", mk::Cone(0.95f, 0.8f, 14, ring), Lit(kWhite), {0, 2.55f, 0});
    mk::AddPart(root, "Entrance", mk::Disc(0.28f, 10, Rgb(50, 30, 10)), Lit(kWhite), {0, 0.75f, -1.22f},
                {-90, 0, 0});
    eng::Object& spawn = eng::CreateObject("BeeSpawnPoint", &root.transform);
    spawn.transform.localPosition = vec3(0, 3.5f, -1.0f);
    hive.beeSpawnPoint = &spawn;
    AddActivationZone(root, {0, 1.5f, 0}, {5.0f, 3.0f, 5.0f});

    Panel p = AddPanel(hive, {0, 5.2f, 1.2f}, {520, 330});
    eng::Transform& c = AddContents(hive, *p.frame);
    Label("Title", c, "Bee Hive", 38, {480, 50}, {0, 132}, kInk);
    Label("BeesLabel", c, "Bees", 24, {120, 30}, {-170, 86});
    hive.beesCountTextUI = &Label("BeesCount", c, "0", 34, {120, 40}, {-80, 86});
    Label("PowerLabel", c, "Power", 24, {120, 30}, {70, 86});
    hive.beesUpgradeLevelTextUI = &Label("PowerLevel", c, "0", 34, {120, 40}, {170, 86});
    AddPurchaseButton<HireBeeButton>(c, "HireBeeButton", "Hire bee", {-125, -40}, kHireGreen);
    AddPurchaseButton<UpgradeBeeButton>(c, "UpgradeBeeButton", "Bee power", {125, -40}, kPowerOrange);
}

void BuildHoneyBagMarket(eng::Object& root) {
    auto& market = root.AddComponent<BuildingHoneyBagMarket>();
    mk::AddPart(root, "Counter", mk::Box({3.2f, 1.1f, 1.4f}, kBagBlue), Lit(kWhite), {0, 0.55f, 0});
    for (int i = 0; i < 4; ++i) {
        float x = i % 2 ? 1.5f : -1.5f, z = i < 2 ? -0.6f : 0.6f;
        mk::AddPart(root, "Post" + std::to_string(i), mk::Cylinder(0.08f, 0.08f, 2.6f, 6, kWoodDark),
                    Lit(kWhite), {x, 0, z});
    }
    for (int i = 0; i < 6; ++i)
        mk::AddPart(root, "Awning" + std::to_string(i),
                    mk::Box({0.56f, 0.12f, 1.8f}, i % 2 ? kWhite : kWeaponRed), Lit(kWhite),
                    {-1.4f + 0.56f * i, 2.65f, 0}, {-12, 0, 0});
    mk::AddPart(root, "Bag", mk::Icosphere(0.45f, 1, Rgb(222, 190, 140)), Lit(kWhite), {-0.6f, 1.5f, 0});
    mk::AddPart(root, "Sickle", mk::Box({0.1f, 0.9f, 0.1f}, kWoodDark), Lit(kWhite), {0.7f, 1.55f, 0},
                {0, 0, 20});
    AddActivationZone(root, {0, 1.5f, 0}, {5.0f, 3.0f, 5.0f});

    Panel p = AddPanel(market, {0, 5.0f, 1.2f}, {520, 330});
    eng::Transform& c = AddContents(market, *p.frame);
    Label("Title", c, "Tools", 38, {480, 50}, {0, 132});
    Label("CapacityLabel", c, "Bag", 24, {120, 30}, {-170, 86});
    market.currentCapacityTextUI = &Label("Capacity", c, "0", 32, {130, 40}, {-75, 86});
    Label("DamageLabel", c, "Damage", 24, {120, 30}, {65, 86});
    market.currentEffiencyTextUI = &Label("Damage", c, "0", 32, {130, 40}, {175, 86});
    AddPurchaseButton<UpgradeHoneyBagButton>(c, "UpgradeHoneyBagButton", "Bigger bag", {-125, -40}, kBagBlue);
    AddPurchaseButton<UpgradeWeaponButton>(c, "UpgradeWeaponButton", "Sharper sickle", {125, -40},
                                           kWeaponRed);
}

void BuildSellMarket(eng::Object& root) {
    auto& market = root.AddComponent<BuildingSellMarket>();
    mk::AddPart(root, "Floor", mk::Box({3.4f, 0.3f, 3.0f}, kWood), Lit(kWhite), {0, 0.15f, 0});
    mk::AddPart(root, "Barrel", mk::Cylinder(0.9f, 1.0f, 1.6f, 12, Rgb(236, 160, 40)), Lit(kWhite),
                {0, 0.3f, 0.3f});
    mk::AddPart(root, "Hoop", mk::Cylinder(1.03f, 1.03f, 0.12f, 12, kWoodDark), Lit(kWhite), {0, 1.1f, 0.3f});
    mk::AddPart(root, "Sign", mk::Cylinder(0.7f, 0.7f, 0.12f, 16, kGold), Lit(kWhite), {0, 3.0f, 0.5f},
                {-90, 0, 0});
    mk::AddPart(root, "SignPost", mk::Cylinder(0.08f, 0.08f, 2.4f, 6, kWoodDark), Lit(kWhite),
                {0, 0.3f, 0.65f});
    eng::Object& seller = eng::CreateObject("HoneySeller", &root.transform);
    seller.transform.localPosition = vec3(0, 2.0f, 0.3f);
    seller.layer = content::kSellerLayer;
    auto& sphere = seller.AddComponent<eng::SphereCollider>();
    sphere.SetRadius(0.6f);
    sphere.SetTrigger(true);
    market.honeySeller = &seller.AddComponent<HoneySeller>();
    AddActivationZone(root, {0, 1.5f, 0}, {5.0f, 3.0f, 5.0f});

    // The summary: switched on while there is something to show, never animated.
    eng::Object& c = eng::CreateObject("Canvas", &root.transform);
    c.transform.localPosition = vec3(0, 4.3f, 1.8f);  // behind the barrel: the stream flies in front of it
    c.transform.localRotation = eng::Euler(50, 0, 0);
    c.transform.localScale = vec3(kCanvasScale);
    c.AddComponent<eng::RectTransform>().sizeDelta = {300, 320};
    c.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
    eng::Image& frame = eng::ui::CreateImage("Panel", c.transform, {300, 320}, {0, 0}, kPanel);
    frame.cornerRadius = 24;
    Label("Title", frame.transform(), "Sold", 32, {280, 44}, {0, 128});
    eng::RectTransform& rows = eng::ui::CreateElement("Rows", frame.transform(), {260, 48}, {0, 78});
    market.soldInfosParent = &rows.object();
}

void BuildSelledInfo(eng::Object& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.sizeDelta = {260, 48};
    auto& info = root.AddComponent<SelledInfo>();
    eng::Image& swatch = eng::ui::CreateImage("Swatch", root.transform, {36, 36}, {-100, 0});
    swatch.cornerRadius = 18;
    info.image = &swatch;
    root.AddComponent<GradeNumber>().label =
        &Label("Grade", swatch.transform(), "1", 22, {36, 36}, {0, 0}, kInk);
    eng::Image& coin = eng::ui::CreateImage("Coin", root.transform, {26, 26}, {-55, 0}, kGold);
    coin.cornerRadius = 13;
    auto& text = Label("Count", root.transform, "0", 30, {170, 44}, {45, 0});
    text.alignment = eng::TextAnchor::MiddleLeft;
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

    Panel p = AddPanel(changer, {0, 5.6f, 1.2f}, {520, 300});
    eng::Transform& c = AddContents(changer, *p.frame);
    Label("Title", c, "Next island", 38, {480, 50}, {0, 112});
    auto addPay = [&](const std::string& name, const std::string& caption, vec2 at, vec4 color, vec4 icon) {
        eng::Button& button = eng::ui::CreateButton(name, c, {230, 130}, at, color);
        button.GetComponent<eng::Image>()->cornerRadius = 22;
        button.object().AddComponent<ButtonClick>();
        Label("Caption", button.object().transform, caption, 26, {220, 40}, {0, 32}, kWhite, 2);
        eng::ui::CreateImage("Icon", button.object().transform, {30, 30}, {-70, -22}, icon).cornerRadius = 15;
        return std::pair{
            &button, &Label("Price", button.object().transform, "0", 34, {150, 46}, {20, -22}, kWhite, 2.5f)};
    };
    auto [gold, goldPrice] = addPay("NextLevelButton", "Pay gold", {-125, -30}, kHireGreen, kGold);
    gold->object().AddComponent<NextLevelButton>().textUI = goldPrice;
    auto [honey, honeyPrice] =
        addPay("NextLevelButtonHoney", "Pay honey", {125, -30}, kPowerOrange, Rgb(250, 170, 30));
    honey->object().AddComponent<NextLevelButtonHoney>().textUI = honeyPrice;
}

// HUD entries: a colour swatch with the grade's number (colour is never the only cue) and a text.
void BuildCurrencyLine(eng::Object& root) {
    root.AddComponent<eng::RectTransform>().sizeDelta = {220, 44};
    auto& ui = root.AddComponent<CurrencyUI>();
    eng::Image& swatch = eng::ui::CreateImage("Swatch", root.transform, {34, 34}, {-88, 0});
    swatch.cornerRadius = 17;
    ui.image = &swatch;
    root.AddComponent<GradeNumber>().label =
        &Label("Grade", swatch.transform(), "1", 22, {34, 34}, {0, 0}, kInk);
    auto& text = Label("Amount", root.transform, "0", 28, {170, 40}, {25, 0}, kWhite, 2);
    text.alignment = eng::TextAnchor::MiddleLeft;
    ui.textUI = &text;
}

void BuildBagSegment(eng::Object& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {40, 0};
    auto& ui = root.AddComponent<CurrencyUI>();
    ui.image = &root.AddComponent<eng::Image>();
    ui.image->raycastTarget = false;
}

void BuildHud(eng::Object& root) {
    root.AddComponent<eng::RectTransform>();
    auto& canvas = root.AddComponent<eng::Canvas>();
    canvas.renderMode = eng::RenderMode::ScreenSpaceOverlay;
    canvas.scaleMode = eng::ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 1;
    canvas.sortingOrder = 10;
    const vec4 plate{0.10f, 0.07f, 0.03f, 0.55f};
    auto corner = [](eng::RectTransform& r) {
        r.anchorMin = r.anchorMax = {0, 1};
        r.pivot = {0, 1};
    };

    // Gold, top left.
    eng::Image& goldPlate = eng::ui::CreateImage("GoldBox", root.transform, {250, 60}, {16, -16}, plate);
    goldPlate.cornerRadius = 30;
    goldPlate.raycastTarget = false;
    corner(*goldPlate.rectTransform());
    eng::ui::CreateImage("Coin", goldPlate.transform(), {44, 44}, {-95, 0}, kGold).cornerRadius = 22;
    auto& goldText = Label("Gold", goldPlate.transform(), "0", 36, {180, 50}, {25, 0}, kWhite, 3);
    goldText.alignment = eng::TextAnchor::MiddleLeft;
    goldPlate.object().AddComponent<GoldBox>().textUI = &goldText;

    // Bag numbers with the bar inside their plate; its height is the bar's full height.
    eng::Image& bagPlate = eng::ui::CreateImage("BagFill", root.transform, {64, 300}, {16, -92}, plate);
    bagPlate.cornerRadius = 18;
    bagPlate.raycastTarget = false;
    corner(*bagPlate.rectTransform());
    auto& fill = bagPlate.object().AddComponent<UICurrenciesFill>();
    eng::RectTransform& bar = eng::ui::CreateElement("Bar", bagPlate.transform(), {40, 0}, {0, 0});
    bar.anchorMin = bar.anchorMax = {0.5f, 0.0f};
    bar.pivot = {0.5f, 0.0f};
    auto& bagBar = bar.object().AddComponent<UICurrentBagFill>();
    bagBar.uiCurrenciesFill = &fill;
    auto& current = Label("Current", bagPlate.transform(), "0", 28, {140, 36}, {110, 128}, kWhite, 2.5f);
    current.alignment = eng::TextAnchor::MiddleLeft;
    auto& max = Label("Max", bagPlate.transform(), "0", 22, {140, 30}, {110, 98}, Rgb(255, 230, 170), 2);
    max.alignment = eng::TextAnchor::MiddleLeft;
    fill.currentValueText = &current;
    fill.maxValueText = &max;
    auto& full = Label("Full", bagPlate.transform(), "FULL", 30, {120, 36}, {100, 60}, Rgb(255, 90, 70), 3);
    full.alignment = eng::TextAnchor::MiddleLeft;
    fill.fullText = &full.object();
    full.object().SetActive(false);

    // Honey per grade, beside the bag.
    eng::RectTransform& box = eng::ui::CreateElement("CurrenciesBox", root.transform, {220, 44}, {150, -230});
    corner(box);
    box.object().AddComponent<CurrenciesBox>();
}

void Register(const char* name, void (*build)(eng::Object&)) {
    if (!eng::Templates::Has(name)) eng::Templates::Register(name, build);
}

}  // namespace

void RegisterTemplates() {
    Register("BeeHive", BuildBeeHive);
    Register("HoneyBagMarket", BuildHoneyBagMarket);
    Register("SellMarket", BuildSellMarket);
    Register("SelledInfo", BuildSelledInfo);
    Register("LevelChanger", BuildLevelChanger);
    Register("CurrencyUI", BuildCurrencyLine);
    Register("BagSegment", BuildBagSegment);
    Register("HUD", BuildHud);
}

void PlaceStations(Level& level) {
    RegisterTemplates();
    PlayerBase* base = level.playerBase.get();
    for (const char* name : {"BeeHive", "HoneyBagMarket", "SellMarket", "LevelChanger"}) {
        eng::Object* place = level.FindPlace(name);
        if (!place) continue;
        eng::Object* station = nullptr;
        if (eng::Transform* t = place->transform.Find(name)) station = &t->object();
        if (!station)
            station = eng::Instantiate(name, place->transform.position(), place->transform.rotation(),
                                       &place->transform);
        if (!station || !base) continue;
        if (std::string(name) == "BeeHive") base->buildingBeeHive = station->GetComponent<BuildingBeeHive>();
        if (std::string(name) == "HoneyBagMarket")
            base->buildingHoneyBagMarket = station->GetComponent<BuildingHoneyBagMarket>();
    }
}

eng::Object& EnsureHud() {
    RegisterTemplates();
    if (eng::Object* hud = eng::World::Get().Find("HUD")) return *hud;
    return *eng::Instantiate("HUD");
}

}  // namespace stations
