// A/B variants: assignment of a new player, re-draw on a new application version, the stored or
// forced variant, and the order of substitutions.
#include <set>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "content/ApplyContent.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "frame/ABVersion.h"
#include "frame/ToolBox.h"
#include "island/LevelManager.h"
#include "tests/support/TestWorld.h"

namespace {

// Checks how a player's A/B variant is chosen and what applying it changes. InitVersion on the
// root compares the application version with the one in the player's record, draws or keeps a
// variant name, and runs the substitutions of the variant so named. These write into
// SettingsManager, DataManager and LevelManager, where the tests read the effect. The record
// carries the choice from one InitVersion call to the next, so a test sets up its case by writing
// abVersion and appVersion first.
class VariantsTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        PlayerDataManager::Clear();
        // An inactive root: its start-up never runs, its variant operations do.
        eng::Object& o = eng::World::Get().CreateObject("root");
        o.SetActive(false);
        root = &o.AddComponent<ToolBox>();
        eng::Application::version = "2.0.0";
    }
    void TearDown() override {
        PlayerDataManager::Clear();
        // The version is static and would otherwise carry over into the next test of the same
        // process.
        eng::Application::version = "1.0.0";
        TestWorld::TearDown();
    }
    // A variant whose one balance substitution puts `hire` in the hire role.
    std::shared_ptr<ABVersion> Variant(const std::string& name, std::shared_ptr<BalanceFormulae> hire) {
        auto v = std::make_shared<ABVersion>();
        v->version = name;
        auto b = std::make_shared<SubstitutionBalance>();
        b->hireBeeCost = std::move(hire);
        // The variant's name doubles as the bee template, so the bee table in DataManager also
        // tells which variant was applied.
        b->beeTypesData = {{BeeRarity::Common, name, 1}};
        v->substitutions.push_back(b);
        return v;
    }
    std::shared_ptr<BalanceFormulae> applied() { return SettingsManager::Instance().hireBeeCost; }
    ToolBox* root = nullptr;
};

TEST_F(VariantsTest, EmptyListAssignsNothingButStampsTheVersion) {
    root->InitVersion();
    EXPECT_EQ(Record().abVersion, "");
    EXPECT_EQ(Record().appVersion, "2.0.0");
    // Nothing in this fixture fills the role beforehand, so null means that no substitution ran.
    EXPECT_EQ(applied(), nullptr);
}

TEST_F(VariantsTest, NewPlayerDrawsAVariantAndKeepsItOnTheSameVersion) {
    auto a = MakeBalanceFormulae("HireBeeCost"), b = MakeBalanceFormulae("HireBeeCost2");
    root->ABVersions = {Variant("A", a), Variant("B", b)};
    root->InitVersion();
    // No seed is set before this draw, so either name is accepted and the later checks follow the
    // one drawn.
    ASSERT_TRUE(Record().abVersion == "A" || Record().abVersion == "B");
    std::string drawn = Record().abVersion;
    // Pointers are compared: the role must hold the variant's own formula object, not an equal
    // one.
    EXPECT_EQ(applied(), drawn == "A" ? a : b);
    EXPECT_EQ(DataManager::Instance().beeTypesData.at(0).beeTemplate, drawn);
    // Later starts on the same version apply the stored variant, whatever the random source says.
    for (uint64_t seed = 1; seed < 20; ++seed) {
        eng::Random::SetSeed(seed);
        // Emptying the role makes each round prove that InitVersion applied the variant again,
        // rather than finding the last round's formula still in place.
        SettingsManager::Instance().hireBeeCost = nullptr;
        root->InitVersion();
        EXPECT_EQ(Record().abVersion, drawn);
        EXPECT_EQ(applied(), drawn == "A" ? a : b);
    }
}

TEST_F(VariantsTest, NewApplicationVersionDrawsAgain) {
    root->ABVersions = {Variant("A", MakeBalanceFormulae("HireBeeCost")),
                        Variant("B", MakeBalanceFormulae("HireBeeCost2")),
                        Variant("C", MakeBalanceFormulae("HireBeeCostControl"))};
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed < 40; ++seed) {
        eng::Random::SetSeed(seed);
        // Each round starts as a player of version 1.9.0 holding A. The mismatch with 2.0.0 forces
        // a draw, which may give A again.
        Record().abVersion = "A";
        Record().appVersion = "1.9.0";
        root->InitVersion();
        EXPECT_EQ(Record().appVersion, "2.0.0");
        EXPECT_EQ(applied()->ClassName(), Record().abVersion == "A"   ? "HireBeeCost"
                                          : Record().abVersion == "B" ? "HireBeeCost2"
                                                                      : "HireBeeCostControl");
        seen.insert(Record().abVersion);
    }
    // The seeds 1 to 39 are fixed, so the outcome repeats from run to run; a change to the random
    // generator or to the way a draw uses it can alter which variants turn up.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(VariantsTest, UnknownStoredNameAppliesNothing) {
    root->ABVersions = {Variant("A", MakeBalanceFormulae("HireBeeCost"))};
    Record().abVersion = "Retired";
    // With the versions equal there is no new draw, so the stored name is looked up although the
    // list lacks it, and the record stays as it was.
    Record().appVersion = "2.0.0";
    root->InitVersion();
    EXPECT_EQ(Record().abVersion, "Retired");
    EXPECT_EQ(Record().appVersion, "2.0.0");
    EXPECT_EQ(applied(), nullptr);
}

