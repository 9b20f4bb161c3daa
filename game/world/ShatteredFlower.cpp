/*
 * Breaks pieces off a flower's model as its HP falls. Awake subscribes to the flower's
 * localValueChanged; each change turns the health ratio into a pack index, and
 * ActivateShatteredPack breaks that pack and any unbroken ones before it. BreakOff then goes by
 * who made the change: a keeper's piece becomes a flying body, a gatherer's piece is held on the
 * flower, and another's stays on the model. At design time SortShatteredPacks empties the packs,
 * so GenerateShatteredPacks has to follow it.
 */
#include "world/ShatteredFlower.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "world/Flower.h"
#include "world/GradeBands.h"
#include "world/HoneyBallFactory.h"
#include "world/IGatherer.h"
#include "world/IKeeper.h"
#include "world/IslandInWorld.h"

namespace {
const eng::vec4 kOutlineColor{1.0f, 0.92156863f, 0.019607844f, 0.56078434f};
}

void ShatteredFlower::Awake() {
    flower = GetComponentInParent<Flower>();
    availablePart = objectsToShatter;
    packShare = shatteredPacks.empty() ? 1.0f : 1.0f / float(shatteredPacks.size());
    if (Flower* f = flower.get())
        f->localValueChanged.Add(*this, [this](double, eng::Object* changer) { OnValueChanged(changer); });
}

int ShatteredFlower::PackIndexFor(double ratio, int n) {
    if (n <= 0) return -1;
    float share = 1.0f / float(n);
    float r = float(ratio);
    // With n = 4 a share is 0.25: ratio 0.75 gives x = 0 and pack 0, ratio 0.5 gives pack 1, ratio
    // 0 gives pack 3.
    float x = ((1.0f - r) - share) / share;
    // Tested before the cast, because int() truncates toward zero and would turn -0.4 into pack 0.
    if (x < 0) return -1;
    // The upper limit matters for a ratio below zero: -0.5 with n = 4 gives x = 5, cut to 3.
    return std::clamp(int(x), 0, n - 1);
}

void ShatteredFlower::OnValueChanged(eng::Object* changer) {
    Flower* f = flower.get();
    if (!f) return;
    int n = int(shatteredPacks.size());
    packShare = n > 0 ? 1.0f / float(n) : 1.0f;
    int index = PackIndexFor(f->HP / f->baseHP, n);
    if (index >= 0) ActivateShatteredPack(index, changer);
}

void ShatteredFlower::ActivateShatteredPack(int index, eng::Object* changer) {
    if (index < 0 || index >= int(shatteredPacks.size())) return;
    // Recursion reaches pack 0 first, so one strong hit that skips several packs still breaks them
    // all, in order.
    if (index > 0) ActivateShatteredPack(index - 1, changer);
    ShatteredPack& pack = shatteredPacks[size_t(index)];
    if (pack.isActivated) return;
    // Set before any piece breaks, so a repeated call for this pack does nothing.
    pack.isActivated = true;
    for (auto& ref : std::vector<eng::Ref<eng::Object>>(pack.parts))
        if (eng::Object* piece = ref.get()) BreakOff(*piece, changer);
}

void ShatteredFlower::BreakOff(eng::Object& piece, eng::Object* changer) {
    // Struck off before the changer is looked at, so GetRandomAvailablePart stops offering the
    // piece whoever broke it.
    availablePart.erase(std::remove(availablePart.begin(), availablePart.end(), eng::Ref<eng::Object>(piece)),
                        availablePart.end());
    piece.AddComponent<eng::Outline>(kOutlineColor, kOutlineWidth);
    Flower* f = flower.get();
    int level = f ? f->rewardCurrencyLevel : 0;
    // The share is given per piece: with 8 packs of one piece each and a reward of 40, every piece
    // carries 5.
    double share = (f ? f->rewardValue : 0) * packShare;
    if (!changer) return;
    // The piece becomes honey of the flower's grade and looks it, bands and all (whatever the hit's
    // flash has given it meanwhile); the flower keeps its plain petals.
    if (auto* r = piece.GetComponent<eng::MeshRenderer>()) r->SetSharedMaterial(HoneyMaterial(level));
    const HoneyBallFactory* balls = HoneyBallFactory::Source();
    if (IKeeper* keeper = changer->GetComponent<IKeeper>()) {
        auto& col = piece.AddComponent<eng::MeshCollider>();
        if (auto* r = piece.GetComponent<eng::MeshRenderer>(); r && r->mesh) col.SetMesh(r->mesh->positions);
        col.SetConvex(true);
        col.SetTrigger(false);
        auto& rb = piece.AddComponent<eng::Rigidbody>();
        rb.SetCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
        if (const IslandInWorld* island = IslandInWorld::Source())
            if (eng::Transform* node = island->IslandNode()) piece.transform.SetParent(node);
        eng::vec3 away = piece.transform.position() - keeper->KeeperPosition();
        // Normalizing a zero vector would divide by zero; a piece exactly at the keeper's position
        // gets only the upward push.
        if (glm::length(away) > 0) away = glm::normalize(away);
        rb.AddForce(away * 250.0f);
        rb.AddForce({0, 900, 0});
        rb.AddTorque(transform().up() * 10.0f);
        if (balls) balls->MakeHoneyBall(piece, level, share, keeper, true);
        return;
    }
    // A bee's piece waits on the flower for that bee, which takes it as its peck returns.
    for (auto& c : changer->components())
        if (dynamic_cast<IGatherer*>(c.get()) && !c->IsDestroyed()) {
            if (balls && f) {
                // The ball names the current keeper as collector, but isCollectable is false, so
                // it does not fly to him on its own.
                balls->MakeHoneyBall(piece, level, share, IKeeper::Current(), false);
                f->HoldPieceFor(*changer, piece);
            }
            return;
        }
    // Any other changer: the piece stays outlined on the model and counts as gone.
}

eng::Object* ShatteredFlower::GetRandomAvailablePart() {
    std::vector<eng::Object*> live;
    // Pieces destroyed by other means can leave empty handles in the list, so these are filtered
    // out before the draw.
    for (auto& r : availablePart)
        if (r) live.push_back(r.get());
    if (live.empty()) return nullptr;
    return live[size_t(eng::Random::Range(0, int(live.size())))];
}

void ShatteredFlower::GenerateShatteredPacks() {
    shatteredPacks.clear();
    for (auto& piece : objectsToShatter) shatteredPacks.push_back({false, {piece}});
}

void ShatteredFlower::SortShatteredPacks() {
    // Packs built from the old order no longer fit, and they are dropped even when there is no
    // centre to sort by.
    shatteredPacks.clear();
    eng::Object* centre = centralObject.get();
    if (!centre) return;
    eng::vec3 c = centre->transform.position();
    // An empty handle counts as distance 0 and sinks to the end; the stable sort keeps equally
    // distant pieces in their list order.
    std::stable_sort(objectsToShatter.begin(), objectsToShatter.end(), [c](const auto& a, const auto& b) {
        float da = a ? glm::distance(a->transform.position(), c) : 0;
        float db = b ? glm::distance(b->transform.position(), c) : 0;
        return da > db;
    });
}
