// The shipped stations as the player sees them, in the real game scene: the sell market's name
// plate and its summary, and a wild hive's panel once the hive is used, also after a restart.
#include <gtest/gtest.h>

#include "balance/Strings.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/BuildingWildBeeHive.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "flow/GameManager.h"
#include "player/Player.h"
#include "buildings/PlayerBase.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"

namespace {

// Drawn this frame, if it is on the screen: active, and its root canvas switched on.
bool Shown(const eng::Object& o) {
    // An object can be active while the canvas that draws it is switched off, so both are checked.
    if (!o.activeInHierarchy()) return false;
    const eng::Canvas* root = nullptr;
    // Each canvas met on the way up replaces the last one, so the outermost is left at the end.
    // With no canvas at all the object counts as not shown.
    for (const eng::Transform* t = &o.transform; t; t = t->parent())
        if (auto* c = t->object().GetComponent<eng::Canvas>()) root = c;
    return root && root->isActiveAndEnabled();
}

// Puts the keeper at the shipped stations by teleport. Each test calls Start itself, which lets
// the restart test load the scene a second time after the engine is reset.
class StationScreen : public testing_support::TestWorld {
  protected:
    void Start() { ASSERT_TRUE(island_testing::StartGameScene()); }
    static void WalkTo(const eng::Component& station) {
        Player::Current()->TeleportTo(station.transform().position() + eng::vec3(0, 0, -1.5f));
    }
    static void WalkAway() {
        if (PlayerBase* base = GameManager::CurrentBase()) Player::Current()->TeleportTo(base->transform().position());
    }
};

TEST_F(StationScreen, TheSellMarketShowsItsNameBeforeASaleAndItsSummaryAfterOne) {
    Start();
    auto* market = eng::World::Get().FindObjectOfType<BuildingSellMarket>();
    ASSERT_NE(market, nullptr);
    const eng::Text* name = nullptr;
    // The plate is recognised by its place in the hierarchy, a text two levels below an object
    // named "Sign". The parents are tested first because a text near the root may lack them.
    for (const eng::Text* t : market->object().GetComponentsInChildren<eng::Text>(true))
        if (t->object().transform.parent() && t->transform().parent()->parent() &&
            t->transform().parent()->parent()->object().name == "Sign")
            name = t;
    ASSERT_NE(name, nullptr) << "the market's name plate";
    ASSERT_NE(market->canvas.get(), nullptr);
    const eng::Object& summary = market->canvas->object();
    ASSERT_NE(&summary, &name->canvas()->object()) << "the market switches its summary, not its plate";

    // The first check ties the plate to the string table, the second pins the English wording
    // itself.
    EXPECT_EQ(name->text, Strings::Get("station.sell", Language::English));
    EXPECT_EQ(name->text, "Sell honey");
    EXPECT_TRUE(Shown(name->object()));
    EXPECT_FALSE(Shown(summary)) << "no summary before a sale";
    WalkTo(*market);
    Frames(30);
    EXPECT_FALSE(Shown(summary)) << "nor while the keeper stands there with nothing sold";

    // The honey comes only now, so the checks above saw the keeper at the market with nothing to
    // sell.
    Record().ChangeCurrency(0, 40);
    const double gold = Record().gold;
    // Five seconds at 60 frames each leave time for the warm-up, the first ball that carries honey
    // and its flight.
    Frames(5 * 60);
    ASSERT_GT(Record().gold, gold) << "the market sold";
    EXPECT_TRUE(Shown(summary)) << "the summary after a sale";
    EXPECT_GT(market->soldInfosParent->transform.childCount(), 0);
    EXPECT_TRUE(Shown(name->object())) << "the name stays";
}

TEST_F(StationScreen, AUsedWildHiveShowsNoPanelAlsoAfterARestart) {
    Start();
    auto* hive = eng::World::Get().FindObjectOfType<BuildingWildBeeHive>();
    ASSERT_NE(hive, nullptr);
    // Kept as a number because the hive itself does not outlive the engine reset below.
    const int mergeID = hive->mergeID;
    ASSERT_NE(hive->canvas.get(), nullptr);
    WalkTo(*hive);
    Frames(60);
    // The panel must be seen once first, or the later checks would also pass for a panel that
    // never shows.
    ASSERT_TRUE(Shown(hive->sizableObject->object())) << "an unused hive shows its panel";
    hive->Merge();
    Frames(60);
    EXPECT_FALSE(Shown(hive->sizableObject->object())) << "used: its panel is gone while the keeper stands there";
    // Going away and back tests a new arrival, not just a panel that stayed hidden.
    WalkAway();
    Frames(30);
    WalkTo(*hive);
    Frames(60);
    EXPECT_FALSE(Shown(hive->sizableObject->object())) << "and when he comes back";
    ASSERT_TRUE(PlayerDataManager::Save());

    // The same data folder is used again, so the second start reads the record saved above.
    testing_support::ResetEngine(dataDir);
    Start();
    // Checked before the panel, so a lost record is told apart from a panel that ignores it.
    ASSERT_TRUE(Record().FindMergeID(mergeID));
    BuildingWildBeeHive* restarted = nullptr;
    // The scene may hold several wild hives, so the used one is found by its number and not by
    // taking the first.
    for (BuildingWildBeeHive* h : eng::World::Get().FindObjectsOfType<BuildingWildBeeHive>())
        if (h->mergeID == mergeID) restarted = h;
    ASSERT_NE(restarted, nullptr);
    WalkTo(*restarted);
    Frames(60);
    EXPECT_FALSE(Shown(restarted->sizableObject->object())) << "after a restart";
}

}  // namespace
