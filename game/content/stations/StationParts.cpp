/*
 * Builds the pieces that stations are put together from: labels, trigger zones, signs, screen
 * panels and purchase buttons. A panel takes two calls: AddPanel makes the canvas, the safe area
 * and the frame and ties them to the building, then AddContents hangs a holder under that frame,
 * and the station puts its own elements into the holder. AddContents looks up the placer that
 * AddPanel created, so AddPanel has to come first. Text goes in as a string table key, except for
 * numbers and other text set at run time.
 */
#include "content/stations/StationParts.h"

#include "balance/Strings.h"
#include "buildings/Building.h"
#include "buildings/UpgradeButtonDisabler.h"
#include "ui/motion/ButtonClick.h"
#include "content/PhysicsLayers.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/SafeAreaFrame.h"
#include "engine/ui/Ui.h"
#include "ui/HudKit.h"
#include "ui/LocalizedText.h"
#include "ui/motion/CameraFacing.h"
#include "ui/ScreenCanvas.h"
#include "ui/StationPanel.h"

namespace stations {

eng::Text& Words(const std::string& name, eng::Transform& parent, const std::string& key, float size,
                 eng::vec2 box, eng::vec2 at, eng::vec4 color, float outline) {
    // The label is created empty because its text comes from the key.
    return Localize(Label(name, parent, "", size, box, at, color, outline), key);
}

eng::Text& Label(const std::string& name, eng::Transform& parent, const std::string& text, float size,
                 eng::vec2 box, eng::vec2 at, eng::vec4 color, float outline) {
    eng::Text& t = eng::ui::CreateText(name, parent, text, size, box, at);
    t.color = color;
    t.outlineWidth = outline;
    // Keeps the label on a single line, however long a translation is.
    t.wrap = false;
    return t;
}

void AddActivationZone(eng::Object& root, eng::vec3 center, eng::vec3 size) {
    eng::Object& zone = eng::CreateObject("ActivationZone", &root.transform);
    zone.transform.localPosition = center;
    // Layer and trigger are set on the child alone, so the station's root keeps its own layer. As
    // a trigger the box reports the keeper without blocking the way.
    zone.layer = content::kZoneLayer;
    auto& box = zone.AddComponent<eng::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    zone.AddComponent<BuildingActivator>();
}

void AddSign(eng::Object& station, const std::string& icon, const std::string& key, eng::vec3 at) {
    eng::Object& c = eng::CreateObject("Sign", &station.transform);
    c.transform.localPosition = at;
    // One unit becomes 0.0095 x 1.5 = 0.01425 metres, so the 76-unit plate stands about 1.08
    // metres high.
    c.transform.localScale = eng::vec3(kCanvasScale * 1.5f);
    c.AddComponent<eng::RectTransform>().sizeDelta = {300, 76};
    c.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
    c.AddComponent<RotateToCamera>();
    // Wide enough for the name in either language; the text shrinks into it where it must.
    float width = 96 + 26 * Strings::WidestInEms(key);
    // A name 5 ems wide gives a plate of 226 units, from -113 to 113. The icon is centred at -79
    // and juts 8 units past the left edge; the name's box is 146 wide and runs from -43 to 103.
    eng::Image& plate = hud::Plate(c.transform, "Plate", {width, 76}, {0, 0});
    hud::Icon(plate.transform(), icon, 84, {-width / 2 + 34, 0});
    Localize(hud::Number(plate.transform(), "Name", "", 44, {width - 80, 70}, {30, 0}), key);
}

Panel AddPanel(Building& b, eng::vec3 at, eng::vec2 size, float cornerRadius) {
    // The canvas object marks the point above the station that the panel's tail points at.
    eng::Object& c = eng::CreateObject("Canvas", &b.object().transform);
    c.transform.localPosition = at;
    c.AddComponent<eng::RectTransform>();
    auto& canvas = c.AddComponent<eng::Canvas>();
    UseGameScaling(canvas);
    canvas.sortingOrder = kPanelSortingOrder;
    eng::RectTransform& area = eng::ui::CreateElement("Area", c.transform);
    area.object().AddComponent<eng::SafeAreaFrame>();
    eng::Image& frame = eng::ui::CreateImage("Panel", area.transform(), size, {0, 0}, kPanel);
    frame.cornerRadius = cornerRadius;
    auto& placer = c.AddComponent<StationPanel>();
    // The placer gets the safe area as well as the frame, since it positions the one with regard
    // to the other.
    placer.building = &b;
    placer.area = &area;
    placer.panel = frame.rectTransform();
    // A building holds one panel: a second call would replace both of these pointers.
    b.sizableObject = frame.GetComponent<eng::RectTransform>();
    b.canvas = &canvas;
    return {&canvas, &frame};
}

eng::Object& AddPurchaseButtonLook(eng::Transform& parent, const std::string& name, const std::string& caption,
                                   eng::vec2 at, eng::vec4 color, eng::Text*& price) {
    eng::Button& button = eng::ui::CreateButton(name, parent, {230, 120}, at, color);
    auto* body = button.GetComponent<eng::Image>();
    body->cornerRadius = 22;
    eng::Object& o = button.object();
    // The look comes first, so that its start has found the button before the price is first shown.
    auto& look = o.AddComponent<UpgradeButtonDisabler>();
    // Each list has one entry, for the body. An image added here needs its two colours at the same
    // position in the other lists.
    look.coloredImages = {body};
    look.enabledColors = {color};
    look.disabledColors = {kGrey};
    o.AddComponent<ButtonClick>();
    Words("Caption", o.transform, caption, 26, {220, 40}, {0, 30}, kWhite, 2).minFontSize = 18;
    eng::Image& coin = hud::Icon(o.transform, "gold", 40, {-72, -22});
    // Hands the text back through the reference parameter; AddPurchaseButton passes it on to the
    // purchase component as textUI.
    price = &hud::Number(o.transform, "Price", "0", 34, {140, 46}, {22, -22});
    look.priceObjects = {&coin.object(), &price->object()};
    // In the price's place while the purchase is locked: the lock and what to do first.
    eng::RectTransform& lock = eng::ui::CreateElement("Lock", o.transform, {220, 46}, {0, -22});
    hud::Icon(lock.transform(), "lock", 40, {-84, 0});
    look.lockReason = &hud::Number(lock.transform(), "Reason", "", 22, {160, 44}, {20, 0});
    // The lock shares the row at y = -22 with the coin and the price, so it starts hidden and must
    // not show together with them.
    lock.object().SetActive(false);
    look.lock = &lock.object();
    eng::Image& badge = eng::ui::CreateImage("AdvIcon", o.transform, {62, 40}, {100, 55}, kAdBadge);
    badge.cornerRadius = 12;
    Words("Text", badge.transform(), "ad.badge", 24, {60, 36}, {0, 0}, kWhite, 1.5f).minFontSize = 16;
    badge.object().SetActive(false);
    look.AdvIcon = &badge.object();
    return o;
}

eng::Transform& AddContents(Building& b, eng::Image& frame) {
    // Taken from the frame's sizeDelta, so the frame needs its final size before this call; the
    // holder and the tail do not follow a later change.
    eng::vec2 size = frame.rectTransform()->sizeDelta;
    eng::RectTransform& holder = eng::ui::CreateElement("Contents", frame.transform(), size);
    b.scalableObjects.push_back(&holder.object());
    // The tail under the panel, a turned square half hidden behind it; it unfolds with the
    // contents and the panel's placer slides it under the station.
    eng::Image& tail = eng::ui::CreateImage("Tail", holder.transform(), {30, 30}, {0, -size.y / 2}, kPanel);
    // Turned by 45 degrees, the 30-unit square reaches about 21 units from its centre on the
    // panel's lower edge, and that much shows as a point below.
    tail.transform().SetLocalEulerAngles({0, 0, 45});
    tail.raycastTarget = false;
    // First among the holder's children, so that contents added later are drawn over it.
    tail.transform().SetSiblingIndex(0);
    // A frame without a StationPanel above it is accepted; its tail then stays at the middle of
    // the lower edge.
    if (auto* placer = frame.GetComponentInParent<StationPanel>()) placer->tail = tail.rectTransform();
    return holder.object().transform;
}

}  // namespace stations
