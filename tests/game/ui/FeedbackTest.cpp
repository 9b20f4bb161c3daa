// Feedback the player feels, in the real game scene: what shows when, and that it goes again.
#include <gtest/gtest.h>

#include "buildings/HoneySeller.h"
#include "buildings/PlayerBase.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"
#include "ui/CoinFlight.h"
#include "ui/IslandArrival.h"
#include "ui/OccluderFade.h"
#include "ui/SellArrow.h"
#include "ui/motion/ButtonClick.h"
#include "world/Flower.h"

namespace {

class FeedbackScene : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(island_testing::StartGameScene());
    }
    static eng::Object* Arrow() {
        SellArrow* way = eng::FindObjectOfType<SellArrow>();
        return way && way->arrow ? &way->arrow->object() : nullptr;
    }
};

TEST_F(FeedbackScene, AFullBagOutOfTheBasePointsToTheMarketUntilItHasRoom) {
    Player* keeper = Player::Current();
    ASSERT_NE(Arrow(), nullptr);
    Frames(2);
    EXPECT_FALSE(Arrow()->activeSelf()) << "an empty bag at the base";
    Record().ChangeCurrency(0, keeper->honeyBag->capacity);
    Frames(2);
    EXPECT_FALSE(Arrow()->activeSelf()) << "full, but in the base already";
    keeper->TeleportTo(island_testing::Flowers().back()->transform().position());
    Frames(5);
    ASSERT_TRUE(Arrow()->activeSelf());
    Record().DecreaseCurrency(1);
    Frames(2);
    EXPECT_FALSE(Arrow()->activeSelf()) << "room again";
}

TEST_F(FeedbackScene, ANewIslandGetsABannerAndABonusIslandConfettiOnceTheFadeHasCleared) {
    auto* arrival = eng::FindObjectOfType<IslandArrival>();
    ASSERT_NE(arrival, nullptr);
    Frames(30);
    EXPECT_EQ(arrival->banner(), nullptr) << "the island the game starts on";
    struct Case {
        bool bonus;
        size_t confetti;
    };
    for (Case c : {Case{false, 0}, Case{true, size_t(IslandArrival::kConfetti)}}) {
        Record().levelNumber += 1;
        Record().isBonusLevel = c.bonus;
        Frames(int(IslandArrival::kDelay * 60) - 5);
        EXPECT_EQ(arrival->banner(), nullptr) << "still dark";
        Frames(10);
        ASSERT_NE(arrival->banner(), nullptr) << c.bonus;
        size_t bits = 0;
        for (eng::Transform* t : arrival->layer->transform().children())
            if (t->object().name == "Confetti") ++bits;
        EXPECT_EQ(bits, c.confetti);
        Frames(int((IslandArrival::kShowSeconds + 3) * 60));
        EXPECT_EQ(arrival->banner(), nullptr) << "gone again";
    }
}

TEST_F(FeedbackScene, SalesSendCoinsToTheCounterAtMostOneASpacing) {
    auto* coins = eng::FindObjectOfType<CoinFlight>();
    ASSERT_NE(coins, nullptr);
    eng::vec3 at = Player::Current()->transform().position() + eng::vec3(0, 3, 0);
    for (int i = 0; i < 5; ++i) HoneySeller::goldPaid.Invoke(2.0, at);  // one frame's worth
    EXPECT_EQ(coins->flying(), 1);
    Frames(int(coins->spacing * 60) + 2);
    HoneySeller::goldPaid.Invoke(2.0, at);
    EXPECT_EQ(coins->flying(), 2);
    Frames(int(CoinFlight::kFlightSeconds * 60) + 12);
    EXPECT_EQ(coins->flying(), 0) << "every coin landed";
}

// Quick hits keep the flower's parts flashing from the last hit on; they come back to their own
// materials after it, and the flower itself is never scaled.
TEST_F(FeedbackScene, FlowerHitsFlashAndTheFlashEnds) {
    Flower* flower = island_testing::Flowers().front();
    eng::vec3 rest = flower->transform().localScale;
    std::vector<eng::MaterialPtr> before;
    auto parts = flower->object().GetComponentsInChildren<eng::MeshRenderer>();
    for (auto* r : parts) before.push_back(r->sharedMaterial());
    for (int i = 0; i < 4; ++i) {
        flower->ChangeValue(-0.001, nullptr);
        Frames(2);
        EXPECT_NE(parts.front()->sharedMaterial(), before.front()) << "flashing, hit " << i;
    }
    Frames(30);
    EXPECT_EQ(flower->transform().localScale, rest);
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->sharedMaterial(), before[i]) << i;
}

}  // namespace

namespace {

// A tree fades only while it stands on the line between the camera and the keeper, on the
// camera's side of him; it comes back when he walks on.
TEST_F(FeedbackScene, TreesInTheWayOfTheKeeperFadeAndComeBack) {
    eng::Object& tree = eng::CreateObject("Tree");
    auto& fade = tree.AddComponent<OccluderFade>();
    fade.centre = {0, 0, 0};
    fade.radius = 1.0f;
    const eng::vec3 camera{0, 0, -10}, keeper{0, 0, 10};
    struct Case {
        const char* why;
        eng::vec3 at;
        bool blocks;
    };
    const Case cases[] = {
        {"on the line, between", {0, 0, 0}, true},
        {"just off the line", {0, 1.2f, 0}, false},
        {"behind the keeper", {0, 0, 12}, false},
        {"behind the camera", {0, 0, -12}, false},
        {"grazing the line", {0.8f, 0, -3}, true},
    };
    for (const Case& c : cases) {
        tree.transform.localPosition = c.at;
        EXPECT_EQ(fade.Blocks(camera, keeper), c.blocks) << c.why;
    }
    // In the scene: between the game's camera and the keeper, then away.
    auto* renderer = &eng::CreateObject("Crown", &tree.transform).AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterial(eng::Material::Create("Lit"));
    eng::MaterialPtr own = renderer->sharedMaterial();
    Frames(1);
    eng::vec3 cam = eng::Camera::main()->transform().position();
    eng::vec3 him = Player::Current()->transform().position() + eng::vec3(0, 1.2f, 0);
    tree.transform.localPosition = (cam + him) / 2.0f;
    Frames(1);
    EXPECT_TRUE(fade.faded());
    EXPECT_TRUE(renderer->sharedMaterial()->isTransparent());
    tree.transform.localPosition = him + eng::vec3(30, 0, 0);
    Frames(1);
    EXPECT_FALSE(fade.faded());
    EXPECT_EQ(renderer->sharedMaterial(), own);
}

}  // namespace

namespace {

// Every button of the game scene bumps when pressed, the ones that show later included.
TEST_F(FeedbackScene, EveryButtonOfTheGameBumps) {
    GameManager::Instance().GiveOutIncome(3600);  // the offer window is built on first use
    Frames(1);
    std::vector<eng::Button*> buttons = eng::World::Get().FindObjectsOfType<eng::Button>(true);
    ASSERT_GT(buttons.size(), 10u);
    for (eng::Button* b : buttons) {
        if (b->object().transform.root()->object().name.rfind("[HOST]", 0) == 0) continue;  // the stand-in host's
        EXPECT_NE(b->GetComponent<ButtonClick>(), nullptr) << b->object().name;
    }
}

}  // namespace
