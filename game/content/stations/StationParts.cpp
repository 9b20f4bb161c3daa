#include "content/stations/StationParts.h"

#include "buildings/Building.h"
#include "content/PhysicsLayers.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/Ui.h"

namespace stations {

eng::Text& Label(const std::string& name, eng::Transform& parent, const std::string& text, float size,
                 eng::vec2 box, eng::vec2 at, eng::vec4 color, float outline) {
    eng::Text& t = eng::ui::CreateText(name, parent, text, size, box, at);
    t.color = color;
    t.outlineWidth = outline;
    t.wrap = false;
    return t;
}

void AddActivationZone(eng::Object& root, eng::vec3 center, eng::vec3 size) {
    eng::Object& zone = eng::CreateObject("ActivationZone", &root.transform);
    zone.transform.localPosition = center;
    zone.layer = content::kZoneLayer;
    auto& box = zone.AddComponent<eng::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    zone.AddComponent<BuildingActivator>();
}

Panel AddPanel(Building& b, eng::vec3 at, eng::vec2 size, float cornerRadius) {
    eng::Object& c = eng::CreateObject("Canvas", &b.object().transform);
    c.transform.localPosition = at;
    c.transform.localRotation = eng::Euler(50, 0, 0);
    c.transform.localScale = eng::vec3(kCanvasScale);
    c.AddComponent<eng::RectTransform>().sizeDelta = size;
    auto& canvas = c.AddComponent<eng::Canvas>();
    canvas.renderMode = eng::RenderMode::WorldSpace;
    eng::Image& frame = eng::ui::CreateImage("Panel", c.transform, size, {0, 0}, kPanel);
    frame.cornerRadius = cornerRadius;
    b.sizableObject = frame.GetComponent<eng::RectTransform>();
    b.canvas = &canvas;
    return {&canvas, &frame};
}

eng::Transform& AddContents(Building& b, eng::Image& frame) {
    eng::RectTransform& holder =
        eng::ui::CreateElement("Contents", frame.transform(), frame.rectTransform()->sizeDelta);
    b.scalableObjects.push_back(&holder.object());
    return holder.object().transform;
}

}  // namespace stations
