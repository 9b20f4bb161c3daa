#pragma once
// A window that offers an amount of gold: OK takes it once, the double button asks for a rewarded
// advertisement and takes it twice when it was watched. A failed advertisement pays nothing and
// leaves the window open, so the single amount can still be taken. While the window is up the
// banner gives way to the native advertisement; closing it pays, requests an interstitial, hides
// the native advertisement and shows the banner again, in that order.
//
// The offline income window and the chest's money window are the two kinds; each gives its
// advertisement placement, pays what the player took through the gameplay that owes it, and may
// report the advertisement's outcome. The advertisements are asked for with this class's events,
// which the platform answers.
#include <string>

#include "core/PlatformAsks.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "ui/Window.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class GoldOfferWindow : public Window {
  public:
    // The banner and native advertisement around the window, an interstitial on closing, the
    // rewarded one for twice the gold.
    // Raised by the window as it opens and closes; the platform cues answer.
    static inline AdEvent adAsked;
    // Raised by the window's double-gold button; the platform cues show the advertisement.
    static inline RewardedVideoEvent rewardedVideoAsked;

    eng::Ref<eng::Object> content;
    eng::Ref<eng::Text> earnedText;
    double earnedGold = 0;
    eng::Ref<eng::Button> okButton;
    eng::Ref<eng::Button> DoubleButton;

    void Start() override;
    void Show(double earned);
    void Hide(double value);
    void OnButtonClicked() { Hide(earnedGold); }
    void OnDoubleClicked();
    bool isShown() const;

  protected:
    virtual std::string RewardTag() const = 0;
    // Pays the gold the player took.
    virtual void Take(double gold) = 0;
    // The rewarded advertisement's outcome, after a watched one has closed the window.
    virtual void DoubleAnswered(bool /*watched*/) {}
};

// The texts of an offer window's panel: keys of the string tables (balance/Strings.h).
struct GoldOfferTexts {
    std::string title, note, okLabel;
};

// Builds a hidden screen canvas named `canvasName` with a window of class W on it (the panel in the
// upper part of the screen, where the host's native advertisement leaves room) and lists the window
// with the UI manager.
template <class W>
W& CreateGoldOfferWindow(const std::string& canvasName, const GoldOfferTexts& texts);

// The part of CreateGoldOfferWindow that does not depend on the class: the canvas, then (once the
// window is on it) the panel, and the listing.
eng::Object& CreateGoldOfferCanvas(const std::string& canvasName);
void BuildGoldOfferPanel(GoldOfferWindow& window, const GoldOfferTexts& texts);

template <class W>
W& CreateGoldOfferWindow(const std::string& canvasName, const GoldOfferTexts& texts) {
    W& window = CreateGoldOfferCanvas(canvasName).AddComponent<W>();
    BuildGoldOfferPanel(window, texts);
    return window;
}
