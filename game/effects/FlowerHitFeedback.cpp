/*
 * Makes a damaged flower flash by swapping the shared material of its mesh renderers. Awake
 * creates the white material and subscribes to value changes, OnHit records each part's material
 * before the swap, and Update counts the flashes down and puts the recorded materials back.
 */
#include "effects/FlowerHitFeedback.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "world/Flower.h"

void FlowerHitFeedback::Awake() {
    white_ = eng::Material::Create("Lit", eng::vec4(1.0f));
    white_->SetColor("_Emission", eng::vec4(0.75f, 0.75f, 0.7f, 1.0f));
    Flower::valueChanged.Add(*this, [this](Flower& f, double change, eng::Object*) {
        if (change < 0) OnHit(f);
    });
}

void FlowerHitFeedback::OnHit(Flower& flower) {
    for (eng::MeshRenderer* r : flower.object().GetComponentsInChildren<eng::MeshRenderer>()) {
        // A part still flashing from the last hit flashes on from now.
        auto flashing = std::find_if(flashes_.begin(), flashes_.end(),
                                     [r](const Flash& f) { return f.renderer.get() == r; });
        if (flashing != flashes_.end()) {
            // Only the timer is renewed: recording again would store the white material as the
            // original and leave the part white for good.
            flashing->left = kFlashSeconds;
            continue;
        }
        flashes_.push_back({r, r->sharedMaterial(), kFlashSeconds});
        r->SetSharedMaterial(white_);
    }
}

void FlowerHitFeedback::Update() {
    float dt = eng::Time::deltaTime;
    for (Flash& f : flashes_) {
        // With frames of 0.03 s, 0.08 runs to 0.05, 0.02 and -0.01, so the third frame restores.
        f.left -= dt;
        eng::MeshRenderer* r = f.renderer.get();
        // A part whose material changed meanwhile (a recolour) keeps the new one.
        if (f.left <= 0 && r && r->sharedMaterial() == white_) r->SetSharedMaterial(f.original);
    }
    flashes_.erase(std::remove_if(flashes_.begin(), flashes_.end(),
                                  [](const Flash& f) { return f.left <= 0 || !f.renderer; }),
                   flashes_.end());
}
