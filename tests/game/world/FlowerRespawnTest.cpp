// A flower of the shipped content, killed by the keeper, comes back after its wait with a whole,
// visible model whose pieces break into honey that reaches the bag again. The shipped models carry
// the death clip, which leaves the model's holder at scale 0 when the new model is built.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "bees/HoneyBall.h"
#include "buildings/PlayerBase.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "flow/GameManager.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"

using namespace island_testing;

namespace {

bool Finite(eng::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The first object under `root` (itself included) with a non-finite pose, or null.
const eng::Object* FirstNonFinite(const eng::Object& root) {
    const eng::Transform& t = root.transform;
    if (!Finite(t.localPosition) || !Finite(t.localScale) || !Finite(t.position()) ||
        !std::isfinite(t.localRotation.w))
        return &root;
    for (eng::Transform* c : t.children())
        if (const eng::Object* bad = FirstNonFinite(c->object())) return bad;
    return nullptr;
}

class FlowerRespawnTest : public testing_support::TestWorld {};

TEST_F(FlowerRespawnTest, AKilledFlowerComesBackWholeAndItsHoneyReachesTheBagAgain) {
    ASSERT_TRUE(StartGameScene());
    Player* keeper = Player::Current();
    ASSERT_NE(keeper, nullptr);
    Flower* flower = nullptr;
    for (Flower* f : Flowers())
        if (!flower || glm::distance(f->transform().position(), keeper->transform().position()) <
                           glm::distance(flower->transform().position(), keeper->transform().position()))
            flower = f;
    ASSERT_NE(flower, nullptr);
    ASSERT_NE(flower->GetComponent<eng::ClipPlayer>(), nullptr) << "the shipped flower has its death clip";
    eng::Ref<Flower> ref = flower;
    // Stand the keeper beside it, so that what breaks off flies into his bag.
    keeper->TeleportTo(flower->transform().position() + eng::vec3(1.5f, 0, 0));

    auto killAndCollect = [&] {
        double before = Record().GetCurrenciesCount();
        ref->Attacked(ref->HP + 1, &keeper->object());
        EXPECT_FALSE(ref->isAlive);
        Frames(100, 0.1f);  // 10 s: the pieces become collectable and fly in
        return Record().GetCurrenciesCount() - before;
    };
    double firstLife = killAndCollect();
    EXPECT_GT(firstLife, 0) << "the first life's honey reached the bag";
    // Empty the bag as a sale would, so that the second life's honey is not cut to a full bag.
    Record().DecreaseCurrency(Record().GetCurrenciesCount());

    // Wait at the base, so that the keeper's own swings don't kill it again the moment it is back.
    eng::vec3 base = keeper->transform().position();
    if (PlayerBase* home = GameManager::CurrentBase(); home && home->startPoint)
        base = home->startPoint->transform.position();
    keeper->TeleportTo(base);
    // The world's clock waits out the rest of the 300 s: 10 s have passed in frames, 289 more
    // leave it dead a little longer, one more brings it back, and 1.2 s of frames grow it back.
    eng::World::Get().FastForward(Flower::kRespawnSeconds - 11);
    Frames(1, 0.1f);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->isAlive) << "299.1 s after its death a flower is still dead";
    eng::World::Get().FastForward(1);
    Frames(12, 0.1f);
    ASSERT_TRUE(ref);
    ASSERT_TRUE(ref->isAlive);
    eng::Object* model = ref->flowerModel.get();
    ASSERT_NE(model, nullptr);
    const eng::Object* bad = FirstNonFinite(ref->object());
    EXPECT_EQ(bad, nullptr) << "non-finite pose on " << (bad ? bad->name : "");
    EXPECT_NEAR(ref->content->transform.localScale.x, 1.0f, 1e-4) << "grown back to full size";
    EXPECT_LT(glm::distance(model->transform.position(), ref->content->transform.position()), 1e-3)
        << "the new model stands where its holder is";

    keeper->TeleportTo(ref->transform().position() + eng::vec3(1.5f, 0, 0));
    double secondLife = killAndCollect();
    EXPECT_NEAR(secondLife, firstLife, firstLife * 1e-6) << "the respawned flower pays as before";
    for (HoneyBall* b : eng::World::Get().FindObjectsOfType<HoneyBall>())
        EXPECT_TRUE(Finite(b->transform().position())) << b->object().name;
}

}  // namespace
