/*
 * Drives the effects manager through the static events that game code raises and then looks at
 * what the world holds: object names, parents, positions and particle state. The fixture fills the
 * colour tables and registers the splash template first, then runs the manager's two passes by
 * hand, so a test begins with a pool of 50 idle splashes and live subscriptions. Flower hits move
 * pooled splashes in turn or, for bonus flowers, make new ones. Purchases, hires and boosters hang
 * one-shot bursts under the keeper or his bees.
 */
#include <gtest/gtest.h>

#include "balance/DataManager.h"
#include "bees/AoeGatherAbility.h"
#include "bees/Bee.h"
#include "boosters/BoostersController.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "content/BeeTemplates.h"
#include "content/GameContent.h"
#include "data/PlayerDataManager.h"
#include "effects/Effects.h"
#include "effects/EffectsManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "flow/GameManager.h"
#include "player/Player.h"
#include "tests/support/TestWorld.h"
#include "world/Flower.h"
#include "world/FlowerDamagePS.h"

namespace {

using eng::vec3;
using eng::vec4;

// The red channel carries the row number, so a splash's colour tells which model row it was taken
// from: row 4 has red 0.4, row 2 has red 0.2.
vec4 ModelColor(int i) {
    return vec4(0.1f * i, 0.2f, 0.3f, 1.0f);
}
// Green carries the row here, and red is fixed at 0.9, which no model row reaches, so a colour
// from the wrong table cannot pass for a bonus one. Row 3 has green 0.15.
vec4 BonusColor(int i) {
    return vec4(0.9f, 0.05f * i, 0.5f, 1.0f);
}

class EffectsTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        content::RegisterFlowerTemplates();  // the pooled splash
        DataManager& catalogue = DataManager::Instance();
        // Six rows per table cover the indices the tests reach: models 2 and 4, and bonus row 3.
        for (int i = 0; i < 6; ++i) {
            catalogue.flowerModelsData.push_back({"", ModelColor(i), ""});
            catalogue.bonusFlowerModelsData.push_back({"", BonusColor(i), ""});
        }
        fx = &EffectsManager::Instance();
        // Same order as at game start: the pool is made in the first pass and the event
        // subscriptions in the second. The template has to be registered by now, because the pool
        // is built from it.
        fx->Initialize();
        fx->AfterInit();
    }

    // A flower that never starts (its model building is not under test), with its gather point.
    Flower& MakeFlower(FlowerType type = FlowerType::Ordinary0, int level = 0) {
        eng::Object& o = eng::CreateObject("Flower");
        Flower& f = o.AddComponent<Flower>();
        f.SetEnabled(false);
        f.flowerType = type;
        f.flowerLevel = level;
        eng::Object& gather = eng::CreateObject("GatherPoint", &o.transform);
        // Half a unit up, so a splash placed at the gather point (y 0.5) can be told from one
        // placed at the flower's own origin (y 0).
        gather.transform.localPosition = vec3(0, 0.5f, 0);
        f.gatherPoint = &gather;
        return f;
    }

    Player& MakeKeeper() {
        eng::Object& o = eng::CreateObject("Keeper");
        o.transform.SetPosition(vec3(4, 0, 2));
        Player& p = o.AddComponent<Player>();
        p.SetEnabled(false);
        return p;
    }

    // Counts direct children with exactly this name; the comparison adds 0 or 1. A burst deeper in
    // the tree or without a parent is not counted.
    static int ChildrenNamed(const eng::Object& o, const std::string& name) {
        int n = 0;
        for (eng::Transform* c : o.transform.children()) n += c->object().name == name;
        return n;
    }

    EffectsManager* fx = nullptr;
};

