/*
 * Picks the tint by state, disabled before pressed, and raises onClick only while the button is
 * interactable, active and enabled.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

vec4 Selectable::tint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::Click() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace eng
