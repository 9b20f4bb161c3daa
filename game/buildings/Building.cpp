#include "buildings/Building.h"

#include "buildings/PanelTiming.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"
#include "world/SceneReferences.h"

float Building::AnimationStageTime() {
    const PanelTiming* timing = PanelTiming::Source();
    return timing ? timing->PanelStageSeconds() : PanelTiming::kDefaultSeconds;
}

void Building::Awake() {
    // Every panel starts folded, whatever the designer left it at.
    if (eng::RectTransform* r = sizableObject.get()) {
        startSizableObjectSize = r->sizeDelta;
        r->sizeDelta = eng::vec2(0.0f);
    }
    for (auto& o : scalableObjects)
        if (o) o->transform.localScale = eng::vec3(0.0f);
}

void Building::Start() {
    if (canvas) return;  // a surface set by the designer keeps its own camera
    canvas = GetComponentInChildren<eng::Canvas>();
    if (!canvas) return;
    if (const SceneReferences* scene = SceneReferences::Source()) canvas->worldCamera = scene->WorldUICamera();
}

void Building::Update() {
    if (isAnimating || !sizableObject) return;
    if (isActive && !isOpen)
        Open();
    else if (!isActive && isOpen)
        Close();
}

void Building::Open() {
    isAnimating = true;
    float s = AnimationStageTime();
    eng::Tween::Size(*sizableObject, startSizableObjectSize, s)
        .SetEase(eng::Ease::Linear)
        .SetLink(*this)
        .OnComplete([this, s] {
            bool any = false;
            for (auto& o : scalableObjects) any = any || o;
            if (!any) {  // a panel without contents is open once it has its size
                isAnimating = false;
                isOpen = true;
                return;
            }
            for (auto& o : scalableObjects) {
                if (!o) continue;
                eng::Tween::Scale(o->transform, eng::vec3(1.0f), s)
                    .SetEase(eng::Ease::Linear)
                    .SetLink(*this)
                    .OnComplete([this] {
                        isAnimating = false;
                        isOpen = true;
                    });
            }
        });
}

void Building::Close() {
    isAnimating = true;
    float s = AnimationStageTime();
    for (auto& o : scalableObjects)
        if (o) eng::Tween::Scale(o->transform, eng::vec3(0.0f), s).SetEase(eng::Ease::Linear).SetLink(*this);
    Invoke("DeSizeObject", s, [this] { DeSizeObject(); });
}

void Building::DeSizeObject() {
    if (!sizableObject) return;
    eng::Tween::Size(*sizableObject, eng::vec2(0.0f), AnimationStageTime())
        .SetEase(eng::Ease::Linear)
        .SetLink(*this)
        .OnComplete([this] {
            isAnimating = false;
            isOpen = false;
        });
}

void Building::Activate(eng::Object&) {
    isActive = true;
    for (auto& o : hidingObjects)
        if (o) o->SetActive(true);
    activated.Invoke(*this);
}

void Building::DeActivate(eng::Object&) {
    isActive = false;
    for (auto& o : hidingObjects)
        if (o) o->SetActive(false);
    deActivated.Invoke(*this);
}

namespace {
// The keeper's object when the collider is his own body volume (on the object carrying Player);
// his other volumes (honey collector, weapon) sit on children and do not open stations.
eng::Object* KeeperOf(eng::Collider& other) {
    eng::Object& o = other.object();
    return o.GetComponent<Player>() ? &o : nullptr;
}
}  // namespace

void BuildingActivator::Awake() {
    building_ = GetComponentInParent<Building>();
    // The zone names itself on its building, so that others can move or switch it off.
    if (Building* b = building_.get(); b && !b->buildingActivator) b->buildingActivator = this;
}

void BuildingActivator::OnTriggerEnter(eng::Collider& other) {
    if (!building_) return;
    if (eng::Object* keeper = KeeperOf(other)) building_->Activate(*keeper);
}

void BuildingActivator::OnTriggerExit(eng::Collider& other) {
    if (!building_) return;
    if (eng::Object* keeper = KeeperOf(other)) building_->DeActivate(*keeper);
}
