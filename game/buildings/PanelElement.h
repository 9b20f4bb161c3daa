#pragma once
// Panel elements made from templates: the station panels' rows and the HUD's entries.
#include <string>

namespace eng {
class Object;
class Transform;
}  // namespace eng

namespace hud {
// Makes an element from a template under `parent`, in the parent's plane (no offset, no turn).
eng::Object* InstantiateElement(const std::string& templateName, eng::Transform& parent);
}  // namespace hud
