#pragma once
// Builders for interface trees from code (templates, tests, the game's screens). Each makes one
// object with a RectTransform under `parent` (none: a root).
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

// A root canvas object with its RectTransform.
Canvas& CreateCanvas(const std::string& name, RenderMode mode = RenderMode::ScreenSpaceOverlay);
// A plain element: anchored at the parent's centre, the given size, pivot centred.
RectTransform& CreateElement(const std::string& name, Transform& parent, vec2 size = {100, 100},
                             vec2 anchoredPosition = {0, 0});
Image& CreateImage(const std::string& name, Transform& parent, vec2 size = {100, 100},
                   vec2 anchoredPosition = {0, 0}, vec4 color = vec4(1.0f));
Text& CreateText(const std::string& name, Transform& parent, const std::string& text, float fontSize = 32,
                 vec2 size = {300, 60}, vec2 anchoredPosition = {0, 0});
// An image with a button on it.
Button& CreateButton(const std::string& name, Transform& parent, vec2 size = {200, 80},
                     vec2 anchoredPosition = {0, 0}, vec4 color = vec4(1.0f));

}  // namespace eng::ui
