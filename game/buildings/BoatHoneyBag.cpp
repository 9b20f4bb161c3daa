/*
 * Eases the shown fill towards the load share on each update and passes it to the honey's
 * material; without a material only the numbers change.
 */
#include "buildings/BoatHoneyBag.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "player/HoneyBag.h"

void BoatHoneyBag::Awake() {
    if (eng::Object* h = honey.get())
        if (auto* r = h->GetComponent<eng::MeshRenderer>()) {
            // Must come before the list is read, so that the pointer kept is the container's own
            // copy.
            r->material();  // the container's own copy: boats fill apart
            material = r->materials().front();
        }
}

void BoatHoneyBag::SetTexture(const eng::TexturePtr& texture) {
    if (texture && material) HoneyBag::ApplyTexture(*material, texture);
}

void BoatHoneyBag::Update() {
    // A capacity of zero counts as empty instead of dividing by it.
    double target = capacity > 0 ? currentCurrenciesAmount / capacity : 0;
    if (target <= 0.01) target = 0;
    absoluteFillAmount = target;
    currentFillAmount = HoneyBag::EaseFill(currentFillAmount, target, eng::Time::deltaTime);
    if (material)
        material->SetFloat("_FillAmount", float(HoneyBag::FillShaderValueFor(currentFillAmount, fillSpan_)));
}
