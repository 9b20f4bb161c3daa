#include "ui/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "ui/LocalizedText.h"
#include "ui/Setting.h"
#include "ui/guide/GuideSettings.h"
#include "ui/motion/ButtonClick.h"
#include "ui/ScreenCanvas.h"
#include "ui/HudKit.h"
#include "engine/ui/FitInside.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/SafeAreaFrame.h"
#include "engine/ui/ScreenRole.h"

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
// Row heights: twelve rows share the panel's 600 units, kRow apart.
constexpr float kRow = 46;
constexpr float kChoiceHeight = 40;
const vec2 kSwitchSize{150, 42};
const float kKnob = kSwitchSize.y - 10;

eng::Text& Label(eng::Transform& parent, const std::string& text, float size, vec2 box, vec2 at, vec4 color,
                 float outline = 0) {
    eng::Text& t = eng::ui::CreateText("Label", parent, text, size, box, at);
    t.color = color;
    t.outlineColor = kInk;
    t.outlineWidth = outline;
    t.wrap = false;
    return t;
}

// A label in the player's language: the table text of `key`, written again when the language changes.
eng::Text& Words(eng::Transform& parent, const std::string& key, float size, vec2 box, vec2 at, vec4 color,
                 float outline = 0) {
    return Localize(Label(parent, "", size, box, at, color, outline), key);
}

// `caption` is a literal (a sign such as "X" or "+") or, with `words`, a key of the string tables.
eng::Button& RoundedButton(const std::string& name, eng::Transform& parent, vec2 size, vec2 at, vec4 color,
                           const std::string& caption, float captionSize, bool words = true) {
    eng::Button& b = eng::ui::CreateButton(name, parent, size, at, color);
    b.GetComponent<eng::Image>()->cornerRadius = std::min(size.x, size.y) * 0.3f;
    b.object().AddComponent<ButtonClick>();
    if (!caption.empty()) {
        if (words)
            Words(b.transform(), caption, captionSize, size, {0, 0}, kWhite, 2);
        else
            Label(b.transform(), caption, captionSize, size, {0, 0}, kWhite, 2);
    }
    return b;
}

// One look of a switch: a coloured track with its knob at the end that names the state, and the
// state in words, so that neither the colour nor the knob alone has to tell it.
eng::Object& SwitchLook(eng::Transform& track, bool on) {
    eng::Image& look = eng::ui::CreateImage(on ? "On" : "Off", track, kSwitchSize, {0, 0}, on ? kOn : kOff);
    look.cornerRadius = kSwitchSize.y / 2;
    look.raycastTarget = false;
    const float knobX = kSwitchSize.x / 2 - 5 - kKnob / 2;
    eng::Image& knob = eng::ui::CreateImage("Knob", look.transform(), {kKnob, kKnob}, {on ? knobX : -knobX, 0}, kWhite);
    knob.cornerRadius = kKnob / 2;
    knob.raycastTarget = false;
    Words(look.transform(), on ? "settings.on" : "settings.off", 26, {90, 40}, {on ? -22.0f : 22.0f, 0}, kWhite, 2);
    return look.object();
}

// A labelled row with a switch; the button is the whole track.
eng::Button& SwitchRow(eng::Transform& panel, const std::string& name, const std::string& caption, float y,
                       eng::Ref<eng::Object>& onLook, eng::Ref<eng::Object>& offLook) {
    eng::Text& label = Words(panel, caption, 32, {260, kRow}, {-120, y}, kInk);
    label.alignment = eng::TextAnchor::MiddleLeft;
    eng::Button& track = eng::ui::CreateButton(name, panel, kSwitchSize, {150, y}, vec4(0, 0, 0, 0));
    track.object().AddComponent<ButtonClick>();
    onLook = &SwitchLook(track.transform(), true);
    offLook = &SwitchLook(track.transform(), false);
    return track;
}

