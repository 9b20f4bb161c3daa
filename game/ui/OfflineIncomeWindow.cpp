#include "ui/OfflineIncomeWindow.h"

#include "balance/GameExtensions.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "ui/UIManager.h"
#include "ui/motion/ButtonClick.h"

void OfflineIncomeWindow::Start() {
    if (eng::Button* b = okButton.get()) b->onClick.Add(*this, [this] { OnButtonClicked(); });
    if (eng::Button* b = DoubleButton.get()) b->onClick.Add(*this, [this] { OnDoubleClicked(); });
}

bool OfflineIncomeWindow::isShown() const {
    eng::Object* c = content.get();
    return object().activeSelf() && c && c->activeSelf();
}

void OfflineIncomeWindow::Show(double earned) {
    earnedGold = earned;
    if (eng::Text* t = earnedText.get()) t->text = GameExtensions::ToShortView(earned);
    object().SetActive(true);
    if (eng::Object* c = content.get()) c->SetActive(true);
    adAsked.Invoke(AdAsk::HideBanner);
    adAsked.Invoke(AdAsk::ShowNative);
}

void OfflineIncomeWindow::Hide(double value) {
    GameManager::TakeOfflineIncome(value);
    if (eng::Object* c = content.get()) c->SetActive(false);
    object().SetActive(false);
    adAsked.Invoke(AdAsk::ShowInterstitial);
    adAsked.Invoke(AdAsk::HideNative);
    adAsked.Invoke(AdAsk::ReShowBanner);  // the banner was hidden by Show, not yet requested
}

void OfflineIncomeWindow::OnDoubleClicked() {
    eng::Ref<OfflineIncomeWindow> self = this;
    rewardedVideoAsked.Invoke(
        [self](bool watched) {
            OfflineIncomeWindow* w = self.get();
            if (watched) {
                if (w) w->Hide(w->earnedGold * 2);
                reported.Invoke("OffLineReward", "1", "0");
            } else {
                reported.Invoke("OffLineReward", "0", "0");
            }
        },
        std::string(kRewardTag));
}

OfflineIncomeWindow& CreateOfflineIncomeWindow() {
    using namespace eng;
    Canvas& canvas = ui::CreateCanvas("OfflineIncomeCanvas");
    canvas.sortingOrder = 20;
    canvas.scaleMode = ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 1;
    auto& window = canvas.object().AddComponent<OfflineIncomeWindow>();
    Image& shade = ui::CreateImage("Content", canvas.transform(), {4000, 4000}, {0, 0}, vec4(0, 0, 0, 0.45f));
    // The panel sits in the upper part of the screen: the host draws its native advertisement in
    // the slot below it while the window is up.
    Image& panel =
        ui::CreateImage("Panel", shade.transform(), {560, 360}, {0, 140}, vec4(1.0f, 0.97f, 0.89f, 1));
    panel.cornerRadius = 30;
    const vec4 ink(0.33f, 0.2f, 0.09f, 1), white(1);
    Text& title = ui::CreateText("Title", panel.transform(), "Welcome back!", 40, {520, 56}, {0, 125});
    title.color = ink;
    Text& note = ui::CreateText("Note", panel.transform(), "Your bees kept working", 26, {520, 40}, {0, 75});
    note.color = ink;
    Text& amount = ui::CreateText("Earned", panel.transform(), "0", 56, {400, 70}, {0, 10});
    amount.color = vec4(0.95f, 0.7f, 0.1f, 1);
    amount.outlineColor = ink;
    amount.outlineWidth = 3;
    Button& ok =
        ui::CreateButton("OkButton", panel.transform(), {220, 90}, {-125, -110}, vec4(0.36f, 0.73f, 0.3f, 1));
    ok.GetComponent<Image>()->cornerRadius = 22;
    ok.object().AddComponent<ButtonClick>();
    ui::CreateText("Label", ok.transform(), "Take", 34, {200, 60}).color = white;
    Button& twice = ui::CreateButton("DoubleButton", panel.transform(), {220, 90}, {125, -110},
                                     vec4(0.9f, 0.24f, 0.55f, 1));
    twice.GetComponent<Image>()->cornerRadius = 22;
    twice.object().AddComponent<ButtonClick>();
    ui::CreateText("Label", twice.transform(), "x2  AD", 34, {200, 60}).color = white;
    window.content = &shade.object();
    window.earnedText = &amount;
    window.okButton = &ok;
    window.DoubleButton = &twice;
    UIManager::Instance().windows.push_back(&window);
    shade.object().SetActive(false);
    canvas.object().SetActive(false);
    return window;
}
