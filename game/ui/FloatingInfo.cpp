/*
 * Fills a floating text and icon, then moves and fades them over one shared lifetime.
 */
#include "ui/FloatingInfo.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

void FloatingInfo::Show(const std::string& text, const std::string& iconName) {
    if (eng::Text* t = infoText.get()) t->text = text;
    if (eng::Image* i = icon.get()) {
        i->spriteName = iconName;
        i->object().SetActive(!iconName.empty());
    }
}

void FloatingInfo::Init(const std::string& text, const std::string& iconName) {
    Show(text, iconName);
    StartMove();
}

void FloatingInfo::StartMove() {
    // Relative, so the rise ends 6 units above wherever the object was placed.
    eng::Tween::Move(transform(), {0, 6, 0}, lifetime).SetRelative();
    if (eng::Image* i = icon.get()) eng::Tween::Fade(*i, 0, lifetime);
    eng::Object* self = &object();
    // The end of the text's fade destroys the object; without a text there is no such end, so it
    // goes at once.
    if (eng::Text* t = infoText.get())
        eng::Tween::Fade(*t, 0, lifetime).OnComplete([self] { eng::Destroy(*self); });
    else
        eng::Destroy(*self);
}
