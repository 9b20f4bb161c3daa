/*
 * Creates a template object as a child of the given parent, lines it up with that parent, and
 * returns null when instantiation yields nothing.
 */
#include "buildings/PanelElement.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace hud {

eng::Object* InstantiateElement(const std::string& templateName, eng::Transform& parent) {
    eng::Object* o = eng::Instantiate(templateName, parent.position(), parent.rotation(), &parent);
    if (o) {
        o->transform.localPosition = eng::vec3(0.0f);
        o->transform.localRotation = eng::Identity();
    }
    return o;
}

}  // namespace hud
