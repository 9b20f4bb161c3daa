#pragma once
// A harvestable flower. Hits from the keeper and gathering bees lower its HP; as HP falls the
// model's pieces break off in packs (ShatteredFlower), each becoming a honey ball worth a share of
// the reward. At zero HP it dies, plays "FlowerDeath", raises `died` and comes back 300 s of game
// time later with full HP and a whole new model.
//
// Strength and reward follow the flower level: the record's totalDifficulty plus `tier`. On the
// first four islands a designer may pin the model and honey grade with customIndexForModel >= 1.
//
// Object layout the code expects: the Flower and its trigger volume on the flower's own object
// (so overlap searches that find the volume find the flower), a ClipPlayer with "FlowerDeath",
// `content` (the node that carries the model; it shakes, is pushed, shrinks and grows) and
// `gatherPoint`.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "world/FlowerType.h"
#include "world/IAttackable.h"

namespace eng {
class Object;
}
struct FlowerModelData;

class Flower : public eng::Component, public IAttackable {
  public:
    static constexpr double kRespawnSeconds = 300;
    static constexpr const char* kDeathClip = "FlowerDeath";
    static constexpr float kBendLimit = 60;     // degrees
    static constexpr float kBendBackSeconds = 2.5f;

    // Raised by Kill; the keeper's controller answers (it drops the flower), the sound cues too.
    static inline eng::Event<Flower&> died;
    // Raised by ChangeValue; the effects manager and the hit feedback answer.
    static inline eng::Event<Flower&, double, eng::Object*> valueChanged;  // (flower, change, changer)
    eng::Event<double, eng::Object*> localValueChanged;                    // (change, changer)

    eng::Ref<eng::Object> content;
    eng::Ref<eng::Object> flowerModel;
    bool isAlive = true;
    double HP = 100;
    double honeyRemain = 100;
    eng::Ref<eng::Component> gatheringBee;  // the bee that claimed this flower (an IGatherer)
    // Lets go of the claim (gatheringBee = none). Go through here, not gatheringBee.reset(): the
    // bees' search (FreeFlowerSearch) looks again only when a flower may have become free.
    void ReleaseClaim();
    // Moves whenever some flower may have become free for a bee: a claim let go, a flower back
    // to life.
    static uint64_t freedCount() { return freedCount_; }
    eng::Ref<eng::Object> gatherPoint;
    int32_t tier = 0;
    int32_t flowerLevel = 0;
    double baseHP = 100;
    double rewardValue = 1;
    double honeyBallsCount = 4;  // designer value no rule reads
    int32_t rewardCurrencyLevel = 0;
    FlowerType flowerType = FlowerType::Ordinary0;
    int32_t respawnID = -1;
    int32_t customIndexForModel = -1;

    // The model index: the pinned one on the first four islands, else the flower level.
    int ModelIndex() const;

    void Init();
    // Takes `value` off (or adds it to) HP: pieces break off, and at zero the flower dies. What a
    // bee's peck broke off waits on the flower for that bee (TakePiecesBrokenBy): the flower never
    // calls back into the bee that is pecking it.
    void ChangeValue(double value, eng::Object* changer);
    // The pieces `changer` (a bee) broke off since it last asked, each with its honey ball, in
    // the order they broke. The bee takes them as its peck returns.
    std::vector<eng::Ref<eng::Object>> TakePiecesBrokenBy(const eng::Object& changer);
    // Keeps a piece a bee broke off for that bee (ShatteredFlower).
    void HoldPieceFor(eng::Object& changer, eng::Object& piece);
    // Whether the keeper's hit ended `bee`'s claim since the bee last looked; it then lets the
    // flower go (Bee::Update). Asking clears the mark.
    bool TakeReleasedClaim(const eng::Component& bee);
    void ChangeHoneyRemain(double value) { honeyRemain += value; }
    void CheckDeath();
    void Kill();
    void Respawn();
    void PlayDeathAnimation();
    void PlayDamageAnimation();
    void PlayDamageAnimation(eng::Object* attacker);
    void CheckSpawnPossibility();

    bool CanBeAttacked() override { return isAlive; }
    virtual void BendAway(eng::Object& other);
    virtual void SetupModel();
    virtual void ApplyFlowerData();
    void Attacked(double value, eng::Object* attacker) override;

    // The bend angle for a keeper dx metres to the flower's left (x of flower - keeper), at most
    // `limit` degrees either way.
    static float BendAngle(float dx, float limit = kBendLimit);

    // Creation runs at Start, once the island that holds the flower has its materials.
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

  protected:
    // The bend shared by every flower: tilt away by BendAngle(dx, limit) in 0.2 s, then back over
    // `backSeconds`.
    void Bend(eng::Object& other, float limit, float backSeconds);
    // Replaces the model with a copy of `data`'s template, recoloured with its petal material and
    // the island's last material for the leaves.
    void BuildModel(const FlowerModelData& data);

  private:
    struct HeldPiece {
        eng::Ref<eng::Object> changer;
        eng::Ref<eng::Object> piece;
    };
    std::vector<HeldPiece> heldPieces_;
    eng::Ref<eng::Component> releasedClaim_;  // the claim the keeper's last hit ended
    static inline uint64_t freedCount_ = 0;  // only compared with itself: never reset
    eng::Routine RespawnAfter(double seconds);
    void RandomYaw();
};
