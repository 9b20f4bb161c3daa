/*
 * Runs a gold offer from opening to payout and builds its canvas and panel. Show stores the amount
 * and opens the window; OK closes it with that amount, the double button with twice as much after
 * a watched advertisement, and Hide pays through the subclass's Take. The canvas comes first, then
 * the window component on it, then the panel, which fills the window's handles.
 */
#include "ui/GoldOfferWindow.h"

#include "balance/GameExtensions.h"
#include "engine/ui/FitInside.h"
#include "engine/ui/NativeAdSlot.h"
#include "engine/ui/SafeAreaFrame.h"
#include "engine/ui/ScreenRole.h"
#include "engine/ui/Ui.h"
#include "ui/LocalizedText.h"
#include "ui/ScreenCanvas.h"
#include "ui/UIManager.h"
#include "ui/motion/ButtonClick.h"

void GoldOfferWindow::Start() {
    if (eng::Button* b = okButton.get()) b->onClick.Add(*this, [this] { OnButtonClicked(); });
    if (eng::Button* b = DoubleButton.get()) b->onClick.Add(*this, [this] { OnDoubleClicked(); });
}

// Both must be on, as Show and Hide switch the window's object and its content together.
bool GoldOfferWindow::isShown() const {
    eng::Object* c = content.get();
    return object().activeSelf() && c && c->activeSelf();
}

void GoldOfferWindow::Show(double earned) {
    earnedGold = earned;
    if (eng::Text* t = earnedText.get()) t->text = GameExtensions::ToShortView(earned);
    object().SetActive(true);
    if (eng::Object* c = content.get()) c->SetActive(true);
    adAsked.Invoke(AdAsk::HideBanner);
    adAsked.Invoke(AdAsk::ShowNative);
}

void GoldOfferWindow::Hide(double value) {
    // Paid while the window is still open, ahead of the advertisement requests below.
    Take(value);
    if (eng::Object* c = content.get()) c->SetActive(false);
    object().SetActive(false);
    adAsked.Invoke(AdAsk::ShowInterstitial);
    adAsked.Invoke(AdAsk::HideNative);
    adAsked.Invoke(AdAsk::ReShowBanner);  // the banner was hidden by Show, not yet requested
}

void GoldOfferWindow::OnDoubleClicked() {
    // The answer may come after the window is gone; the handle is then empty and nothing is paid.
    eng::Ref<GoldOfferWindow> self = this;
    rewardedVideoAsked.Invoke(
        [self](bool watched) {
            GoldOfferWindow* w = self.get();
            if (!w) return;
            // An offer of 250 pays 500 here.
            if (watched) w->Hide(w->earnedGold * 2);
            w->DoubleAnswered(watched);
        },
        RewardTag());
}

eng::Object& CreateGoldOfferCanvas(const std::string& canvasName) {
    eng::Canvas& canvas = eng::ui::CreateCanvas(canvasName);
    canvas.sortingOrder = 20;
    UseGameScaling(canvas);
    return canvas.object();
}

// Builds from back to front: a shade over the whole screen, the safe area inside it, and in that
// the advertisement slot and the panel. The window component must already be on the canvas object.
void BuildGoldOfferPanel(GoldOfferWindow& window, const GoldOfferTexts& texts) {
    using namespace eng;
    Transform& canvas = window.object().transform;
    Image& shade = ui::CreateImage("Content", canvas, {100, 100}, {0, 0}, vec4(0, 0, 0, 0.45f));
    shade.rectTransform()->Stretch();
    shade.object().AddComponent<ScreenRole>().kind = ScreenRole::Kind::Modal;  // owns the screen while open
    RectTransform& area = ui::CreateElement("Area", shade.transform());
    area.object().AddComponent<SafeAreaFrame>();
    // The host draws its native advertisement in the slot at the bottom while the window is up;
    // the panel takes the room above it, scaled down where the screen is short.
    RectTransform& slot = ui::CreateElement("NativeSlot", area.transform(), {kNativeSlotSize.x, kNativeSlotSize.y});
    // Anchor and pivot are both at the bottom centre, so the slot keeps the same gap to the area's
    // lower edge at any screen height.
    slot.SetAnchors({0.5f, 0}, {0.5f, 0});
    slot.pivot = {0.5f, 0};
    slot.anchoredPosition = {0, kWindowMargin};
    slot.object().AddComponent<NativeAdSlot>();
    // Raised by half the slot's height to centre the panel in the room above the slot: a slot 200
    // high would lift it by 100.
    Image& panel =
        ui::CreateImage("Panel", area.transform(), {560, 360}, {0, kNativeSlotSize.y / 2}, vec4(1.0f, 0.97f, 0.89f, 1));
    panel.cornerRadius = 30;
    auto& fit = panel.object().AddComponent<FitInside>();
    fit.margin = kWindowMargin;
    fit.bottomReserve = kNativeSlotSize.y + kWindowMargin;
    const vec4 ink(0.33f, 0.2f, 0.09f, 1), white(1);
    Text& title =
        Localize(ui::CreateText("Title", panel.transform(), "", 40, {520, 56}, {0, 125}), texts.title);
    title.color = ink;
    Text& note = Localize(ui::CreateText("Note", panel.transform(), "", 26, {520, 40}, {0, 75}), texts.note);
    note.color = ink;
    Text& amount = ui::CreateText("Earned", panel.transform(), "0", 56, {400, 70}, {0, 10});
    amount.color = vec4(0.95f, 0.7f, 0.1f, 1);
    amount.outlineColor = ink;
    amount.outlineWidth = 3;
    // The two buttons are 220 wide and sit 125 either side of the centre, which leaves 30 between
    // them.
    Button& ok = ui::CreateButton("OkButton", panel.transform(), {220, 90}, {-125, -110}, vec4(0.36f, 0.73f, 0.3f, 1));
    ok.GetComponent<Image>()->cornerRadius = 22;
    ok.object().AddComponent<ButtonClick>();
    Localize(ui::CreateText("Label", ok.transform(), "", 34, {200, 60}), texts.okLabel).color = white;
    Button& twice =
        ui::CreateButton("DoubleButton", panel.transform(), {220, 90}, {125, -110}, vec4(0.9f, 0.24f, 0.55f, 1));
    twice.GetComponent<Image>()->cornerRadius = 22;
    twice.object().AddComponent<ButtonClick>();
    Localize(ui::CreateText("Label", twice.transform(), "", 34, {200, 60}), "window.double").color = white;
    // Start and Show skip an empty handle, so a button not set here would not answer a press.
    window.content = &shade.object();
    window.earnedText = &amount;
    window.okButton = &ok;
    window.DoubleButton = &twice;
    UIManager::Instance().windows.push_back(&window);
    // Both are switched off here because Show switches both on.
    shade.object().SetActive(false);
    window.object().SetActive(false);
}
