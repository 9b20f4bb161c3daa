/*
 * Keeps labels stamped with their frame number and drops those of other frames whenever the list
 * is added to or read.
 */
#include "engine/render/Gui.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {
std::vector<GuiLabel>& Labels() {
    static std::vector<GuiLabel> list;
    // The static initialiser registers the reset hook just once, on first use; the comma
    // expression only supplies a value.
    static bool hooked = (World::AddResetHook([] { list.clear(); }), true);
    (void)hooked;
    return list;
}
void DropOld(std::vector<GuiLabel>& l) {
    l.erase(std::remove_if(l.begin(), l.end(), [](const GuiLabel& g) { return g.frame != Time::frameCount; }),
            l.end());
}
}  // namespace

void Gui::Label(vec2 position, const std::string& text, float fontSize, vec4 color) {
    auto& l = Labels();
    DropOld(l);
    l.push_back({position, text, fontSize, color, Time::frameCount});
}

std::vector<GuiLabel> Gui::CurrentLabels() {
    auto& l = Labels();
    DropOld(l);
    return l;
}

}  // namespace eng
