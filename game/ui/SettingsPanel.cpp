#include "ui/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "ui/Setting.h"
#include "ui/motion/ButtonClick.h"

namespace {
using eng::vec2;
using eng::vec4;

const vec4 kPanel{1.0f, 0.97f, 0.89f, 1};
const vec4 kInk{0.33f, 0.2f, 0.09f, 1};
const vec4 kWhite{1.0f};
const vec4 kOn{0.36f, 0.73f, 0.3f, 1};
const vec4 kOff{0.62f, 0.6f, 0.58f, 1};
const vec4 kAmber{1.0f, 0.72f, 0.2f, 1};
const vec4 kDanger{0.86f, 0.3f, 0.24f, 1};
constexpr const char* kGearSprite = "settings";
// Fits a 720-unit-high window with room for the banner below.
const vec2 kPanelSize{600, 600};

// A white gear on transparent ground, painted once.
void RegisterGearSprite() {
    if (eng::Sprites::Find(kGearSprite)) return;
    const int n = 96;
    auto tex = eng::Texture::Create(n, n, vec4(0.0f));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            vec2 p = (vec2(float(x), float(y)) + 0.5f) / float(n) - 0.5f;
            float r = glm::length(p), a = std::atan2(p.y, p.x);
            float teeth = std::cos(8.0f * a) > 0.25f ? 0.46f : 0.36f;
            // Soft edges, about one pixel wide.
            float outer = std::clamp((teeth - r) * float(n), 0.0f, 1.0f);
            float hole = std::clamp((r - 0.15f) * float(n), 0.0f, 1.0f);
            tex->SetPixel(x, y, vec4(1, 1, 1, outer * hole));
        }
    tex->Apply();
    eng::Sprites::Register(kGearSprite, tex);
}

eng::Text& Label(eng::Transform& parent, const std::string& text, float size, vec2 box, vec2 at, vec4 color,
                 float outline = 0) {
    eng::Text& t = eng::ui::CreateText("Label", parent, text, size, box, at);
    t.color = color;
    t.outlineColor = kInk;
    t.outlineWidth = outline;
    t.wrap = false;
    return t;
}

eng::Button& RoundedButton(const std::string& name, eng::Transform& parent, vec2 size, vec2 at, vec4 color,
                           const std::string& caption, float captionSize) {
    eng::Button& b = eng::ui::CreateButton(name, parent, size, at, color);
    b.GetComponent<eng::Image>()->cornerRadius = std::min(size.x, size.y) * 0.3f;
    b.object().AddComponent<ButtonClick>();
    if (!caption.empty()) Label(b.transform(), caption, captionSize, size, {0, 0}, kWhite, 2);
    return b;
}

// One look of a switch: a coloured track with its knob at the end that names the state, and the
// state in words, so that neither the colour nor the knob alone has to tell it.
eng::Object& SwitchLook(eng::Transform& track, bool on) {
    eng::Image& look = eng::ui::CreateImage(on ? "On" : "Off", track, {150, 64}, {0, 0}, on ? kOn : kOff);
    look.cornerRadius = 32;
    look.raycastTarget = false;
    eng::Image& knob =
        eng::ui::CreateImage("Knob", look.transform(), {52, 52}, {on ? 43.0f : -43.0f, 0}, kWhite);
    knob.cornerRadius = 26;
    knob.raycastTarget = false;
    Label(look.transform(), on ? "ON" : "OFF", 26, {90, 40}, {on ? -22.0f : 22.0f, 0}, kWhite, 2);
    return look.object();
}

// A labelled row with a switch; the button is the whole track.
eng::Button& SwitchRow(eng::Transform& panel, const std::string& name, const std::string& caption, float y,
                       eng::Ref<eng::Object>& onLook, eng::Ref<eng::Object>& offLook) {
    eng::Text& label = Label(panel, caption, 34, {260, 50}, {-120, y}, kInk);
    label.alignment = eng::TextAnchor::MiddleLeft;
    eng::Button& track = eng::ui::CreateButton(name, panel, {150, 64}, {150, y}, vec4(0, 0, 0, 0));
    track.object().AddComponent<ButtonClick>();
    onLook = &SwitchLook(track.transform(), true);
    offLook = &SwitchLook(track.transform(), false);
    return track;
}

// A labelled row of buttons of which one is chosen: each is grey with a green "chosen" look over
// it that the Setting shows on the chosen one only. The captions say the options in words.
ChoiceButtons ChoiceRow(eng::Transform& panel, const std::string& name, const std::string& caption, float y,
                        const std::vector<std::string>& options) {
    eng::Text& label = Label(panel, caption, 34, {210, 50}, {-145, y}, kInk);  // left edge as the switches
    label.alignment = eng::TextAnchor::MiddleLeft;
    ChoiceButtons row;
    const float left = -20, width = 290, gap = 8;
    const float each = (width - gap * float(options.size() - 1)) / float(options.size());
    for (size_t i = 0; i < options.size(); ++i) {
        vec2 at{left + each * 0.5f + float(i) * (each + gap), y};
        eng::Button& b = RoundedButton(name + std::to_string(i), panel, {each, 56}, at, kOff, "", 0);
        eng::Image& chosen = eng::ui::CreateImage("Chosen", b.transform(), {each, 56}, {0, 0}, kOn);
        chosen.cornerRadius = 56 * 0.3f;
        chosen.raycastTarget = false;
        Label(b.transform(), options[i], 26, {each, 56}, {0, 0}, kWhite, 2);
        row.buttons.push_back(&b);
        row.chosenLooks.push_back(&chosen.object());
    }
    return row;
}

