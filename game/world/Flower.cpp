/*
 * Runs a flower from creation through hits, death and regrowth. Init derives the level, and the
 * model and the numbers follow from it. Damage passes through ChangeValue, which raises its events
 * and then kills at zero; Kill starts the routine that ends in Respawn. Lost claims and broken-off
 * pieces are stored here until a bee asks for them. Tweens are split by target: bending turns the
 * flower's own object, while shake, push and regrowth act on content.
 */
#include "world/Flower.h"

#include <algorithm>
#include <cmath>

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "world/FlowerRecolor.h"
#include "world/IKeeper.h"
#include "world/IslandInWorld.h"
#include "world/MaterialLibrary.h"

int Flower::ModelIndex() const {
    if (customIndexForModel >= 1 && Record().levelNumber <= 3) return customIndexForModel;
    return flowerLevel;
}

void Flower::RandomYaw() {
    if (eng::Object* c = content.get())
        c->transform.SetLocalEulerAngles({0, eng::Random::Range(110.0f, 230.0f), 0});
}

void Flower::Start() {
    RandomYaw();
    transform().localScale *= eng::Random::Range(0.75f, 1.25f);
    transform().Translate(eng::kUp * -eng::Random::Range(0.0f, 0.2f));
    HP = honeyRemain = baseHP;
    Init();
    CheckSpawnPossibility();
}

void Flower::Init() {
    // Set before the two calls below because both depend on it: a difficulty of 10 with tier 2
    // gives level 12.
    flowerLevel = Record().totalDifficulty + tier;
    if (eng::Object* m = flowerModel.get()) eng::DestroyImmediate(*m);
    SetupModel();
    ApplyFlowerData();
}

void Flower::SetupModel() {
    BuildModel(DataManager::Instance().GetFlowerModelByLevel(ModelIndex()));
}

void Flower::BuildModel(const FlowerModelData& data) {
    // Respawn reaches this through SetupModel without passing Init, so the old model has to be
    // removed here too.
    if (eng::Object* m = flowerModel.get()) eng::DestroyImmediate(*m);
    // The model sits at content's origin in content's own space: content is what shakes, shrinks
    // and grows back, and a respawn builds the model while content is still at scale 0.
    eng::Object* c = content.get();
    eng::Transform& holder = c ? c->transform : transform();
    eng::Object* model = eng::InstantiateLocal(data.model, holder);
    flowerModel = model;
    if (!model) return;
    if (auto* recolor = model->GetComponent<FlowerRecolor>()) {
        const IslandInWorld* island = IslandInWorld::Source();
        eng::MaterialPtr leaf = island ? island->LeafMaterial() : nullptr;
        // A level without materials keeps the model's own leaves.
        recolor->Recolor(MaterialLibrary::GetOrCreate(data.petalMaterial, data.color), leaf);
    }
}

void Flower::ApplyFlowerData() {
    FlowerData data = DataManager::Instance().GetFlowerDataByLevel(flowerLevel);
    baseHP = HP = honeyRemain = data.hp;
    rewardValue = data.rewardValue;
    rewardCurrencyLevel = ModelIndex();
}

float Flower::BendAngle(float dx, float limit) {
    // 30 / +-0 is +-infinity, which the clamp turns into +-limit with the sign of the zero.
    return std::clamp(30.0f / dx, -limit, limit);
}

void Flower::OnTriggerEnter(eng::Collider& other) {
    if (other.GetComponent<IKeeper>()) BendAway(other.object());
}

void Flower::BendAway(eng::Object& other) {
    Bend(other, kBendLimit, kBendBackSeconds);
}

void Flower::Bend(eng::Object& other, float limit, float backSeconds) {
    if (!isAlive) return;
    // A keeper 2 m to the left gives 30 / 2 = 15 degrees; at 0.25 m the 120 degrees are cut to the
    // limit, 60 for an ordinary flower.
    float angle = BendAngle(transform().position().x - other.transform.position().x, limit);
    // Two calls on purpose: completing a running tilt fires its OnComplete, which starts the tween
    // back, and the second call finishes that one. With a single call the new bend would start
    // from a tilted flower and, being relative, never return upright.
    eng::Tween::Complete(object());
    eng::Tween::Complete(object());
    eng::Transform& t = transform();
    eng::Tween::Rotate(t, {0, 0, -angle}, 0.2f)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .OnComplete([&t, angle, backSeconds] {
            eng::Tween::Rotate(t, {0, 0, angle}, backSeconds).SetRelative().SetEase(eng::Ease::Linear);
        });
}

void Flower::Attacked(double value, eng::Object* attacker) {
    if (!isAlive) return;
    // The keeper's hit takes the flower from the bee that claimed it, before the hit applies; the
    // bee lets it go at its next step (TakeReleasedClaim), without the flower calling into it.
    if (gatheringBee) {
        releasedClaim_ = gatheringBee;
        ReleaseClaim();
    }
    ChangeValue(-value, attacker);
    // ChangeValue has already started the plain shake for a positive hit; this completes it and
    // pushes content away from the attacker instead. With a null attacker the shake stays.
    PlayDamageAnimation(attacker);
}

