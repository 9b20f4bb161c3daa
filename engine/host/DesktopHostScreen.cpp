#include "engine/host/DesktopHostScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/ui/NativeAdSlot.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenRole.h"
#include "engine/ui/Ui.h"

namespace eng {
namespace {
const vec4 kAdColor{0.16f, 0.22f, 0.32f, 0.92f};
const vec4 kShade{0.05f, 0.06f, 0.09f, 0.94f};
const vec4 kLabel{1.0f, 0.93f, 0.55f, 1.0f};
const vec4 kCollect{0.3f, 0.72f, 0.3f, 1.0f};
const vec4 kCloseEarly{0.42f, 0.42f, 0.46f, 0.9f};

Image& Panel(const std::string& name, Transform& parent, vec4 color) {
    Image& img = ui::CreateImage(name, parent, {100, 100}, {0, 0}, color);
    img.cornerRadius = 12;
    return img;
}
Text& Label(const std::string& name, Transform& parent, const std::string& text, float size) {
    Text& t = ui::CreateText(name, parent, text, size);
    t.GetComponent<RectTransform>()->Stretch();
    t.alignment = TextAnchor::MiddleCenter;
    t.color = kLabel;
    t.outlineWidth = 2;
    return t;
}
}  // namespace

DesktopHostScreen::DesktopHostScreen(DesktopHost& host)
    : host_(host), alive_(std::make_shared<DesktopHost*>(&host)) {}

DesktopHostScreen::~DesktopHostScreen() {
    *alive_ = nullptr;
    if (Object* r = root_.get()) World::Get().Destroy(*r);
}

void DesktopHostScreen::Build() {
    Canvas& canvas = ui::CreateCanvas("[HOST] advertisements");
    canvas.sortingOrder = kSortingOrder;
    // Sized like the game's own interface, so the stand-in reads the same on every screen.
    canvas.scaleMode = ScaleMode::ScaleWithShorterSide;
    canvas.referenceResolution = {1280, 720};
    canvas.minScaleFactor = 0.5f;
    canvas_ = &canvas;
    Object& root = canvas.object();
    root.MarkPersistent();
    root.AddComponent<ScreenRole>().kind = ScreenRole::Kind::Host;  // not the game's to check
    root_ = &root;
    Transform& top = root.transform;

    Image& banner = Panel("Banner", top, kAdColor);
    RectTransform& b = *banner.GetComponent<RectTransform>();
    b.SetAnchors({0, 0}, {1, 0});
    b.pivot = {0.5f, 0};
    b.sizeDelta = {0, 100};  // the banner strip's height, set at each refresh
    Text& bannerText = Label("Text", banner.object().transform, "Banner advertisement (stand-in)", 30);
    // A real banner takes its own taps; the stand-in has nothing to tap, so the game's presses
    // go through it (nothing the game owns lies in the strip anyway).
    banner.raycastTarget = false;
    bannerText.raycastTarget = false;
    banner_ = &banner.object();

    Image& native = Panel("Native", top, kAdColor);
    RectTransform& n = *native.GetComponent<RectTransform>();
    // Placed at each refresh into the slot the showing window reserves (NativeAdSlot).
    n.SetAnchors({0, 1}, {0, 1});
    n.pivot = {0, 1};
    Text& nativeText = Label("Text", native.object().transform, "Native advertisement (stand-in)", 30);
    nativeText.minFontSize = 14;
    // The stand-in only shows where a host would draw; it must never take a press meant for the
    // window that reserved its slot (a real native placement handles its own touches).
    native.raycastTarget = false;
    nativeText.raycastTarget = false;
    native_ = &native.object();

    Image& card = Panel("Card", top, kShade);
    card.cornerRadius = 0;  // full screen
    card.GetComponent<RectTransform>()->Stretch();
    cardText_ = &Label("Text", card.object().transform, "", 48);
    card_ = &card.object();

    Image& rewarded = Panel("Rewarded", top, kShade);
    rewarded.cornerRadius = 0;
    rewarded.GetComponent<RectTransform>()->Stretch();
    Transform& rt = rewarded.object().transform;
    Text& title = Label("Title", rt, "Rewarded video (stand-in)", 52);
    title.GetComponent<RectTransform>()->anchoredPosition = {0, 140};
    tag_ = &Label("Tag", rt, "", 32);
    countdown_ = &Label("Countdown", rt, "", 44);
    countdown_->GetComponent<RectTransform>()->anchoredPosition = {0, -120};
    // One button in two looks (see Refresh): a small grey "Close early" in the corner while the
    // countdown runs, a large green "Collect" under it once the reward is earned.
    Button& close = ui::CreateButton("Close", rt, {260, 90}, {0, 0}, kCloseEarly);
    close.GetComponent<Image>()->cornerRadius = 16;
    closeLabel_ = &Label("Label", close.object().transform, "Close", 30);
    std::weak_ptr<DesktopHost*> back = alive_;
    close.onClick.Add([back] {
        if (auto p = back.lock())
            if (*p) (*p)->CloseRewarded();
    });
    close_ = &close;
    rewarded_ = &rewarded.object();
}

void DesktopHostScreen::Refresh() {
    if (!root_) Build();
    const DesktopHost::Card& card = host_.card();
    const DesktopHost::RewardedAd& ad = host_.rewarded();
    float scale = canvas_ ? canvas_->scaleFactor() : 1.0f;
    banner_->SetActive(host_.bannerShown());
    banner_->GetComponent<RectTransform>()->sizeDelta = {0, SafeArea::BannerPixels() / scale};
    Rect slot;
    bool inSlot = host_.nativeShown() && NativeAdSlot::Current(slot);
    native_->SetActive(inSlot);
    if (inSlot) {
        RectTransform& n = *native_->GetComponent<RectTransform>();
        n.anchoredPosition = {slot.x / scale, -slot.y / scale};
        n.sizeDelta = {slot.width / scale, slot.height / scale};
    }
    card_->SetActive(!card.kind.empty());
    if (!card.kind.empty())
        cardText_->text =
            card.kind == "video" ? "Full-screen video (stand-in)" : "Interstitial advertisement (stand-in)";
    rewarded_->SetActive(ad.showing);
    if (ad.showing) {
        tag_->text = ad.tag.empty() ? "no placement tag" : "placement: " + ad.tag;
        int left = std::max(1, static_cast<int>(std::ceil(ad.secondsLeft)));
        countdown_->text = ad.watched ? "Reward earned" : "Reward in " + std::to_string(left) + " s";
        closeLabel_->text = ad.watched ? "Collect" : "Close early";
        RectTransform& c = *close_->GetComponent<RectTransform>();
        if (ad.watched) {
            c.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            c.pivot = {0.5f, 0.5f};
            c.anchoredPosition = {0, -230};
            c.sizeDelta = {360, 110};
        } else {
            c.SetAnchors({1, 1}, {1, 1});
            c.pivot = {1, 1};
            c.anchoredPosition = {-30, -30};
            c.sizeDelta = {220, 70};
        }
        close_->GetComponent<Image>()->color = ad.watched ? kCollect : kCloseEarly;
        closeLabel_->fontSize = ad.watched ? 40 : 26;
    }
}

}  // namespace eng
