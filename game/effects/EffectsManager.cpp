/*
 * Turns game events into particle effects along two routes. The constructor fills in the template
 * names, Initialize registers the shipped templates and builds the pool, and AfterInit ties each
 * game event to its handler. Handlers for the keeper, the bees and bonus flowers instantiate a
 * template per event and keep no handle to the result. Ordinary flower hits instead borrow an
 * instance from the pool, which is repositioned, recoloured and replayed.
 */
#include "effects/EffectsManager.h"

#include "balance/DataManager.h"
#include "bees/AoeGatherAbility.h"
#include "bees/Bee.h"
#include "boosters/BoostersController.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "effects/Effects.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "flow/GameManager.h"
#include "player/Player.h"
#include "world/Flower.h"
#include "world/FlowerDamagePS.h"

EffectsManager::ParticlePool::ParticlePool(const std::string& templateName, int count) : amount(count) {
    particles.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        eng::Object* o = eng::Instantiate(templateName);
        // Idle until first handed out, even when the template plays on creation.
        if (o)
            for (auto* ps : o->GetComponentsInChildren<eng::ParticleSystem>(true)) ps->Stop(true);
        // A failed creation is stored as well, so the line keeps `count` entries and an empty one
        // gives null on its turn.
        particles.emplace_back(o);
    }
}

// The reference is copied out before the erase, which would otherwise leave nothing to append.
// With 50 entries, call 1 and call 51 return the same instance. A destroyed instance keeps its
// place and yields null each time it comes round.
eng::Object* EffectsManager::ParticlePool::getAvailabeParticle() {
    if (particles.empty()) return nullptr;
    eng::Ref<eng::Object> first = particles.front();
    particles.erase(particles.begin());
    particles.push_back(first);
    return first.get();
}

EffectsManager::EffectsManager()
    : beeUpgradePS(content::kBeeUpgradeBurst),
      beeHirePS(content::kBeeHireBurst),
      weaponUpgradePS(content::kWeaponUpgradeBurst),
      bagUpgradePS(content::kBagUpgradeBurst),
      flowerDamagedPS(content::kFlowerDamageTemplate),
      bonusFlowerDamagedPS(content::kBonusFlowerDamageTemplate),
      aoeGatherPS(AoeGatherAbility::kEffectTemplate) {}

void EffectsManager::Initialize() {
    content::RegisterEffectTemplates();
    // The pooled template is not among those registered just above, so it has to exist by now. A
    // repeated call keeps the first pool, even if flowerDamagedPS has changed since.
    if (!pool_) pool_ = std::make_unique<ParticlePool>(flowerDamagedPS, kFlowerSplashPool);
}

void EffectsManager::AfterInit() {
    // Keeps a repeated AfterInit from adding the handlers a second time.
    if (subscribed_) return;
    subscribed_ = true;
    UpgradeWeaponButton::clicked.Add(*this, [this] { OnWeaponUpgraded(); });
    UpgradeHoneyBagButton::clicked.Add(*this, [this] { OnBagUpgraded(); });
    UpgradeBeeButton::clicked.Add(*this, [this] { OnBeesUpgraded(); });
    GameManager::beeSpawned.Add(*this, [this](Bee& b) { OnBeeSpawned(b); });
    Flower::valueChanged.Add(*this,
                             [this](Flower& f, double v, eng::Object* c) { OnFlowerValueChanged(f, v, c); });
    BoostersController::boosterActivated.Add(*this, [this](BoosterType) { OnBoosterActivated(); });
    AoeGatherAbility::areaGathered.Add(*this, [this](Bee& b) { OnAreaGathered(b); });
}

void EffectsManager::BurstOn(const std::string& templateName, eng::Object& target) {
    eng::Transform& t = target.transform;
    eng::Instantiate(templateName, t.position(), t.rotation(), &t);
}

void EffectsManager::BurstOnKeeper(const std::string& templateName) {
    if (Player* keeper = GameManager::Keeper()) BurstOn(templateName, keeper->object());
}

void EffectsManager::OnWeaponUpgraded() {
    BurstOnKeeper(weaponUpgradePS);
}

void EffectsManager::OnBagUpgraded() {
    BurstOnKeeper(bagUpgradePS);
}

void EffectsManager::OnBoosterActivated() {
    BurstOnKeeper(bagUpgradePS);
}

void EffectsManager::OnBeesUpgraded() {
    Player* keeper = GameManager::Keeper();
    if (!keeper) return;
    // A copy: a burst's creation must not be able to disturb the walk over the keeper's list.
    std::vector<eng::Ref<Bee>> bees = keeper->bees;
    // The list holds references, so a bee that is already gone reads as null and is passed over.
    for (const auto& b : bees)
        if (eng::Component* bee = b.get()) BurstOn(beeUpgradePS, bee->object());
}

void EffectsManager::OnAreaGathered(Bee& bee) {
    eng::Transform& t = bee.transform();
    // Does not go through BurstOn because the effect starts with the identity rotation instead of
    // the bee's own.
    eng::Instantiate(aoeGatherPS, t.position(), eng::Identity(), &t);
}

void EffectsManager::OnBeeSpawned(Bee& bee) {
    BurstOn(beeHirePS, bee.object());
}

// The amount and the changer play no part here; the flower's type picks the route and its model
// index picks the colour.
void EffectsManager::OnFlowerValueChanged(Flower& flower, double, eng::Object*) {
    int modelIndex = flower.ModelIndex();
    eng::Object* gather = flower.gatherPoint.get();
    eng::vec3 at = gather ? gather->transform.position() : flower.transform().position();
    const DataManager& catalogue = DataManager::Instance();

    if (flower.flowerType == FlowerType::Bonus) {
        // Each bonus hit has its own instance, so recolouring it cannot touch a splash still in
        // the air.
        eng::Object* splash = eng::Instantiate(bonusFlowerDamagedPS, at);
        if (!splash) return;
        if (auto* paint = splash->GetComponent<FlowerDamagePS>())
            paint->UpdateColor(catalogue.GetBonusFlowerModelByLevel(modelIndex).color);
        return;
    }

    eng::Object* splash = pool_ ? pool_->getAvailabeParticle() : nullptr;
    if (!splash) return;
    auto* ps = splash->GetComponent<eng::ParticleSystem>();
    // After a full rotation this instance may still be playing its earlier hit.
    if (ps && ps->isPlaying()) ps->Stop();
    splash->transform.SetPosition(at);
    if (auto* paint = splash->GetComponent<FlowerDamagePS>())
        paint->UpdateColor(catalogue.GetFlowerModelByLevel(modelIndex).color);
    // Played last, so the new burst starts at the new place and in the new colour.
    if (ps) ps->Play();
}
