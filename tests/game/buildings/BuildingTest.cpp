// The station base: panel folding and unfolding, the zone switching and its events.
#include <gtest/gtest.h>

#include "buildings/Building.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Ui.h"
#include "player/Player.h"
#include "tests/support/TestWorld.h"

namespace {

// Builds a station by hand, with a world-space canvas, a sizable panel, scalable contents and a
// hidden object, and checks how it folds, unfolds and raises its events. The first frame lets the
// building record the panel's built size and fold it, so it runs before Activate is called. The
// panel tests call Activate and DeActivate directly and step fixed frames to land inside a chosen
// animation stage; the last test moves bodies through a trigger zone and lets that switch the
// building.
constexpr float kDt = 0.05f;  // S = 0.25 s is five frames

class BuildingPanel : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::BuildScope build;
        eng::Object& root = eng::CreateObject("Station");
        building = &root.AddComponent<Building>();
        eng::Object& c = eng::CreateObject("Canvas", &root.transform);
        c.AddComponent<eng::RectTransform>();
        c.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
        panel = &eng::ui::CreateElement("Panel", c.transform, {400, 300});
        content = &eng::ui::CreateElement("Content", panel->object().transform, {300, 200}).object();
        shown = &eng::CreateObject("Shown", &root.transform);
        building->sizableObject = panel;
        building->scalableObjects = {content};
        building->hidingObjects = {shown};
        shown->SetActive(false);
        // A bare object without a Player: direct calls to Activate accept it, since telling bodies
        // apart is left to the zone.
        keeper = &eng::CreateObject("Keeper");
    }
    Building* building;
    eng::RectTransform* panel;
    eng::Object* content;
    eng::Object* shown;
    eng::Object* keeper;
};

TEST_F(BuildingPanel, StartsFoldedWhateverItWasBuiltAt) {
    Frames(1, kDt);
    EXPECT_EQ(panel->sizeDelta, eng::vec2(0.0f));
    EXPECT_EQ(content->transform.localScale, eng::vec3(0.0f));
    EXPECT_EQ(building->startSizableObjectSize, eng::vec2(400, 300));
    EXPECT_TRUE(building->canvas) << "the surface below the building is found at start";
}

// Six frames are 0.3 s, just past the 0.25 s size stage; five more make 0.55 s, past both stages.
// Closing is stepped the same way, with the contents shrinking before the panel.
TEST_F(BuildingPanel, OpensInTwoStagesAndClosesInReverse) {
    Frames(1, kDt);
    building->Activate(*keeper);
    EXPECT_TRUE(shown->activeSelf());
    Frames(6, kDt);  // size stage done, contents growing
    EXPECT_EQ(panel->sizeDelta, eng::vec2(400, 300));
    EXPECT_LT(content->transform.localScale.x, 1.0f);
    EXPECT_FALSE(building->isOpen);
    Frames(5, kDt);
    EXPECT_TRUE(building->isOpen);
    EXPECT_FALSE(building->isAnimating);
    EXPECT_EQ(content->transform.localScale, eng::vec3(1.0f));

    building->DeActivate(*keeper);
    EXPECT_FALSE(shown->activeSelf());
    Frames(6, kDt);  // contents gone, size shrinking
    EXPECT_EQ(content->transform.localScale, eng::vec3(0.0f));
    EXPECT_GT(panel->sizeDelta.x, 0.0f);
    Frames(6, kDt);
    EXPECT_FALSE(building->isOpen);
    EXPECT_FALSE(building->isAnimating);
    EXPECT_EQ(panel->sizeDelta, eng::vec2(0.0f));
}

TEST_F(BuildingPanel, LeavingDuringOpeningFinishesOpeningThenCloses) {
    Frames(1, kDt);
    building->Activate(*keeper);
    Frames(2, kDt);  // 0.1 s into opening
    building->DeActivate(*keeper);
    int openedAt = -1, closedAt = -1;
    // Forty frames are 2 s, ample for the 0.4 s of opening still to run and the 0.5 s of closing.
    // The checks against -1 keep the first frame of each change.
    for (int i = 0; i < 40; ++i) {
        Frames(1, kDt);
        if (openedAt < 0 && building->isOpen) openedAt = i;
        if (openedAt >= 0 && closedAt < 0 && !building->isOpen) closedAt = i;
    }
    ASSERT_GE(openedAt, 0) << "the opening completes although the keeper left";
    ASSERT_GT(closedAt, openedAt);
    // isOpen holds until the closing ends, so the gap measures the whole closing: about ten
    // frames, give or take two.
    EXPECT_NEAR((closedAt - openedAt) * kDt, 0.5f, 2 * kDt);
    EXPECT_EQ(panel->sizeDelta, eng::vec2(0.0f));
}

// The events are static, so the handlers compare addresses to count this building alone. No frame
// runs between the calls and the counts: the events are raised inside the calls.
TEST_F(BuildingPanel, EventsAndRepeatedEntry) {
    int opened = 0, closed = 0;
    Building::activated.Add([&](Building& b) { opened += &b == building; });
    Building::deActivated.Add([&](Building& b) { closed += &b == building; });
    Frames(1, kDt);
    building->Activate(*keeper);
    building->Activate(*keeper);  // a second entry re-raises
    building->DeActivate(*keeper);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(BuildingPanel, WithoutPanelNeverAnimates) {
    // Dropped before the first frame, so the building starts without a panel; the 20 frames below
    // are twice a full opening.
    building->sizableObject.reset();
    Frames(1, kDt);
    building->Activate(*keeper);
    Frames(20, kDt);
    EXPECT_FALSE(building->isOpen);
    EXPECT_FALSE(building->isAnimating);
    EXPECT_TRUE(shown->activeSelf());
}

// The zone reacts to the keeper's body only.
TEST_F(BuildingPanel, ZoneOpensForTheKeeperOnly) {
    {
        eng::BuildScope build;
        eng::Object& zone = eng::CreateObject("Zone", &building->object().transform);
        auto& box = zone.AddComponent<eng::BoxCollider>();
        box.SetSize(eng::vec3(4.0f));
        box.SetTrigger(true);
        zone.AddComponent<BuildingActivator>();
    }
    auto body = [](const char* name, bool isKeeper) -> eng::Object& {
        eng::BuildScope build;
        eng::Object& o = eng::CreateObject(name);
        // Well outside the zone, whose 4-unit box reaches 2 units from the origin.
        o.transform.localPosition = eng::vec3(20, 0, 0);
        o.AddComponent<eng::SphereCollider>().SetTrigger(true);
        o.AddComponent<eng::Rigidbody>().SetKinematic(true);
        if (isKeeper) o.AddComponent<Player>();
        return o;
    };
    eng::Object& bee = body("Bee", false);
    eng::Object& man = body("Man", true);
    Frames(2, kDt);
    bee.transform.localPosition = eng::vec3(0.0f);
    Frames(3, kDt);
    EXPECT_FALSE(building->isActive) << "bodies without the keeper component are ignored";
    man.transform.localPosition = eng::vec3(0.0f);
    Frames(3, kDt);
    EXPECT_TRUE(building->isActive);
    // The bee is still inside, yet the building closes: only the keeper's presence counts.
    man.transform.localPosition = eng::vec3(20, 0, 0);
    Frames(3, kDt);
    EXPECT_FALSE(building->isActive);
}

}  // namespace
