/*
 * Projects the keeper's feet and head to the screen each frame and asks yielding HUD parts that
 * cover him to make way.
 */
#include "ui/KeeperInSight.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "player/Player.h"

void KeeperInSight::LateUpdate() {
    Player* keeper = Player::Current();
    eng::Camera* cam = eng::Camera::main();
    if (!keeper || !cam) return;
    eng::vec3 at = keeper->transform().position();
    eng::vec3 feet = cam->WorldToScreenPoint(at), head = cam->WorldToScreenPoint(at + eng::vec3(0, kKeeperHeight, 0));
    // Feet at or behind the camera's plane have no usable screen position.
    if (feet.z <= 0) return;
    eng::KeepClear::ScreenRects(reserved_);
    for (const eng::KeepClear::Reserved& r : reserved_) {
        if (!r.element->yields) continue;
        // The middle catches a part that covers neither end.
        const eng::vec2 mid = (eng::vec2(feet) + eng::vec2(head)) / 2.0f;
        if (r.rect.Contains(eng::vec2(feet)) || r.rect.Contains(eng::vec2(head)) || r.rect.Contains(mid))
            r.element->MakeWay();
    }
}