TEST_F(EffectsTest, PoolMadeAtInitialisationIsIdleAtTheOrigin) {
    ASSERT_TRUE(fx->flowerSplashes());
    EXPECT_EQ(fx->flowerSplashes()->getAmount(), EffectsManager::kFlowerSplashPool);
    auto splashes = eng::World::Get().FindObjectsOfType<FlowerDamagePS>();
    ASSERT_EQ(splashes.size(), 50u);
    // A few frames pass so that a splash that starts playing by itself would show up in the
    // particle count.
    Frames(3);
    for (FlowerDamagePS* s : splashes) {
        EXPECT_EQ(s->transform().position(), vec3(0.0f));
        EXPECT_EQ(s->GetComponent<eng::ParticleSystem>()->particleCount(), 0) << "idle until used";
    }
}

TEST_F(EffectsTest, TwoHundredHitsReuseTheFiftySplashesInStrictRotation) {
    auto splashes = eng::World::Get().FindObjectsOfType<FlowerDamagePS>();  // creation order = pool order
    ASSERT_EQ(splashes.size(), 50u);
    Flower& f = MakeFlower();
    // Four full rounds of the pool. Hit n must land on splash n % 50, for example hit 137 on
    // splash 37.
    for (int hit = 0; hit < 200; ++hit) {
        // The x position is the hit number, so each splash shows which hit moved it last.
        f.transform().SetPosition(vec3(float(hit), 0, 0));
        Flower::valueChanged.Invoke(f, -5.0, nullptr);
        eng::Object& used = splashes[size_t(hit % 50)]->object();
        ASSERT_EQ(used.transform.position(), vec3(float(hit), 0.5f, 0)) << "hit " << hit;
        ASSERT_TRUE(used.GetComponent<eng::ParticleSystem>()->isPlaying());
        // No frame passes during the first round, so hit 50 finds splash 0 still playing and must
        // take it anyway. After that one frame passes per hit, so a splash comes round again after
        // 50 frames.
        if (hit >= 50) Frames(1);  // splashes still alive are taken back all the same
    }
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<FlowerDamagePS>().size(), 50u) << "none made on the way";
}

TEST_F(EffectsTest, SplashColourFollowsTheFlowersModelChoice) {
    struct Case {
        int custom, level, island, expectedModel;
    };
    // A custom index of -1 or 0 means no choice, and the flower level picks the model. A positive
    // one wins up to island 3; on island 4 the level decides again, so custom 4 with level 2 gives
    // model 2.
    const Case cases[] = {{-1, 2, 0, 2}, {0, 2, 0, 2}, {4, 2, 0, 4}, {4, 2, 3, 4}, {4, 2, 4, 2}};
    Flower& f = MakeFlower();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "custom " << c.custom << " island " << c.island);
        f.customIndexForModel = c.custom;
        f.flowerLevel = c.level;
        Record().levelNumber = c.island;
        eng::Object* next = nullptr;
        {
            auto splashes = eng::World::Get().FindObjectsOfType<FlowerDamagePS>();
            Flower::valueChanged.Invoke(f, -1.0, nullptr);
            for (FlowerDamagePS* s : splashes)
                if (s->GetComponent<eng::ParticleSystem>()->isPlaying() && !next) next = &s->object();
        }
        ASSERT_TRUE(next);
        auto* ps = next->GetComponent<eng::ParticleSystem>();
        EXPECT_EQ(ps->startColor, ModelColor(c.expectedModel));
        // Stopped and cleared so that the next case finds its own splash. The search takes the
        // first one playing, which would otherwise still be this one with its old colour.
        ps->Stop(true);
    }
}

