/*
 * Checks what is on the screen for faults: the general layout first, then whether the keeper is in
 * view and uncovered, then whether a station's panel hides its own station. All three work on one
 * list of visible elements gathered at the start. Keeper and station faults go to the caller's
 * callback, where true lets the check go on and false ends it. The second CheckScreen uses that to
 * return just the first fault.
 */
#include "frame/ScreenCheck.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "buildings/Building.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SafeArea.h"
#include "flow/GameManager.h"
#include "camera/CameraController.h"
#include "player/Player.h"
#include "ui/StationPanel.h"
#include "ui/UIManager.h"

namespace {

// Where the keeper is looked for on the screen: his middle, a metre above his feet.
constexpr float kKeeperHeight = 1.0f;
// Metres the following camera may trail where it wants to be and still count as settled.
constexpr float kCatchingUp = 2.0f;

std::string At(eng::vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", double(p.x), double(p.y));
    return buf;
}

bool ScreenFading() {
    UIManager* ui = UIManager::Existing();
    eng::Image* fade = ui ? ui->fade.get() : nullptr;
    // A fade at 2 percent opacity or less counts as over.
    return fade && fade->color.a > 0.02f;
}

bool CheckKeeper(const std::vector<eng::ScreenElement>& elements, const eng::ScreenFaults& faults) {
    Player* keeper = GameManager::Keeper();
    eng::Camera* cam = eng::Camera::main();
    // Passes when there is nothing to judge, or while a fade or a modal may rightly cover him.
    if (!keeper || !cam || ScreenFading() || eng::OpenModal(elements)) return true;
    eng::vec3 s = cam->WorldToScreenPoint(keeper->transform().position() + eng::vec3(0, kKeeperHeight, 0));
    const eng::vec2 at(s);
    // The middle is held while the camera follows him; at the base it frames the stations.
    // Nor while the camera catches up after a jump (a teleport, the way home).
    auto* follow = cam->GetComponent<CameraController>();
    bool following = follow && !follow->isFreezed && follow->target.get() == &keeper->object();
    if (following) {
        eng::vec3 want = keeper->transform().position() + follow->offset;
        eng::vec3 now = cam->transform().position();
        // Only the ground distance counts, not height: 1.2 and 1.5 m off gives about 1.9 and is
        // still checked, 1.5 and 1.5 gives about 2.1 and is let go.
        following = glm::length(eng::vec2(want.x - now.x, want.z - now.z)) <= kCatchingUp;
    }
    if (following) {
        eng::Rect safe = eng::SafeArea::ScreenPixels();
        // kKeeperMiddle is the share of the safe area's width and height that counts as the
        // middle: at 0.5, a 1000-pixel width would give a half of 250.
        eng::vec2 half = safe.size() * (kKeeperMiddle / 2);
        eng::Rect middle{safe.center().x - half.x, safe.center().y - half.y, 2 * half.x, 2 * half.y};
        // A z of 0 or less puts him behind the camera, where the projected point means nothing, so
        // it counts as outside.
        if ((s.z <= 0 || !middle.Contains(at)) &&
            !faults(eng::ScreenFail(keeper->object(), "keeper",
                                    "stands at " + At(at) + ", outside the middle of the play area " +
                                        At(middle.min()) + " to " + At(middle.max()))))
            return false;
    }
    if (s.z <= 0) return true;
    // Covering means an opaque screen-space group over that one point, not over his whole figure.
    for (const eng::ScreenElement& e : elements)
        if (e.opaque && !e.world && e.role == eng::ScreenRole::Kind::Group && e.screen.Contains(at) &&
            !faults(eng::ScreenFail(e.graphic->object(), "keeper", "covers the keeper at " + At(at))))
            return false;
    return true;
}

bool CheckStationPanels(const std::vector<eng::ScreenElement>& elements, const eng::ScreenFaults& faults) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return true;
    for (StationPanel* placer : eng::World::Get().FindObjectsOfType<StationPanel>()) {
        Building* b = placer->building.get();
        eng::RectTransform* panel = placer->panel.get();
        if (!b || !panel || !b->isOpen || b->isAnimating) continue;
        // Only a panel the player sees (one at a time shows, see StationPanel.h).
        auto shown = std::find_if(elements.begin(), elements.end(),
                                  [&](const eng::ScreenElement& e) { return &e.graphic->object() == &panel->object(); });
        if (shown == elements.end()) continue;
        eng::vec3 s = cam->WorldToScreenPoint(b->transform().position() + eng::vec3(0, kKeeperHeight, 0));
        if (s.z > 0 && shown->screen.Contains(eng::vec2(s)) &&
            !faults(eng::ScreenFail(panel->object(), "station",
                                    "covers its own station " + b->object().name + " at " + At(eng::vec2(s)))))
            return false;
    }
    return true;
}

}  // namespace

void CheckScreen(const eng::TextFitFault& fit, const eng::ScreenFaults& faults) {
    const std::vector<eng::SlotId> settling = eng::Tween::SettlingTargets();
    // A tween may target the object or one of its components, so the ids of both are compared.
    auto moving = [&settling](const eng::Object& o) {
        auto in = [&settling](eng::SlotId id) {
            return std::find(settling.begin(), settling.end(), id) != settling.end();
        };
        if (settling.empty()) return false;
        if (in(o.slotId())) return true;
        for (auto& c : o.components())
            if (in(c->slotId())) return true;
        return false;
    };
    std::vector<eng::ScreenElement> elements = eng::VisibleScreenElements(moving);
    if (eng::CheckScreenLayout(elements, fit, faults) && CheckKeeper(elements, faults))
        CheckStationPanels(elements, faults);
}

eng::CheckResult CheckScreen(const eng::TextFitFault& fit) {
    eng::CheckResult first = eng::CheckResult::Pass();
    CheckScreen(fit, [&first](const eng::CheckResult& r) {
        // Returning false right after the first fault keeps a later one from overwriting it; with
        // no fault the initial Pass stands.
        first = r;
        return false;
    });
    return first;
}
