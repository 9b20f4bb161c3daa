/*
 * Tests each frame whether a sphere around this object cuts the line from camera to keeper, and
 * swaps the materials of its renderers when the answer changes. Start gathers the renderers with
 * their own and see-through materials, so parts added later are not faded.
 */
#include "ui/OccluderFade.h"

#include <algorithm>
#include <map>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/Player.h"

namespace {
// One see-through copy per material, for every faded object that uses it.
eng::MaterialPtr SeeThrough(const eng::MaterialPtr& own) {
    // The weak pointer guards against a reused address: if the first material is gone and another
    // sits at its key, the lock no longer matches and a new copy is made.
    static std::map<const eng::Material*, std::pair<std::weak_ptr<eng::Material>, eng::MaterialPtr>> copies;
    auto& slot = copies[own.get()];
    if (slot.first.lock() == own && slot.second) return slot.second;
    eng::MaterialPtr copy = own->Clone();
    eng::vec4 c = copy->GetColor("_Color", eng::vec4(1.0f));
    copy->SetColor("_Color", eng::vec4(eng::vec3(c), OccluderFade::kFadedAlpha));
    copy->transparent = true;
    slot = {own, copy};
    return copy;
}
}  // namespace

bool OccluderFade::Blocks(eng::vec3 camera, eng::vec3 keeper) const {
    eng::vec3 c = transform().TransformPoint(centre);
    float r = radius * transform().lossyScale().x;
    eng::vec3 line = keeper - camera;
    float length = glm::length(line);
    if (length <= 0) return false;
    eng::vec3 dir = line / length;
    float along = glm::dot(c - camera, dir);
    // With a length of 10 and a radius of 2, only centres between 0 and 9 along the line count.
    if (along <= 0 || along >= length - r * 0.5f) return false;  // behind the camera, or behind him
    return glm::length(camera + dir * along - c) < r;
}

void OccluderFade::Start() {
    for (eng::MeshRenderer* r : object().GetComponentsInChildren<eng::MeshRenderer>())
        if (eng::MaterialPtr own = r->sharedMaterial()) parts_.push_back({r, own, SeeThrough(own)});
}

void OccluderFade::LateUpdate() {
    eng::Camera* cam = eng::Camera::main();
    Player* keeper = Player::Current();
    bool block = cam && keeper &&
                 Blocks(cam->transform().position(), keeper->transform().position() + eng::vec3(0, 1.2f, 0));
    if (block != faded_) SetFaded(block);
}

void OccluderFade::SetFaded(bool on) {
    faded_ = on;
    for (Part& p : parts_)
        if (eng::MeshRenderer* r = p.renderer.get()) r->SetSharedMaterial(on ? p.seeThrough : p.own);
}
