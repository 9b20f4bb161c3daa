#pragma once
// What the desktop stand-in host shows: an interface canvas over everything the game draws.
// The banner fills the strip along the bottom edge that the game keeps free (SafeArea.h), the
// native placement the slot its window reserves (NativeAdSlot.h; none while no slot shows), an
// interstitial or full-screen video a dark card over the whole screen for a moment, and a
// rewarded video a full-screen panel with its placement tag, a countdown and a close button.
// The full-screen panels catch the pointer like a real advertisement would, so the game under
// them gets no taps while they show; the banner and native stand-ins take no presses at all.
//
// The canvas lives in the world (marked persistent, so scene loads keep it); when the world is
// reset it is built again at the next refresh.
#include <memory>

#include "engine/core/Handle.h"

namespace eng {

class DesktopHost;
class Object;
class Text;
class Button;
class Canvas;

class DesktopHostScreen {
  public:
    static constexpr int kSortingOrder = 30000;  // over every game canvas

    explicit DesktopHostScreen(DesktopHost& host);
    ~DesktopHostScreen();
    // Matches the screen to the host's state (the host calls it once a frame).
    void Refresh();

    // For tests and screenshots.
    Object* root() const { return root_.get(); }
    Object* banner() const { return banner_.get(); }
    Object* native() const { return native_.get(); }
    Object* card() const { return card_.get(); }
    Object* rewarded() const { return rewarded_.get(); }
    Text* countdown() const { return countdown_.get(); }
    Button* closeButton() const { return close_.get(); }

  private:
    void Build();
    DesktopHost& host_;
    std::shared_ptr<DesktopHost*> alive_;  // the close button's way back; null once we are gone
    Ref<Canvas> canvas_;
    Ref<Object> root_, banner_, native_, card_, rewarded_;
    Ref<Text> cardText_, tag_, countdown_, closeLabel_;
    Ref<Button> close_;
};

}  // namespace eng