// A labelled row of buttons of which one is chosen: each is grey with a green "chosen" look over
// it that the Setting shows on the chosen one only. The captions say the options in words
// (keys of the string tables, as every caption here).
ChoiceButtons ChoiceRow(eng::Transform& panel, const std::string& name, const std::string& caption, float y,
                        const std::vector<std::string>& options) {
    eng::Text& label = Words(panel, caption, 32, {210, kRow}, {-145, y}, kInk);  // left edge as the switches
    label.alignment = eng::TextAnchor::MiddleLeft;
    ChoiceButtons row;
    const float left = -20, width = 290, gap = 8;
    const float each = (width - gap * float(options.size() - 1)) / float(options.size());
    for (size_t i = 0; i < options.size(); ++i) {
        vec2 at{left + each * 0.5f + float(i) * (each + gap), y};
        eng::Button& b = RoundedButton(name + std::to_string(i), panel, {each, kChoiceHeight}, at, kOff, "", 0);
        eng::Image& chosen = eng::ui::CreateImage("Chosen", b.transform(), {each, kChoiceHeight}, {0, 0}, kOn);
        chosen.cornerRadius = kChoiceHeight * 0.3f;
        chosen.raycastTarget = false;
        Words(b.transform(), options[i], 26, {each, kChoiceHeight}, {0, 0}, kWhite, 2);
        row.buttons.push_back(&b);
        row.chosenLooks.push_back(&chosen.object());
    }
    return row;
}

// The hints' page: a box over the whole panel (as the reset question), opened by a "?" that
// mirrors the close button, with the guide's switch and "show all hints again".
void BuildGuidePage(eng::Transform& panel) {
    eng::Image& page = eng::ui::CreateImage("Hints", panel, kPanelSize, {0, 0}, vec4(1.0f, 0.95f, 0.85f, 1.0f));
    page.cornerRadius = 30;
    eng::Transform& t = page.transform();
    auto& hints = page.object().AddComponent<GuideSettings>();
    // Under every box of the panel (the page, the reset question) that covers its place.
    eng::Button& open = RoundedButton("HintsButton", panel, {56, 56}, {-259, 266}, kAmber, "?", 30, false);
    open.transform().SetSiblingIndex(0);
    hints.openButton = &open;
    Words(t, "guide.settings.title", 44, {400, 56}, {0, 266}, kInk);
    hints.closeButton = &RoundedButton("CloseButton", t, {56, 56}, {259, 266}, kOff, "X", 30, false);
    hints.guideSwitch = &SwitchRow(t, "GuideButton", "guide.settings.show", 120, hints.guideOngo, hints.guideOffgo);
    hints.again = &RoundedButton("HintsAgainButton", t, {400, 64}, {0, 20}, kOn, "guide.settings.again", 30);
    eng::Text& done = Words(t, "guide.settings.again.done", 26, {540, 40}, {0, -50}, kInk);
    hints.message = &done;
}

void BuildOpenButton(Setting& setting) {
    // The HUD's top right corner, inside the safe area, scaled as the HUD is.
    eng::Canvas& canvas = eng::ui::CreateCanvas("SettingsButtonCanvas");
    UseGameScaling(canvas);
    canvas.sortingOrder = 15;
    eng::RectTransform& area = eng::ui::CreateElement("Area", canvas.transform());
    area.object().AddComponent<eng::SafeAreaFrame>();
    eng::Button& open = hud::IconButton(area.transform(), "SettingsButton", kGearSprite, 64, {-16, -16});
    hud::Pin(*open.GetComponent<eng::RectTransform>(), {1, 1});
    open.object().AddComponent<eng::KeepClear>();
    eng::Ref<Setting> ref = &setting;
    open.onClick.Add(open, [ref] {
        if (Setting* s = ref.get()) s->OpenSetting();
    });
}
}  // namespace

