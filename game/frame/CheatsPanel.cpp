/*
 * Builds the developer canvas in code and wires it to the CheatsManager it adds to the canvas
 * object. BuildDeveloperTools hands that manager its opening button and its panel, then turns a
 * table of member functions into a column of buttons. A click reaches the manager through a
 * reference checked at that moment, so it does nothing once the reference yields null.
 */
#include "frame/CheatsPanel.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "frame/CheatsManager.h"
#include "platform/ScreenShot.h"
#include "platform/ShowFPS.h"
#include "ui/motion/ButtonClick.h"

namespace {
using eng::vec2;
using eng::vec4;
const vec4 kPlate{0.10f, 0.07f, 0.03f, 0.8f};
const vec4 kButton{0.25f, 0.55f, 0.85f, 1};
const vec4 kWhite{1.0f};

eng::Button& ToolButton(eng::Transform& parent, const std::string& name, const std::string& caption,
                        vec2 size, vec2 at, vec4 color) {
    eng::Button& b = eng::ui::CreateButton(name, parent, size, at, color);
    b.GetComponent<eng::Image>()->cornerRadius = 16;
    b.object().AddComponent<ButtonClick>();
    eng::Text& t = eng::ui::CreateText("Label", b.transform(), caption, 24, size);
    t.color = kWhite;
    t.outlineWidth = 1.5f;
    t.wrap = false;
    return b;
}

// Anchor and pivot both go to the corner, so a position is the gap between the parent's bottom
// left and the element's own.
void BottomLeft(eng::RectTransform& r) {
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 0};
}
}  // namespace

CheatsManager& BuildDeveloperTools() {
    eng::Canvas& canvas = eng::ui::CreateCanvas("CheatsCanvas");
    canvas.scaleMode = eng::ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 1;
    canvas.sortingOrder = 45;  // over the settings too: a developer reaches it at any time
    eng::Object& root = canvas.object();
    root.AddComponent<ShowFPS>();
    root.AddComponent<ScreenShot>();
    auto& cheats = root.AddComponent<CheatsManager>();

    // Bottom left, above the banner; the frame-rate line sits on top of it, the panel above both.
    eng::Button& open = ToolButton(canvas.transform(), "CheatButton", "Cheats", {120, 60},
                                   {16, ShowFPS::kLineAboveBottom - 60}, kPlate);
    // Being 60 tall and placed 60 below kLineAboveBottom, the button has its top edge exactly at
    // that height.
    BottomLeft(*open.GetComponent<eng::RectTransform>());
    cheats.cheatButton = &open.object();

    eng::Image& box = eng::ui::CreateImage("CheatsBox", canvas.transform(), {300, 440},
                                           {16, ShowFPS::kLineAboveBottom + 70}, kPlate);
    box.cornerRadius = 20;
    BottomLeft(*box.rectTransform());
    cheats.cheatsBox = &box.object();
    struct Entry {
        const char* name;
        const char* caption;
        void (CheatsManager::*op)();
    };
    const Entry entries[] = {
        {"SpeedFast", "Speed 60", &CheatsManager::SetSpeed4},
        {"SpeedNormal", "Speed 15", &CheatsManager::SetSpeed1},
        {"AddGold", "Add gold", &CheatsManager::AddGold},
        {"NextLevel", "Next island", &CheatsManager::NextLevel},
        {"ResetGame", "Reset game", &CheatsManager::ResetGame},
        {"Shadows", "Shadows on/off", &CheatsManager::ToggleShadows},
        {"Close", "Close", &CheatsManager::HideCheats},
    };
    // Seven rows 58 apart run from 174 down to -174, centred on the box; with 50-high buttons that
    // leaves 8 between rows and 21 at each end of the 440-high box.
    float y = 174;
    eng::Ref<CheatsManager> ref = &cheats;
    for (const Entry& e : entries) {
        eng::Button& b = ToolButton(box.transform(), e.name, e.caption, {260, 50}, {0, y}, kButton);
        // Copied because e refers into the local table, which is gone by the time a click arrives.
        auto op = e.op;
        b.onClick.Add(b, [ref, op] {
            if (CheatsManager* c = ref.get()) (c->*op)();
        });
        y -= 58;
    }
    open.onClick.Add(open, [ref] {
        if (CheatsManager* c = ref.get()) c->ShowCheats();
    });
    return cheats;
}