TEST_F(VariantsTest, SubstitutionsRunInListOrder) {
    auto v = Variant("V", MakeBalanceFormulae("HireBeeCost"));
    auto later = std::make_shared<SubstitutionBalance>();
    later->hireBeeCost = MakeBalanceFormulae("HireBeeCost2");
    auto levels = std::make_shared<SubstitutionLevels>();
    levels->levels = {"Island01", "BonusIsland01"};
    auto prices = std::make_shared<SubstitutionIslandPrices>();
    prices->changeLevelCosts = {40, 90};
    v->substitutions.push_back(later);
    v->substitutions.push_back(levels);
    v->substitutions.push_back(prices);
    // Calling the variant directly leaves the choice and the player's record out of this test.
    v->ExecuteAll();
    EXPECT_EQ(applied(), later->hireBeeCost);
    // The first substitution set one bee row, and the later one, whose table was left empty,
    // cleared it. A balance substitution thus replaces the bee table even when it names no bees.
    EXPECT_TRUE(DataManager::Instance().beeTypesData.empty());
    EXPECT_EQ(LevelManager::Instance().levels, levels->levels);
    EXPECT_EQ(DataManager::Instance().changeLevelCosts, prices->changeLevelCosts);
}

// The shipped variants, with the variant forced from the developer panel.
TEST_F(VariantsTest, ShippedVariantsApplyTheirCurves) {
    std::string error;
    ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
    ApplyContent();
    std::vector<std::string> names;
    for (auto& v : root->ABVersions) names.push_back(v->version);
    EXPECT_EQ(names, (std::vector<std::string>{"Control", "AB1_LateGameReworked", "AB3_EarlierBonusLevel"}));
    // Roles naming the same asset share one object: the scene's roles and the Control variant's.
    SettingsManager& s = SettingsManager::Instance();
    // The cast is to a reference, so it throws if Control's first substitution is of another type.
    auto& control = dynamic_cast<SubstitutionBalance&>(*root->ABVersions[0]->substitutions.at(0));
    EXPECT_EQ(control.hireBeeCost, s.hireBeeCost);
    EXPECT_EQ(s.hireBeeCost->customValues.size(), 3u);

    Record().abVersion = "AB1_LateGameReworked";
    // Matching the current version keeps InitVersion from drawing over the forced name; the AB3
    // case below still relies on this value.
    Record().appVersion = "2.0.0";
    root->InitVersion();
    EXPECT_EQ(s.hireBeeCost->ClassName(), "HireBeeCost");
    EXPECT_EQ(s.upgradeBagCost->ClassName(), "UpgradeBagCost");
    EXPECT_EQ(s.playerBagCapacity->ClassName(), "PlayerBagCapacityFormulae");
    EXPECT_TRUE(LevelManager::Instance().levels.empty());

    // Applying the content again gives AB3 a start from the shipped values instead of those AB1
    // left behind.
    ApplyContent();
    // This has to be a copy: InitVersion replaces the prices, and a reference would end up
    // compared with itself.
    const std::vector<float> catalogued = DataManager::Instance().changeLevelCosts;
    Record().abVersion = "AB3_EarlierBonusLevel";
    root->InitVersion();
    EXPECT_EQ(s.hireBeeCost->ClassName(), "HireBeeCostControl");
    // Guards the index 3 below, the fourth level in the list.
    ASSERT_GE(LevelManager::Instance().levels.size(), 4u);
    EXPECT_EQ(LevelManager::Instance().levels[3], "BonusIsland01");
    // Its own island prices replace the catalogue's, which Control and AB1 keep.
    const DataManager& d = DataManager::Instance();
    ASSERT_EQ(d.changeLevelCosts.size(), catalogued.size());
    EXPECT_NE(d.changeLevelCosts, catalogued);
    // The lookup counts from zero like the list itself, so 4 means the fifth price.
    EXPECT_EQ(d.GetChangeLevelCost(4), d.changeLevelCosts[4]);
}

}  // namespace