Setting& BuildSettingsPanel() {
    // Half way between following the width and the height: the panel fits a phone held upright
    // and a wide desktop window alike, clear of the banner at the bottom.
    eng::Canvas& canvas = eng::ui::CreateCanvas("SettingsCanvas");
    UseGameScaling(canvas);
    canvas.sortingOrder = 40;  // over the HUD, the boosters and the windows

    // The shade catches every touch while the panel is open, so the keeper stays put.
    eng::Image& shade =
        eng::ui::CreateImage("Settings", canvas.transform(), {4000, 4000}, {0, 0}, vec4(0, 0, 0, 0.45f));
    shade.rectTransform()->Stretch();  // the whole screen, which the safe-area frame below needs
    shade.object().AddComponent<eng::ScreenRole>().kind = eng::ScreenRole::Kind::Modal;
    Setting& s = shade.object().AddComponent<Setting>();
    // The panel lives in the safe area and is scaled down where the screen is short (640x360),
    // so its title, its close button and "Reset progress" stay on the screen and off the banner.
    eng::RectTransform& area = eng::ui::CreateElement("Area", shade.transform());
    area.object().AddComponent<eng::SafeAreaFrame>();
    eng::Image& panel = eng::ui::CreateImage("Panel", area.transform(), kPanelSize, {0, 0}, kPanel);
    panel.cornerRadius = 30;
    panel.object().AddComponent<eng::FitInside>().margin = 8;
    eng::Transform& p = panel.transform();
    Words(p, "settings.title", 44, {400, 56}, {0, 266}, kInk);
    s.closeButton = &RoundedButton("CloseButton", p, {56, 56}, {259, 266}, kOff, "X", 30, false);

    // Rows from the top, kRow apart.
    auto row = [](int i) { return 206 - kRow * float(i); };
    s.music = &SwitchRow(p, "MusicButton", "settings.music", row(0), s.musicOngo, s.musicOffgo);
    s.Vibrate = &SwitchRow(p, "VibrateButton", "settings.vibration", row(1), s.VibrateOngo, s.VibrateOffgo);
    s.reducedMotion = &SwitchRow(p, "ReducedMotionButton", "settings.calmMotion", row(2), s.reducedMotionOngo,
                                 s.reducedMotionOffgo);
    s.largeText =
        &SwitchRow(p, "LargeTextButton", "settings.largeText", row(3), s.largeTextOngo, s.largeTextOffgo);

    const float soundsY = row(4);
    eng::Text& sounds = Words(p, "settings.sounds", 32, {200, kRow}, {-150, soundsY}, kInk);
    sounds.alignment = eng::TextAnchor::MiddleLeft;
    s.volumeDown = &RoundedButton("VolumeDown", p, {44, 44}, {-30, soundsY}, kAmber, "-", 36, false);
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
    s.volumeUp = &RoundedButton("VolumeUp", p, {44, 44}, {180, soundsY}, kAmber, "+", 36, false);

    // In the order of the choices' indices (data/PlayerSettings.h).
    s.notation = ChoiceRow(p, "Notation", "settings.numbers", row(5),
                           {"settings.numbers.short", "settings.numbers.scientific"});
    s.frameRate = ChoiceRow(p, "FrameRate", "settings.frameRate", row(6),
                            {"settings.frameRate.30", "settings.frameRate.60"});
    s.shadows = ChoiceRow(p, "Shadows", "settings.shadows", row(7),
                          {"settings.shadows.off", "settings.shadows.low", "settings.shadows.high"});
    s.language = ChoiceRow(p, "Language", "settings.language", row(8),
                           {"settings.language.en", "settings.language.zh"});

    // The save transfer: two buttons and the line that says what happened.
    const vec4 kBlue{0.27f, 0.55f, 0.85f, 1};
    const float saveY = row(9) - 2;
    s.exportSave =
        &RoundedButton("CopySaveButton", p, {250, 40}, {-135, saveY}, kBlue, "settings.copySave", 28);
    s.importSave =
        &RoundedButton("PasteSaveButton", p, {250, 40}, {135, saveY}, kBlue, "settings.pasteSave", 28);
    s.transferMessage = &Label(p, "", 22, {560, 24}, {0, saveY - 33}, kInk);

    s.resetProgress =
        &RoundedButton("ResetProgressButton", p, {340, 44}, {0, -272}, kDanger, "settings.reset", 30);

    // The question covers the panel's buttons, so only its two answers can be tapped.
    eng::Image& ask =
        eng::ui::CreateImage("ResetConfirm", p, kPanelSize, {0, 0}, vec4(1.0f, 0.93f, 0.8f, 1.0f));
    ask.cornerRadius = 30;
    eng::Text& q =
        Words(ask.transform(), "settings.reset.question", 34, {540, 50}, {0, 110}, kInk);
    q.wrap = true;
    Words(ask.transform(), "settings.reset.warning1", 26, {540, 40}, {0, 45}, kInk);
    Words(ask.transform(), "settings.reset.warning2", 26, {540, 40}, {0, 10}, kInk);
    s.resetConfirmYes =
        &RoundedButton("ConfirmReset", ask.transform(), {230, 90}, {-130, -110}, kDanger, "settings.reset.yes", 34);
    s.resetConfirmNo =
        &RoundedButton("CancelReset", ask.transform(), {230, 90}, {130, -110}, kOn, "settings.reset.no", 30);
    s.resetConfirmgo = &ask.object();

    BuildGuidePage(p);
    BuildOpenButton(s);
    return s;
}
