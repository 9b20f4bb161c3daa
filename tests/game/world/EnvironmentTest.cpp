// Scenery pieces: grass bends once, flower volumes by the keeper's distance, the island plate, the
// navigation switch; and the island content itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "balance/Content.h"
#include "balance/SettingsManager.h"
#include "buildings/PlayerBase.h"
#include "content/ApplyContent.h"
#include "content/GameContent.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "island/LevelManager.h"
#include "player/Player.h"
#include "tests/support/TestWorld.h"
#include "world/ColliderToggle.h"
#include "world/Flower.h"
#include "world/Grass.h"
#include "world/NavMeshUpdateOnEnable.h"
#include "world/ZonePlate.h"

namespace {

// Checks scenery pieces against a keeper who is moved by hand, then loads the real island content
// and checks its layout and physics. The scenery tests place objects, move the keeper with
// SetPosition and run frames so that the components can react to his new place. The content tests
// call ApplyContent and RegisterAll before they instantiate an island by name. Navigation and
// plate texts are checked directly, without running a frame.
class EnvironmentTest : public testing_support::TestWorld {
  protected:
    // The keeper is a trigger with a kinematic body, so he sets off overlaps but neither gravity
    // nor contacts move him between the test's own SetPosition calls.
    Player& MakeKeeper(eng::vec3 at) {
        eng::Object& o = eng::CreateObject("Keeper");
        o.transform.localPosition = at;
        auto& body = o.AddComponent<eng::CapsuleCollider>();
        body.SetTrigger(true);
        o.AddComponent<eng::Rigidbody>().SetKinematic(true);
        return o.AddComponent<Player>();
    }
};

TEST_F(EnvironmentTest, GrassBendsOnlyTheFirstTimeTheKeeperWalksThrough) {
    eng::Object& tuft = eng::CreateObject("Grass");
    auto& box = tuft.AddComponent<eng::BoxCollider>();
    box.SetTrigger(true);
    tuft.AddComponent<Grass>();
    Player& keeper = MakeKeeper({-5, 0, 0});
    Frames(2);
    // The tuft stands at 0, so dx is 0.3 and the raw angle 500. The capped turn is -80 about z,
    // which reads back as 280.
    keeper.transform().SetPosition({-0.3f, 0, 0});
    Frames(30);
    eng::quat bent = tuft.transform.localRotation;
    EXPECT_NEAR(tuft.transform.localEulerAngles().z, 360 - 80, 0.5f);  // 150 / 0.3 clamped to 80
    // The component is gone after the first bend, so nothing is left on the tuft to answer a
    // second pass.
    EXPECT_EQ(tuft.GetComponent<Grass>(), nullptr);
    keeper.transform().SetPosition({-5, 0, 0});
    Frames(5);
    // He left first, so this is a fresh entry, and from the other side: a second bend would turn
    // the tuft the opposite way and change its rotation.
    keeper.transform().SetPosition({0.5f, 0, 0});
    Frames(30);
    EXPECT_EQ(tuft.transform.localRotation, bent);
    EXPECT_FLOAT_EQ(Grass::BendAngle(-3), -50);
}

TEST_F(EnvironmentTest, FlowerVolumesAreOnOnlyWithinTheToggleRadius) {
    SettingsManager::Instance().flowerCollidersToggleRadius = 10;
    eng::Object& flower = eng::CreateObject("Flower");
    auto& volume = flower.AddComponent<eng::SphereCollider>();
    auto& toggle = flower.AddComponent<ColliderToggle>();
    // The radius itself still counts as inside; half a unit further out switches the volume off.
    Player& keeper = MakeKeeper({10, 0, 0});  // exactly the radius
    Frames(2);
    EXPECT_TRUE(volume.enabled());
    keeper.transform().SetPosition({10.5f, 0, 0});
    Frames(1);
    EXPECT_FALSE(volume.enabled());
    EXPECT_FALSE(toggle.isColliderOn());
    // Coming back along z shows that the distance is not measured on x alone.
    keeper.transform().SetPosition({0, 0, 9});
    Frames(1);
    EXPECT_TRUE(volume.enabled());
}

TEST_F(EnvironmentTest, ThePlateNamesTheIslandOrTheBonusIsland) {
    struct Case {
        bool bonus;
        int levelNumber;
        // The level number counts from 0 and the plate from 1, so 11 reads as 12. On a bonus
        // island the number has no effect.
        const char* text;
    } cases[] = {{false, 0, "岛屿 1"}, {false, 11, "岛屿 12"}, {true, 0, "奖励岛"}, {true, 7, "奖励岛"}};
    for (auto c : cases) EXPECT_EQ(ZonePlate::PlateText(c.bonus, c.levelNumber), c.text);
}

TEST_F(EnvironmentTest, NavigationIsInServiceWhileTheIslandIsEnabled) {
    eng::NavMeshSources sources;
    // A flat square, 40 by 40 at height 0, made of two triangles that share the diagonal from
    // corner 0 to corner 2. The point sampled below lies at its middle.
    sources.AddMesh({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}, {0, 1, 2, 0, 2, 3});
    auto data = eng::NavMeshBuilder::Build(sources);
    eng::Object& island = eng::CreateObject("Island");
    eng::Object& nav = eng::CreateObject("Navigation", &island.transform);
    // The surface on the child gets its data before the updater is added to the parent, because
    // the updater's handle is expected to be in service at once, with no frame in between.
    nav.AddComponent<eng::NavMeshSurface>().SetNavMeshData(data);
    auto& updater = island.AddComponent<NavMeshUpdateOnEnable>();
    eng::NavMeshHit hit;
    EXPECT_TRUE(eng::NavMesh::IsInService(updater.handle()));
    EXPECT_TRUE(eng::NavMesh::SamplePosition({0, 0, 0}, 1, hit));
    island.SetActive(false);
    EXPECT_FALSE(eng::NavMesh::IsInService(updater.handle()));
    EXPECT_FALSE(eng::NavMesh::SamplePosition({0, 0, 0}, 1, hit));
}

// Every island file loads into an island a player can play: many flowers in several tiers, a base
// with its points on dry land, the station places, and no two islands alike.
TEST_F(EnvironmentTest, EveryIslandIsPlayable) {
    ApplyContent();
    content::IslandList islands = content::RegisterAll();
    EXPECT_GE(islands.regular.size(), 5u);
    EXPECT_GE(islands.bonus.size(), 2u);
    std::set<size_t> groundSizes;
    std::vector<std::string> all = islands.regular;
    all.insert(all.end(), islands.bonus.begin(), islands.bonus.end());
    for (const std::string& name : all) {
        eng::Object* o = eng::Instantiate(name);
        ASSERT_NE(o, nullptr) << name;
        Level* level = o->GetComponent<Level>();
        bool bonus = std::count(islands.bonus.begin(), islands.bonus.end(), name) != 0;
        // GetComponent finds a BonusLevel through its base type, so the cast tells whether the
        // island was built as the kind its list says.
        EXPECT_EQ(dynamic_cast<BonusLevel*>(level) != nullptr, bonus) << name;
        // The island is made current before the frame runs, so that whatever starts in that frame
        // finds it as the current level.
        LevelManager::Instance().currentLevel = level;
        Frames(1);
        auto flowers = o->GetComponentsInChildren<Flower>();
        EXPECT_GE(flowers.size(), 150u) << name;
        std::set<int> tiers;
        for (Flower* f : flowers) tiers.insert(f->tier);
        EXPECT_GE(tiers.size(), 3u) << name;
        ASSERT_TRUE(level->playerBase) << name;
        eng::vec3 start = level->playerBase->startPoint->transform.position();
        EXPECT_GT(start.y, 0.3f) << name;  // on the meadow, above the sea
        // Only x and z count here: the start point must lie within one unit of the world's origin,
        // at whatever height the meadow has.
        EXPECT_LT(glm::length(eng::vec2(start.x, start.z)), 1.0f) << name;
        for (const char* place :
             {"BeeHive", "HoneyBagMarket", "SellMarket", "BoatsDock", "LevelChanger", "WildHive1"})
            EXPECT_NE(level->FindPlace(place), nullptr) << name << " " << place;
        ASSERT_FALSE(level->polyShapes.empty());
        // The triangle count of the first ground shape stands for the island's shape. The set
        // drops duplicates, so two islands with equal counts make the size check after the loop
        // fail, and a new island needs a count of its own.
        groundSizes.insert(level->polyShapes[0]->mesh->triangleCount());
        // Removed at once, so that the next island does not share the world with this one.
        eng::DestroyImmediate(*o);
    }
    EXPECT_EQ(groundSizes.size(), all.size());
}

}  // namespace

namespace {

TEST_F(EnvironmentTest, PiecesFlungIntoTheSeaComeToRestOnItsFloor) {
    ApplyContent();
    content::RegisterAll();
    eng::Object* island = eng::Instantiate("Island01");
    ASSERT_NE(island, nullptr);
    eng::Object& piece = eng::CreateObject("Piece");
    piece.transform.localPosition = {90, 5, 10};
    piece.AddComponent<eng::SphereCollider>().SetRadius(0.2f);
    piece.AddComponent<eng::Rigidbody>();
    // Four seconds of falling. Without a floor the piece would be far below the band checked next,
    // so ending inside it means that it landed.
    Frames(240);
    EXPECT_GT(piece.transform.position().y, -4.5f);
    EXPECT_LT(piece.transform.position().y, -3.5f);
}

}  // namespace