std::vector<eng::Ref<eng::Object>> Flower::TakePiecesBrokenBy(const eng::Object& changer) {
    std::vector<eng::Ref<eng::Object>> taken;
    if (heldPieces_.empty()) return taken;
    for (const HeldPiece& h : heldPieces_)
        if (h.changer.get() == &changer) taken.push_back(h.piece);
    // What the asking bee took goes, and so does what a destroyed bee left behind.
    std::erase_if(heldPieces_, [&](const HeldPiece& h) { return !h.changer || h.changer.get() == &changer; });
    return taken;
}

void Flower::HoldPieceFor(eng::Object& changer, eng::Object& piece) {
    heldPieces_.push_back({&changer, &piece});
}

bool Flower::TakeReleasedClaim(const eng::Component& bee) {
    // Only the bee that lost the claim clears the mark; another bee asking gets false and leaves
    // it in place.
    if (!releasedClaim_ || releasedClaim_.get() != &bee) return false;
    releasedClaim_.reset();
    return true;
}

void Flower::ChangeValue(double value, eng::Object* changer) {
    // HP changes before the events, so listeners read the new value, and Kill comes after them, so
    // valueChanged for the last hit arrives before died. HP is not clamped and may be below zero
    // by then.
    HP += value;
    valueChanged.Invoke(*this, value, changer);
    localValueChanged.Invoke(value, changer);
    if (value < 0) {
        if (HP <= 0) Kill();
        PlayDamageAnimation();
    }
}

void Flower::CheckDeath() {
    if (HP <= 0) Kill();
}

void Flower::Kill() {
    // Cleared before died is raised, so listeners already see a dead flower.
    isAlive = false;
    PlayDeathAnimation();
    died.Invoke(*this);
    StartRoutine(RespawnAfter(kRespawnSeconds));
}

eng::Routine Flower::RespawnAfter(double seconds) {
    co_await eng::WaitSeconds(seconds);
    Respawn();
}

void Flower::ReleaseClaim() {
    gatheringBee.reset();
    ++freedCount_;
}

void Flower::Respawn() {
    isAlive = true;
    ++freedCount_;
    HP = honeyRemain = baseHP;
    // Only the model is rebuilt: level, baseHP and reward stay as Init left them.
    SetupModel();
    eng::Object* c = content.get();
    if (!c) return;
    RandomYaw();
    // Content starts at scale 0 and grows to 1 over one second; resetting its position drops any
    // offset an animation left.
    c->transform.localScale = eng::vec3(0.0f);
    c->transform.localPosition = eng::vec3(0.0f);
    eng::Tween::Scale(c->transform, 1.0f, 1.0f).SetEase(eng::Ease::Linear);
}

void Flower::PlayDeathAnimation() {
    if (auto* clips = GetComponent<eng::ClipPlayer>()) clips->Play(kDeathClip);
}

void Flower::PlayDamageAnimation() {
    eng::Object* c = content.get();
    if (!c) return;
    // Brings content back to rest first; a shake begun from a displaced position would settle
    // there.
    eng::Tween::Complete(*c);
    eng::ShakeParams shake;
    shake.vibrato = 3;
    shake.randomness = 90;
    shake.snapping = false;
    shake.fadeOut = true;
    eng::Tween::ShakePosition(c->transform, 0.2f, 0.15f, shake);
}

void Flower::PlayDamageAnimation(eng::Object* attacker) {
    eng::Object* c = content.get();
    if (!c || !attacker) return;
    eng::Tween::Complete(*c);
    eng::vec3 d = transform().position() - attacker->transform.position();
    d.y = 0;
    // An attacker straight above or below leaves a zero vector, which normalizing would turn into
    // NaN; the push is then simply zero.
    if (glm::length(d) > 0) d = glm::normalize(d);
    eng::Tween::Move(c->transform, d * 0.35f, 0.08f)
        .SetRelative()
        .SetLoops(2, eng::LoopType::Yoyo)
        .SetEase(eng::Ease::Linear);
}

void Flower::CheckSpawnPossibility() {
    RespawnData* entry = Record().GetRespawnID(respawnID);
    if (!entry) return;
    eng::DateTime now = eng::Clock::UtcNow();
    // A respawn time equal to now counts as passed, and the flower stays alive.
    if (!(entry->respawnTime > now)) return;
    // Kill is bypassed, so died is not raised, and the wait is only what remains: with 120 s left
    // the flower returns after 120 s, not 300.
    isAlive = false;
    PlayDeathAnimation();
    StartRoutine(RespawnAfter(entry->respawnTime.SecondsSince(now)));
}
