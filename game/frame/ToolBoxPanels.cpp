/*
 * Builds two panels, each a pair of a screen box with texts and purchase buttons and a station
 * without a model whose activation zone opens that box. MakeBox lays out the frame and returns
 * pointers to the parts still to be filled, BoxStation ties a station to its box and zone, and the
 * builder adds the buttons and gives the station its value lines. The root keeps each box and
 * zone, because its per-frame update moves or switches the zones and forces the boxes off outside
 * the mode.
 */
#include "frame/ToolBoxPanels.h"

#include <string>

#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingHoneyBagMarket.h"
#include "buildings/HireBeeButton.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "content/stations/StationParts.h"
#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "frame/ToolBox.h"
#include "ui/ScreenCanvas.h"

namespace {
using eng::vec2;
using eng::vec4;
const vec4 kHireGreen = eng::ModelKit::Rgb(92, 186, 76);
const vec4 kPowerOrange = eng::ModelKit::Rgb(245, 150, 40);
const vec4 kBagBlue = eng::ModelKit::Rgb(60, 150, 230);
const vec4 kWeaponRed = eng::ModelKit::Rgb(225, 80, 70);

// A box at the bottom of the screen, above the banner, with a title and two value lines.
struct Box {
    eng::Object* object;
    eng::Transform* contents;
    eng::Text* left;
    eng::Text* right;
};
Box MakeBox(eng::Transform& canvas, const std::string& name, const std::string& title, const std::string& leftLabel,
            const std::string& rightLabel) {
    eng::Image& frame = eng::ui::CreateImage(name, canvas, {540, 300}, {0, 130}, stations::kPanel);
    frame.cornerRadius = 28;
    eng::RectTransform& r = *frame.rectTransform();
    // Anchor and pivot are both the bottom centre, so the offset of 130 runs from the canvas's
    // bottom edge to the box's own: a box 300 high covers heights 130 to 430.
    r.anchorMin = r.anchorMax = {0.5f, 0};
    r.pivot = {0.5f, 0};
    eng::Transform& t = frame.transform();
    stations::Words("Title", t, title, 36, {480, 46}, {0, 118});
    stations::Words("LeftLabel", t, leftLabel, 24, {120, 30}, {-170, 74});
    eng::Text& left = stations::Label("Left", t, "0", 32, {130, 40}, {-75, 74});
    stations::Words("RightLabel", t, rightLabel, 24, {120, 30}, {65, 74});
    eng::Text& right = stations::Label("Right", t, "0", 32, {130, 40}, {175, 74});
    // Hidden only after its contents are built; from then on the station decides when it shows.
    frame.object().SetActive(false);
    return {&frame.object(), &t, &left, &right};
}

// A station without model whose zone opens `box`; its zone is moved by the root.
template <class StationT>
StationT& BoxStation(const std::string& name, eng::Object& box, eng::Ref<BuildingActivator>& zone) {
    eng::Object& o = eng::CreateObject(name);
    auto& station = o.AddComponent<StationT>();
    // This entry is the station's only link to its box; without it the zone would have nothing to
    // open.
    station.hidingObjects.push_back(&box);
    stations::AddActivationZone(o, {0, 1.5f, 0}, {5.0f, 3.0f, 5.0f});
    // The zone is found by its child name and used without a null test, so this must follow
    // AddActivationZone and keep to the name that call gives. The result goes straight into the
    // root's handle.
    zone = o.transform.Find("ActivationZone")->object().GetComponent<BuildingActivator>();
    return station;
}
}  // namespace

void BuildToolBoxPanels(ToolBox& root) {
    eng::Canvas& canvas = eng::ui::CreateCanvas("ToolBoxCanvas");
    UseGameScaling(canvas);
    canvas.sortingOrder = 12;

    Box hive = MakeBox(canvas.transform(), "BoxBeeHive", "station.hive", "station.hive.bees", "station.hive.power");
    stations::AddPurchaseButton<HireBeeButton>(*hive.contents, "HireBeeButton", "station.hive.hire", {-125, -40}, kHireGreen);
    stations::AddPurchaseButton<UpgradeBeeButton>(*hive.contents, "UpgradeBeeButton", "station.hive.upgrade", {125, -40},
                                                  kPowerOrange);
    auto& hiveStation = BoxStation<BuildingBeeHive>("RootBeeHive", *hive.object, root.beehiveActivator);
    // The box's two value lines become the station's own text fields; until something writes to
    // them they show the "0" they were built with.
    hiveStation.beesCountTextUI = hive.left;
    hiveStation.beesUpgradeLevelTextUI = hive.right;
    root.boxBeeHive = hive.object;

    Box tools = MakeBox(canvas.transform(), "BoxTools", "station.tools", "station.tools.bag", "station.tools.damage");
    stations::AddPurchaseButton<UpgradeHoneyBagButton>(*tools.contents, "UpgradeHoneyBagButton", "station.tools.bag.upgrade",
                                                       {-125, -40}, kBagBlue);
    stations::AddPurchaseButton<UpgradeWeaponButton>(*tools.contents, "UpgradeWeaponButton", "station.tools.weapon.upgrade",
                                                     {125, -40}, kWeaponRed);
    auto& toolsStation = BoxStation<BuildingHoneyBagMarket>("RootTools", *tools.object, root.toolsActivator);
    toolsStation.currentCapacityTextUI = tools.left;
    toolsStation.currentEffiencyTextUI = tools.right;
    root.boxTools = tools.object;
}
