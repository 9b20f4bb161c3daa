/*
 * Runs a bee frame by frame: Update takes or drops a flower and settles the destination, TryMoving
 * flies toward it, and TryDoDestinationAction pecks on arrival. The steps work together through
 * shared fields: destination_ and hasDestination_ steer the flight, gatheredFlower holds the claim
 * and beeState tells whether honey is carried. A peck that yields honey balls makes the bee
 * Loaded, room in the bag turns that into Returning, and delivery sets it back to Following.
 * Gather power is a stored product that must be recomputed when one of its factors changes.
 */
#include "bees/Bee.h"

#include <algorithm>

#include "balance/BalanceFormulae.h"
#include "balance/DataManager.h"
#include "balance/IslandInPlay.h"
#include "balance/SettingsManager.h"
#include "bees/BeeUpgrades.h"
#include "bees/HoneyBall.h"
#include "bees/Tamable.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "island/WorldDynamicNode.h"
#include "world/Flower.h"
#include "world/MaterialLibrary.h"
#include "world/SceneReferences.h"
#include "world/ShatteredFlower.h"

namespace {

// Common bees measure their power and size from this level; without an island it counts as 0.
int HireBeeLevel() {
    const IslandInPlay* island = IslandInPlay::Source();
    return island ? island->HireBeeLevel() : 0;
}

// Normalised linear interpolation along the shorter way.
eng::quat Nlerp(eng::quat a, eng::quat b, float t) {
    // A quaternion and its negative are the same rotation, so flipping one sign changes only the
    // path of the blend.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

}  // namespace

void Bee::Awake() {
    if (eng::Transform* anchor = transform().Find("HoneyAnchor"); anchor && !gatheredHoneyBall)
        gatheredHoneyBall = &anchor->object();
}

void Bee::Start() {
    baseSpeed_ = currentSpeed_ = SettingsManager::Instance().baseBeeSpeed;
    startPosition = transform().position();
    // A bee set up by Init keeps its level-based power; one placed without Init gets its rarity's
    // plain base value.
    if (!isInitialized_) basePower_ = DataManager::Instance().GetBeeDataByType(beeType).baseGatherPower;
    BeeUpgrades::beesUpgraded.Add(*this, [this] { UpdateGatherPower(); });
}

void Bee::Init(IKeeper& keeper, BeeRarity type, int lvl) {
    owner = &keeper;
    beeType = type;
    level = lvl;
    RecalculateBaseGatherPower();
    UpdateLevel(lvl);
    UpdateGatherPower();
    isInitialized_ = true;
}

void Bee::RecalculateBaseGatherPower() {
    double p = DataManager::Instance().GetBeeDataByType(beeType).baseGatherPower;
    if (beeType == BeeRarity::Common) {
        // The power grows with the square of the levels since hiring: with a hire level of 3,
        // level 3 gives 1 times the base, level 4 gives 4 times and level 5 gives 9 times.
        float a = static_cast<float>(level - HireBeeLevel() + 1);
        basePower_ = p * static_cast<double>(a * a);
    } else {
        // Other rarities grow in a straight line from level 0: level 2 gives three times the base.
        basePower_ = p * (level + 1);
    }
}

// Writing `level` directly would leave power, size and material at the old level; this brings all
// of them along.
void Bee::UpdateLevel(int lvl) {
    level = lvl;
    RecalculateBaseGatherPower();
    if (beeType == BeeRarity::Common) {
        // Half a size more for each level above the hire level and never below 1: two levels above
        // gives 2.0.
        float s = std::max(1.0f + 0.5f * static_cast<float>(level - HireBeeLevel()), 1.0f);
        transform().localScale = eng::vec3(s);
    }
    if (auto* body = object().GetComponentInChildren<eng::MeshRenderer>(true)) {
        const std::string& name = DataManager::Instance().GetBeeLevelDataByLevel(level, beeType).material;
        if (auto m = MaterialLibrary::Get(name)) body->SetSharedMaterial(m);
    }
    UpdateGatherPower();
}

// Pecks read only the stored product, so this must run after a change to basePower_ or
// gatherPowerMultiplier. Base 10, multiplier 2 and factor 1.5 give 30.
void Bee::UpdateGatherPower() {
    auto& formula = SettingsManager::Instance().beeDamage;
    double factor = formula ? formula->GetValue() : 1.0;
    currentGatherPower = basePower_ * gatherPowerMultiplier * factor;
}

eng::vec2 Bee::KeeperDirection() const {
    IKeeper* k = owner.get();
    return k ? k->MoveDirection() : eng::vec2(0.0f);
}

eng::vec3 Bee::KeeperPosition() const {
    IKeeper* k = owner.get();
    return k ? k->KeeperPosition() : transform().position();
}

// TryMoving keeps raising the turn rate during a flight; resetting it here lets each new heading
// begin with a wide curve.
void Bee::HeadFor(eng::vec3 point) {
    destination_ = point;
    hasDestination_ = true;
    turnSpeed_ = baseTurnSpeed_;
}

void Bee::Update() {
    float dt = eng::Time::deltaTime;
    wanderTimer -= dt;
    gatherTimer_ -= dt;
    // The keeper's hit ended this bee's claim on its flower: it lets the flower go.
    if (Flower* f = gatheredFlower.get(); f && f->TakeReleasedClaim(*this)) gatheredFlower.reset();
    if (beeState != BeeState::Wild && owner) {
        // Only the search depends on the keeper standing still: a bee that already has a flower
        // goes on pecking it while he walks, until the leash pulls it away.
        if (glm::length(KeeperDirection()) < 0.01f) TryFindFlower();
        if (!gatheredFlower)
            ChaoticMove();
        else
            CheckShouldThenReturn();
        IKeeper* k = owner.get();
        // With a full bag the bee stays Loaded and the test is repeated next frame.
        if (beeState == BeeState::Loaded && k && Record().GetCurrenciesCount() < k->BagCapacity()) {
            beeState = BeeState::Returning;
            currentSpeed_ = 2 * baseSpeed_;
            CancelFlower();
        }
        TryGiveAway();
    } else {
        ChaoticMove();
    }
    // Moving follows the decisions above so that it uses this frame's destination, and precedes
    // the arrival check so that the check sees the new position.
    TryMoving();
    TryDoDestinationAction();
}

void Bee::TryFindFlower() {
    if (beeState == BeeState::Returning || beeState == BeeState::Loaded) {
        CancelFlower();
        return;
    }
    Flower* f = gatheredFlower.get();
    if (!f) {
        isGatheringAlready = false;
        FindFlower();
    } else if (!f->isAlive) {
        CancelFlower();
    }
}

void Bee::FindFlower() {
    IKeeper* k = owner.get();
    if (!k) return;
    if (Flower* f = k->NextFreeFlower()) {
        bool bonus = f->flowerType == FlowerType::Bonus;
        gatheredFlower = f;
        f->gatheringBee = this;  // several bees may share a bonus flower; the last is recorded
        eng::vec3 point = f->gatherPoint ? f->gatherPoint->transform.position() : f->transform().position();
        // hasDestination_ is not set here; TryMoving raises it while the point is at least 0.5 m
        // away.
        destination_ = point;
        if (bonus) {
            auto* shattered = f->object().GetComponentInChildren<ShatteredFlower>();
            eng::Object* piece = shattered ? shattered->GetRandomAvailablePart() : nullptr;
            if (piece) {
                destination_ = piece->transform.position() + eng::vec3(0, 0.3f, 0);
            } else {
                // With no piece to aim at, a random spot within 1.5 m keeps bees that share the
                // flower from gathering on one point.
                eng::vec2 r = eng::Random::insideUnitCircle() * 1.5f;
                destination_ = point + eng::vec3(r.x, 0, r.y);
            }
        }
    }
}

void Bee::CancelFlower() {
    // The claim must be released before the handle is reset, which is the bee's only way to reach
    // the flower.
    if (Flower* f = gatheredFlower.get()) f->ReleaseClaim();
    gatheredFlower.reset();
}

void Bee::OnDestroy() {
    // Its flower is free again (the claim would read empty anyway): the bees' search must know.
    CancelFlower();
}

void Bee::ChaoticMove() {
    if (owner) {
        // TryGiveAway steers a returning bee. Going on here would reset its turn rate and could
        // end its doubled speed.
        if (beeState == BeeState::Returning) return;
        eng::vec3 keeper = KeeperPosition();
        if (!hasDestination_ || wanderTimer <= 0) {
            wanderTimer = 2;
            HeadFor(keeper + eng::Random::insideUnitSphere() * 5.0f + eng::vec3(0, 5, 0));
        }
        float d = glm::distance(transform().position(), keeper);
        // Two limits keep the speed from flickering: a bee starts to hurry at 12 m, still hurries
        // at 7 m and slows down only below 5 m.
        if (d > kCatchUpOut && !isCatchingUp_) {
            isCatchingUp_ = true;
            currentSpeed_ = 2 * baseSpeed_;
            HeadFor(keeper + eng::Random::insideUnitSphere() + eng::vec3(0, 5, 0));
        }
        if (d < kCatchUpBack && isCatchingUp_) {
            isCatchingUp_ = false;
            currentSpeed_ = baseSpeed_;
        }
    } else if (beeState == BeeState::Wild && (!hasDestination_ || wanderTimer <= 0)) {
        wanderTimer = 2;
        HeadFor(startPosition + eng::Random::insideUnitSphere() * 2.0f + eng::vec3(0, 2, 0));
    }
}

// True means the flower was dropped. The catch-up begun here is ended by ChaoticMove, which runs
// again now that the bee has no flower.
bool Bee::CheckShouldThenReturn() {
    eng::vec3 keeper = KeeperPosition();
    if (glm::distance(transform().position(), keeper) <= kLeash) return false;
    CancelFlower();
    isCatchingUp_ = true;
    currentSpeed_ = 2 * baseSpeed_;
    HeadFor(keeper + eng::Random::insideUnitSphere() + eng::vec3(0, 5, 0));
    // Overwriting Loaded or Returning would stop the delivery of honey already carried.
    if (beeState != BeeState::Returning && beeState != BeeState::Loaded) beeState = BeeState::Following;
    return true;
}

void Bee::TryGiveAway() {
    if (beeState != BeeState::Returning) return;
    IKeeper* k = owner.get();
    eng::Object* collect = k ? k->CollectPoint() : nullptr;
    eng::vec3 point = collect ? collect->transform.position() : KeeperPosition();
    // Written again every frame of the return, so the bee follows a collect point that moves.
    destination_ = point;
    if (glm::distance(transform().position(), point) < kDeliverDistance) {
        GiveAwayHoneyBalls();
        beeState = BeeState::Following;
    }
}

void Bee::GiveAwayHoneyBalls() {
    double sum = 0;
    int32_t grade = 0;
    // Balls that no longer exist add nothing. A ball worth 5 of grade 1 followed by one worth 7 of
    // grade 2 goes into the bag as 12 of grade 2.
    for (auto& ref : attachedHoneyBalls) {
        if (HoneyBall* b = ref.get()) {
            sum += b->value;
            grade = b->currencyLevel;
            eng::Destroy(b->object());
        }
    }
    // All carried honey counts at the grade of the last ball.
    if (IKeeper* k = owner.get(); k && !attachedHoneyBalls.empty()) k->AddToBag(grade, sum);
    attachedHoneyBalls.clear();
}

void Bee::TurnToward(eng::vec3 point, float factor) {
    eng::vec3 to = point - transform().position();
    // Within 0.1 mm of the point there is no usable direction to look along, so the rotation
    // stays.
    if (glm::dot(to, to) < 1e-8f) return;
    transform().SetRotation(
        Nlerp(transform().rotation(), eng::LookRotation(to), std::clamp(factor, 0.0f, 1.0f)));
}

void Bee::TryMoving() {
    float dt = eng::Time::deltaTime;
    float d = glm::distance(transform().position(), destination_);
    // Arrival clears the flag; a destination that is or moves 0.5 m or more away raises it again.
    // Near the point with the flag cleared, the bee hovers in place.
    if (d >= kArriveDistance) hasDestination_ = true;
    if (d < kArriveDistance && !hasDestination_) {
        turnSpeed_ = baseTurnSpeed_;
        return;
    }
    // The bee only flies forward, so a fixed turn rate could leave it circling its point; the rate
    // grows by 5 per second, up to 50, until the curve is tight enough.
    turnSpeed_ = std::min(turnSpeed_ + 5 * dt, 50.0f);
    TurnToward(destination_, turnSpeed_ * dt);
    // Within 2 m the bee slows to a third, from 10 to about 3.3, so that it does not shoot past. A
    // returning bee stays fast while the keeper walks, as its target moves too.
    bool fast = d > 2 || (beeState == BeeState::Returning && glm::length(KeeperDirection()) > 0.01f);
    float step = fast ? currentSpeed_ : currentSpeed_ / 3;
    transform().SetPosition(transform().position() +
                            transform().forward() * (dt * step * moveSpeedMultiplier));
}

void Bee::TryDoDestinationAction() {
    if (glm::distance(transform().position(), destination_) >= kArriveDistance) return;
    // Without a destination, ChaoticMove picks the next wander point at once instead of waiting
    // for wanderTimer.
    hasDestination_ = false;
    if (gatheredFlower) {
        isGatheringAlready = true;
        TryGather();
    }
}

void Bee::TryGather() {
    Flower* f = gatheredFlower.get();
    if (!isGatheringAlready || gatherTimer_ > 0 || !f || !f->isAlive) return;
    // The booster cannot push the wait below 0.2 s: an interval of 1 with a reduction of 0.9 still
    // waits 0.2 s.
    gatherTimer_ = std::max(gatherInterval - cooldownReduction, 0.2f);
    gather.Invoke();
    // An area hit raised by this peck may have ended the flower already: a dead flower takes no
    // more hits (a second one would kill it again and raise `died` twice).
    if (Flower* still = gatheredFlower.get(); still && still->isAlive) {
        still->ChangeValue(-currentGatherPower, &object());
        TakeBrokenPieces(*still);
    }
}

void Bee::TakeBrokenPieces(Flower& flower) {
    for (const eng::Ref<eng::Object>& piece : flower.TakePiecesBrokenBy(object()))
        if (HoneyBall* ball = piece ? piece->GetComponent<HoneyBall>() : nullptr) AttachHoneyBall(*ball);
}

void Bee::AttachHoneyBall(HoneyBall& ball) {
    attachedHoneyBalls.push_back(&ball);
    if (eng::Object* anchor = gatheredHoneyBall.get()) {
        ball.transform().SetPosition(anchor->transform.position());
        ball.transform().SetParent(&anchor->transform);
    }
    // From here Update sends the bee home as soon as the bag has room.
    beeState = BeeState::Loaded;
}

// The bee stops being Wild at once, but `owner` is set only when TamingTurn ends, about 2.5 s
// later.
void Bee::Tame(IKeeper& keeper) {
    if (auto* t = GetComponent<Tamable>()) Record().AddTamedID(t->tameID);
    if (eng::Transform* dyn = WorldDynamicNode::Parent()) transform().SetParent(dyn);
    beeState = BeeState::Following;
    const SceneReferences* scene = SceneReferences::Source();
    const std::string hearts = scene ? scene->TameHeartsTemplate() : std::string(Tamable::kHeartsTemplate);
    eng::Instantiate(hearts, transform().position(), eng::Identity(), &transform());
    StartRoutine(TamingTurn(&keeper));
}

eng::Routine Bee::TamingTurn(eng::Ref<IKeeper> keeper) {
    // The bee has no owner during the turn: it neither gathers nor wanders, and drifts to its last
    // wander point while it faces the keeper under the hearts.
    double t = 0;
    while (t < 2.5) {
        co_await eng::NextFrame();
        IKeeper* k = keeper.get();
        // If the keeper disappears during the turn, the bee is left without an owner.
        if (!k) co_return;
        TurnToward(k->KeeperPosition(), turnSpeed_ * eng::Time::deltaTime);
        t += eng::Time::deltaTime;
    }
    owner = keeper;
}
