#pragma once
// Every `cooldown` seconds one of the bee's pecks also hits every living flower within 4 m
// (its own flower included, which takes a second hit). Pieces broken off attach to this bee.
// Each such peck raises `areaGathered` (the effects manager shows its effect on the bee).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class Bee;

class AoeGatherAbility : public eng::Component {
public:
    static constexpr float kRadius = 4;
    static constexpr const char* kEffectTemplate = "AoeGatherPS";
    // Raised by an area peck; the effects manager answers.
    static inline eng::Event<Bee&> areaGathered;

    float cooldown = 3;
    float aoeTimer = 0;

    void Start() override;
    void Update() override;
    void OnGather();

private:
    eng::Ref<Bee> bee_;
};