void BuildOpenButton(Setting& setting) {
    // Beside the gold counter, scaled as the HUD is, so the two never overlap.
    eng::Canvas& canvas = eng::ui::CreateCanvas("SettingsButtonCanvas");
    canvas.scaleMode = eng::ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 1;
    canvas.sortingOrder = 15;
    eng::Button& open = eng::ui::CreateButton("SettingsButton", canvas.transform(), {60, 60}, {282, -16},
                                              vec4(0.10f, 0.07f, 0.03f, 0.55f));
    eng::RectTransform& r = *open.GetComponent<eng::RectTransform>();
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    open.GetComponent<eng::Image>()->cornerRadius = 30;
    open.object().AddComponent<ButtonClick>();
    eng::Image& gear = eng::ui::CreateImage("Gear", open.transform(), {44, 44}, {0, 0});
    gear.spriteName = kGearSprite;
    gear.raycastTarget = false;
    eng::Ref<Setting> ref = &setting;
    open.onClick.Add(open, [ref] {
        if (Setting* s = ref.get()) s->OpenSetting();
    });
}
}  // namespace

Setting& BuildSettingsPanel() {
    RegisterGearSprite();
    // Half way between following the width and the height: the panel fits a phone held upright
    // and a wide desktop window alike, clear of the banner at the bottom.
    eng::Canvas& canvas = eng::ui::CreateCanvas("SettingsCanvas");
    canvas.scaleMode = eng::ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = 40;  // over the HUD, the boosters and the windows

    // The shade catches every touch while the panel is open, so the keeper stays put.
    eng::Image& shade =
        eng::ui::CreateImage("Settings", canvas.transform(), {4000, 4000}, {0, 0}, vec4(0, 0, 0, 0.45f));
    Setting& s = shade.object().AddComponent<Setting>();
    eng::Image& panel = eng::ui::CreateImage("Panel", shade.transform(), kPanelSize, {0, 45}, kPanel);
    panel.cornerRadius = 30;
    eng::Transform& p = panel.transform();
    Label(p, "Settings", 46, {400, 60}, {0, 256}, kInk);
    s.closeButton = &RoundedButton("CloseButton", p, {64, 64}, {255, 256}, kOff, "X", 32);

    s.music = &SwitchRow(p, "MusicButton", "Music", 200, s.musicOngo, s.musicOffgo);
    s.Vibrate = &SwitchRow(p, "VibrateButton", "Vibration", 134, s.VibrateOngo, s.VibrateOffgo);

    const float soundsY = 68;
    eng::Text& sounds = Label(p, "Sounds", 34, {200, 50}, {-150, soundsY}, kInk);
    sounds.alignment = eng::TextAnchor::MiddleLeft;
    s.volumeDown = &RoundedButton("VolumeDown", p, {60, 60}, {-30, soundsY}, kAmber, "-", 40);
    eng::Image& bar = eng::ui::CreateImage("VolumeBar", p, {150, 30}, {75, soundsY}, kOff);
    bar.cornerRadius = 15;
    bar.raycastTarget = false;
    eng::Image& fill = eng::ui::CreateImage("Fill", bar.transform(), {150, 30}, {0, 0}, kOn);
    fill.cornerRadius = 15;
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.raycastTarget = false;
    s.volumeFill = &fill;
    s.volumeText = &Label(bar.transform(), "100%", 24, {150, 30}, {0, 0}, kWhite, 2);
    s.volumeUp = &RoundedButton("VolumeUp", p, {60, 60}, {180, soundsY}, kAmber, "+", 40);

    // In the order of the choices' indices (data/PlayerSettings.h).
    s.notation = ChoiceRow(p, "Notation", "Numbers", 2, {"1.2M", "1.2e6"});
    s.frameRate = ChoiceRow(p, "FrameRate", "Frame rate", -64, {"30 fps", "60 fps"});
    s.shadows = ChoiceRow(p, "Shadows", "Shadows", -130, {"Off", "Low", "High"});

    s.resetProgress =
        &RoundedButton("ResetProgressButton", p, {340, 76}, {0, -228}, kDanger, "Reset progress", 32);

    // The question covers the panel's buttons, so only its two answers can be tapped.
    eng::Image& ask =
        eng::ui::CreateImage("ResetConfirm", p, kPanelSize, {0, 0}, vec4(1.0f, 0.93f, 0.8f, 1.0f));
    ask.cornerRadius = 30;
    eng::Text& q =
        Label(ask.transform(), "Start again from the first island?", 34, {540, 50}, {0, 110}, kInk);
    q.wrap = true;
    Label(ask.transform(), "Your gold, honey, bees and upgrades", 26, {540, 40}, {0, 45}, kInk);
    Label(ask.transform(), "will be gone for good.", 26, {540, 40}, {0, 10}, kInk);
    s.resetConfirmYes =
        &RoundedButton("ConfirmReset", ask.transform(), {230, 90}, {-130, -110}, kDanger, "Reset", 34);
    s.resetConfirmNo =
        &RoundedButton("CancelReset", ask.transform(), {230, 90}, {130, -110}, kOn, "Keep playing", 30);
    s.resetConfirmgo = &ask.object();

    BuildOpenButton(s);
    return s;
}
