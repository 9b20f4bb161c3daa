#pragma once
// What an interface element is to the screen check (engine/ui/ScreenCheck.h), set on the element
// that heads it. Elements under a role take it from the nearest element above them that has one.
//
//   Group   one piece of the screen (a HUD counter, a panel, the booster column): its own parts
//           may lie over each other, but it keeps clear of every other group.
//   Effect  passes over everything for a moment (flying coins, a rising "+N", a pulse): no
//           overlap, cover or safe-area rule applies to it; its texts must still fit.
//   Modal   a window that owns the screen while it is open: nothing else is checked against it,
//           and the buttons under it are meant to be out of reach.
//   Host    drawn for the host, not by the game (the advertisement stand-ins): no rule applies
//           to it, and while it covers the whole screen it owns the screen as a modal does.
//
// An element with no role above it belongs to the group headed by the topmost element under its
// canvas, looking through plain frames (a SafeAreaFrame) that only place their children.
#include "engine/core/Component.h"

namespace eng {

class ScreenRole : public Component {
  public:
    enum class Kind { Group, Effect, Modal, Host };
    Kind kind = Kind::Group;
};

}  // namespace eng