TEST_F(EffectsTest, BonusFlowerHitsMakeTheirOwnSplashThatRemovesItself) {
    Flower& f = MakeFlower(FlowerType::Bonus, 3);
    f.transform().SetPosition(vec3(7, 0, 1));
    Flower::valueChanged.Invoke(f, -1.0, nullptr);
    Flower::valueChanged.Invoke(f, -1.0, nullptr);
    // Objects are found in creation order, so indices 0 to 49 are the pool and 50 and 51 are the
    // two made by the hits.
    auto made = eng::World::Get().FindObjectsOfType<FlowerDamagePS>();
    ASSERT_EQ(made.size(), 52u) << "two new splashes beside the pool";
    for (size_t i = 50; i < 52; ++i) {
        EXPECT_EQ(made[i]->object().name, content::kBonusFlowerDamageTemplate);
        EXPECT_EQ(made[i]->transform().parent(), nullptr);
        EXPECT_EQ(made[i]->transform().position(), vec3(7, 0.5f, 1));
        // The row comes from the flower level, 3, in the bonus table.
        EXPECT_EQ(made[i]->GetComponent<eng::ParticleSystem>()->startColor, BonusColor(3));
    }
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(made[size_t(i)]->GetComponent<eng::ParticleSystem>()->isPlaying())
            << "the pool is untouched";
    // Three seconds are enough for both one-shot splashes to end and remove themselves, which
    // brings the count back to the pool's 50.
    Frames(3 * 60);
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<FlowerDamagePS>().size(), 50u);
}

TEST_F(EffectsTest, PooledSplashGoneWithItsSceneIsSkippedQuietly) {
    auto splashes = eng::World::Get().FindObjectsOfType<FlowerDamagePS>();
    eng::DestroyImmediate(splashes[0]->object());
    Flower& f = MakeFlower();
    Flower::valueChanged.Invoke(f, -1.0, nullptr);  // the first in line is gone: nothing shown
    // The missing splash still uses up its turn: the first hit is not passed on to splash 1, which
    // plays at the second hit.
    EXPECT_FALSE(splashes[1]->GetComponent<eng::ParticleSystem>()->isPlaying());
    Flower::valueChanged.Invoke(f, -1.0, nullptr);
    EXPECT_TRUE(splashes[1]->GetComponent<eng::ParticleSystem>()->isPlaying());
}

TEST_F(EffectsTest, PurchasesAndSpawnsBurstOnTheirTargets) {
    Player& keeper = MakeKeeper();
    std::vector<Bee*> bees;
    for (int i = 0; i < 3; ++i) {
        eng::Object& b = eng::CreateObject("Bee");
        Bee& bee = b.AddComponent<Bee>();
        bee.SetEnabled(false);
        bees.push_back(&bee);
        // The roster keeps its entry after the third bee is destroyed below, so the manager walks
        // three entries of which two still lead to a bee.
        keeper.bees.emplace_back(&bee);
    }
    eng::DestroyImmediate(bees[2]->object());  // a bee gone from the world is skipped

    UpgradeWeaponButton::clicked.Invoke();
    UpgradeHoneyBagButton::clicked.Invoke();
    UpgradeBeeButton::clicked.Invoke();
    // This event names its bee, so the hire burst belongs on that one alone, while the bee upgrade
    // above reaches each living bee in the roster.
    GameManager::beeSpawned.Invoke(*bees[0]);
    // Called directly rather than through the booster event. It shows the same burst as a bag
    // purchase, hence the count of two below.
    fx->OnBoosterActivated();

    EXPECT_EQ(ChildrenNamed(keeper.object(), content::kWeaponUpgradeBurst), 1);
    EXPECT_EQ(ChildrenNamed(keeper.object(), content::kBagUpgradeBurst), 2) << "bag purchase and booster";
    EXPECT_EQ(ChildrenNamed(bees[0]->object(), content::kBeeUpgradeBurst), 1);
    EXPECT_EQ(ChildrenNamed(bees[1]->object(), content::kBeeUpgradeBurst), 1);
    EXPECT_EQ(ChildrenNamed(bees[0]->object(), content::kBeeHireBurst), 1);
    EXPECT_EQ(ChildrenNamed(bees[1]->object(), content::kBeeHireBurst), 0);

    // Bursts follow their target, and end and remove themselves.
    keeper.transform().SetPosition(vec3(-3, 0, 0));
    // Bursts are children of their target, so moving the keeper from x 4 to x -3 must carry this
    // one along without a frame passing.
    eng::Transform* burst = keeper.transform().Find(content::kWeaponUpgradeBurst);
    ASSERT_TRUE(burst);
    EXPECT_NEAR(burst->position().x, -3.0f, 1e-5f);
    EXPECT_GT(burst->position().y, 0.0f) << "the template's own lift above the target";
    Frames(3 * 60);
    EXPECT_EQ(keeper.transform().childCount(), 0);
    EXPECT_EQ(bees[0]->transform().childCount(), 0);
}

