/*
 * Builds interface objects and hands back the component the caller goes on to set up. Images and
 * texts start as a plain element and buttons as an image, so size and position are applied in one
 * place, while a canvas is made on its own as a root.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng::ui {

Canvas& CreateCanvas(const std::string& name, RenderMode mode) {
    // The scope spans both components and the render mode, and closes when the function returns.
    BuildScope build;
    Object& o = World::Get().CreateObject(name);
    o.AddComponent<RectTransform>();
    Canvas& c = o.AddComponent<Canvas>();
    c.renderMode = mode;
    return c;
}

RectTransform& CreateElement(const std::string& name, Transform& parent, vec2 size, vec2 anchoredPosition) {
    Object& o = World::Get().CreateObject(name, &parent);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.sizeDelta = size;
    r.anchoredPosition = anchoredPosition;
    return r;
}

Image& CreateImage(const std::string& name, Transform& parent, vec2 size, vec2 anchoredPosition, vec4 color) {
    Image& i = CreateElement(name, parent, size, anchoredPosition).object().AddComponent<Image>();
    i.color = color;
    return i;
}

Text& CreateText(const std::string& name, Transform& parent, const std::string& text, float fontSize,
                 vec2 size, vec2 anchoredPosition) {
    Text& t = CreateElement(name, parent, size, anchoredPosition).object().AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    // Callers who want another alignment set it on the returned reference.
    t.alignment = TextAnchor::MiddleCenter;
    return t;
}

Button& CreateButton(const std::string& name, Transform& parent, vec2 size, vec2 anchoredPosition,
                     vec4 color) {
    BuildScope build;  // the button finds its image when it wakes
    Image& i = CreateImage(name, parent, size, anchoredPosition, color);
    return i.object().AddComponent<Button>();
}

}  // namespace eng::ui
