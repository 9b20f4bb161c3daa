/*
 * Turns the bot's wishes into stick and pointer input, keeping three states between frames: the
 * stick's progress check, the pointer's press and the current station visit. Press puts the
 * pointer down, and ReleasePress has to lift it before CanPress allows another. VisitStation is
 * built on WalkTo and Press and is called again each frame until it returns Pressed or Failed.
 */
#include "app/bot/BotHands.h"

#include <cmath>

#include "buildings/Building.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"

namespace bot {
namespace {

using eng::vec2;
using eng::vec3;

struct Stick {
    vec3 progressFrom{0.0f};
    double progressCheckAt = 0;
    double detourUntil = -1;
    vec2 detour{0.0f};
    int detourSide = 1;
} stick;

struct Pointer {
    bool down = false;
    vec2 at{0.0f};
    double nextPressAt = 0;
} pointer;

struct StationVisit {
    eng::Ref<Building> station;
    double arrivedAt = -1;
} visit;

bool Finite(vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

void Stand() {
    eng::Input::SetMoveAxis(vec2(0.0f));
}

bool WalkTo(const Player& keeper, vec3 target, float reach) {
    // A NaN would fail the reach test below and end up in the move axis.
    if (!Finite(target)) {
        Stand();
        return false;
    }
    vec3 at = keeper.transform().position();
    vec2 d(target.x - at.x, target.z - at.z);
    float dist = glm::length(d);
    double now = eng::Time::time;
    if (dist <= reach) {
        Stand();
        // Arriving restarts the progress check, so time spent standing within reach is not taken
        // for being stuck.
        stick.progressCheckAt = now + 1.5;
        stick.progressFrom = at;
        return true;
    }
    if (now >= stick.progressCheckAt) {
        // Less than half a metre in 1.5 s: something is in the way; try going round it.
        if (glm::distance(at, stick.progressFrom) < 0.5f && stick.detourUntil < now) {
            stick.detourSide = -stick.detourSide;
            vec2 n = d / dist;
            // Heading along z, n is (0, 1), and the first detour has side -1: (1, 0) plus (0,
            // 0.3), normalized to about (0.96, 0.29), mostly sideways with a little headway. The
            // side flips at each stall, so the next attempt goes round the other way.
            stick.detour = glm::normalize(vec2(-n.y, n.x) * float(stick.detourSide) + n * 0.3f);
            stick.detourUntil = now + 1.0;
        }
        stick.progressFrom = at;
        stick.progressCheckAt = now + 1.5;
    }
    eng::Input::SetMoveAxis(now < stick.detourUntil ? stick.detour : d / dist);
    return false;
}

bool ReleasePress() {
    if (!pointer.down) return false;
    eng::Input::PointerRelease(pointer.at);
    pointer.down = false;
    return true;
}

bool CanPress() {
    return !pointer.down && eng::Time::time >= pointer.nextPressAt;
}

bool Press(eng::Button* button) {
    if (!CanPress() || !button || !button->interactable || !button->isActiveAndEnabled()) return false;
    auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return false;
    vec2 p = rect->screenRect().center();
    // Written as a negated test so that a NaN coordinate, which fails every comparison, is refused
    // too.
    if (!(p.x >= 0 && p.y >= 0 && p.x <= eng::Screen::width && p.y <= eng::Screen::height)) return false;
    // Only what is really under the pointer there: a covered button cannot be pressed.
    eng::Graphic* top = eng::EventSystem::Raycast(p);
    // The topmost graphic may be a child of the button, such as its label, so its button is looked
    // up through the parents.
    if (!top || top->object().GetComponentInParent<eng::Button>() != button) return false;
    eng::Input::PointerMove(p);
    eng::Input::PointerPress(p);
    pointer.down = true;
    pointer.at = p;
    pointer.nextPressAt = eng::Time::time + 0.4;
    return true;
}

Visit VisitStation(const Player& keeper, Building& station, eng::Button* button) {
    if (visit.station != &station) visit = {&station, -1};
    if (!WalkTo(keeper, station.transform().position() + vec3(0, 0, -1.8f), 0.8f)) {
        // Leaving the zone restarts the wait; only unbroken standing counts.
        visit.arrivedAt = -1;
        return Visit::Walking;
    }
    double now = eng::Time::time;
    if (visit.arrivedAt < 0) visit.arrivedAt = now;
    bool panelReady = station.isOpen || (!station.sizableObject && station.isActive);
    // After arriving at 10.0 s the first try comes at 10.3 s; refused tries repeat on later calls
    // until 15.0 s has passed, which gives Failed.
    if (panelReady && now - visit.arrivedAt >= 0.3 && Press(button)) {
        visit.arrivedAt = -1;
        return Visit::Pressed;
    }
    if (now - visit.arrivedAt > 5) {
        visit.arrivedAt = -1;
        return Visit::Failed;
    }
    return Visit::Waiting;
}

}  // namespace bot