TEST_F(EffectsTest, EveryBoosterStartBurstsOnTheKeeper) {
    Player& keeper = MakeKeeper();
    // Goes through the event, so this also covers the subscription. Both types give the same
    // burst, and since no frame runs between them, neither has ended when they are counted.
    BoostersController::boosterActivated.Invoke(BoosterType::Speed);
    BoostersController::boosterActivated.Invoke(BoosterType::Power);
    EXPECT_EQ(ChildrenNamed(keeper.object(), content::kBagUpgradeBurst), 2);
}

TEST_F(EffectsTest, AnAreaGatherShowsItsEffectOnTheBee) {
    RegisterBeeTemplates();  // the area-gather effect comes with the bees
    eng::Object& b = eng::CreateObject("Bee");
    b.transform.localPosition = vec3(2, 3, 4);
    // The bee is turned a quarter so that an effect which merely took over its parent's rotation
    // would fail the check for no rotation below.
    b.transform.localRotation = eng::Euler(0, 90, 0);
    auto& gather = b.AddComponent<AoeGatherAbility>();
    Bee& bee = b.AddComponent<Bee>();
    bee.SetEnabled(false);
    // Gives the ability its first frame before the bee pecks.
    Frames(1);
    bee.gather.Invoke();  // a peck while the ability is ready
    eng::Transform* effect = b.transform.Find(fx->aoeGatherPS);
    ASSERT_TRUE(effect) << "shown as a child of the bee";
    EXPECT_NEAR(glm::distance(effect->position(), vec3(2, 3, 4)), 0.0f, 1e-4f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(effect->rotation(), eng::Identity())), 1.0f, 1e-4f) << "unrotated";
    EXPECT_GT(gather.aoeTimer, 0);
    // No frame has passed since the first peck, so the cooldown timer is still above zero and no
    // second effect may appear.
    bee.gather.Invoke();
    EXPECT_EQ(ChildrenNamed(b, fx->aoeGatherPS), 1) << "nothing while cooling down";
}

TEST_F(EffectsTest, NoKeeperNoBurstAndNoCrash) {
    UpgradeWeaponButton::clicked.Invoke();
    UpgradeBeeButton::clicked.Invoke();
    fx->OnBoosterActivated();
    // The 50 are the pool's own particle systems; one more would be a burst made without a target.
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<eng::ParticleSystem>().size(), 50u);
}

TEST_F(EffectsTest, MissingTemplatesShowNothing) {
    Player& keeper = MakeKeeper();
    // The field holds a template name, looked up when the burst is shown, so changing it after the
    // two passes still takes effect.
    fx->weaponUpgradePS = "NoSuchEffect";
    UpgradeWeaponButton::clicked.Invoke();
    EXPECT_EQ(keeper.transform().childCount(), 0);
}

// SetUp has already run both passes once. A second pool would give 100 splashes, and a second
// subscription two bursts for one purchase.
TEST_F(EffectsTest, RepeatedPassesDoNotDoubleThePoolOrTheReactions) {
    Player& keeper = MakeKeeper();
    fx->Initialize();
    fx->AfterInit();
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<FlowerDamagePS>().size(), 50u);
    UpgradeWeaponButton::clicked.Invoke();
    EXPECT_EQ(ChildrenNamed(keeper.object(), content::kWeaponUpgradeBurst), 1);
}

}  // namespace
