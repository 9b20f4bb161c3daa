// Designer content: the shipped folder loads (with the game's name tables, as start-up loads it)
// and meets the pacing goals; copies of it damaged one way each are refused with one message
// naming the file, the place and the fault, and nothing of them is kept (the real program on
// such copies: tests/program/BrokenContentTest.cpp).
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "balance/GameExtensions.h"
#include "balance/SettingsManager.h"
#include "content/ApplyContent.h"
#include "content/GameContent.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprites.h"
#include "frame/ABVersion.h"
#include "frame/ToolBox.h"
#include "tests/game/balance/Pacing.h"
#include "world/MaterialLibrary.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace content_copy;

namespace {

// One row of the table of damaged copies: what to break, then what the refusal has to say. The
// damage is run on a fresh copy of the folder, and the loader's message must begin with the path
// of the file and hold the text of the row.
struct Broken {
    // A callable that gets the root of the copy. Set, Replace, Remove and RemoveFiles build one,
    // and nothing on disk changes until it is called with that path.
    Damage damage;
    const char* file;     // the file the message names, relative to the content folder
    const char* message;  // expected in the message, after the file name
};

// Gives each test its own copy of the content folder inside the test's data folder, so damage is
// done there and the shipped folder stays as it is. Tests that want the shipped content itself
// load MEADOWHIVE_CONTENT_DIR instead.
class ContentTest : public testing_support::TestWorld {
  protected:
    // The base set-up comes first because the copy lies under its dataDir. The name tables are
    // ready before a test body runs, since LoadContent takes them as an argument.
    void SetUp() override {
        TestWorld::SetUp();
        PlayerDataManager::Clear();
        names = content::RegisterNamedContent();
        copy = fs::path(dataDir) / "content";
        FreshCopy();
    }
    // Undoes the set-up in reverse: the player's record is cleared while the test world still
    // stands. Tests here write levels of up to 200 into that record, which would change prices in
    // a later test.
    void TearDown() override {
        PlayerDataManager::Clear();
        TestWorld::TearDown();
    }
    // The shipped content folder as it is, copied afresh.
    void FreshCopy() { content_copy::FreshCopy(copy); }
    ContentNames names;
    fs::path copy;
};

// Loading and applying are two steps. LoadContent reads and checks the folder, ApplyContent then
// fills DataManager, SettingsManager and the ToolBox in the world, so the ToolBox has to exist
// before it. Tables a designer may extend are checked against a floor (at least 12 flowers), fixed
// sets against an exact count.
TEST_F(ContentTest, ShippedContentLoadsAndApplies) {
    std::string error;
    ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error, &names)) << error;
    eng::Object& o = eng::World::Get().CreateObject("root");
    // Switched off before the ToolBox is added, so the component does not sit on an active object
    // at any time in this test.
    o.SetActive(false);
    ToolBox& root = o.AddComponent<ToolBox>();
    ApplyContent();
    const DataManager& d = DataManager::Instance();
    EXPECT_GE(d.currenciesData.size(), 8u);
    EXPECT_GE(d.flowerModelsData.size(), 8u);
    EXPECT_GE(d.flowersData.size(), 12u);
    // The loader refuses a second row for the same rarity, so three rows mean three different
    // rarities, the ones the loop below goes through.
    EXPECT_EQ(d.beeTypesData.size(), 3u);
    EXPECT_EQ(d.rewardSprites.size(), 4u);
    for (BeeRarity r : {BeeRarity::Common, BeeRarity::Rare, BeeRarity::Epic}) {
        int levels = 0;
        // The comparison adds 1 for a matching row and 0 for another. Counting each rarity by
        // itself keeps a long list for one from hiding a short list for another.
        for (const BeeLevelData& b : d.beeLevelsData) levels += b.beeType == r;
        EXPECT_GE(levels, 6);
    }
    const SettingsManager& s = SettingsManager::Instance();
    // Checked one by one because an empty role does not fail by itself later: ValueOf gives 0 for
    // a null formula, so a price or damage would quietly read as 0.
    for (auto* role : {&s.hireBeeCost, &s.upgradeBeeCost, &s.upgradeBagCost, &s.upgradePlayerDamageCost,
                       &s.beeDamage, &s.playerBagCapacity, &s.playerDamage})
        EXPECT_TRUE(*role);
    // Three variants, the ones the tests further down apply or play by name: Control,
    // AB1_LateGameReworked and AB3_EarlierBonusLevel.
    EXPECT_EQ(root.ABVersions.size(), 3u);
    const std::vector<IslandData>& islands = LoadedContent()->islands;
    // Ten regular islands and two bonus islands. This is an ASSERT because the next lines index
    // into the list and would read past its end if it were short.
    ASSERT_EQ(islands.size(), 12u);
    EXPECT_EQ(islands.front().name, "BonusIsland01");  // file-name order
    // The two BonusIsland files sort ahead of the Island files, B before I, so the first regular
    // island is at index 2 and not at 0.
    EXPECT_EQ(islands[2].name, "Island01");
    EXPECT_EQ(islands[2].patches.size(), 9u);
    // Every island ships its bonus flowers and substitute flowers, all placed by hand.
    for (const IslandData& island : islands) {
        // Counted afresh for each island, with its name in the failure text. Flowers of another
        // template add to neither count, so an island may have as many of those as it likes.
        int bonus = 0, substitute = 0;
        for (const IslandFlowerData& f : island.flowers) {
            bonus += f.flowerTemplate == kBonusFlowerTemplate;
            substitute += f.flowerTemplate == kSubstituteFlowerTemplate;
            EXPECT_FALSE(f.brush) << island.name;
        }
        EXPECT_EQ(bonus, 2) << island.name;
        EXPECT_EQ(substitute, 4) << island.name;
    }
}

// One good load comes first, then each row damages a fresh copy, loads it, and checks the refusal,
// its wording and that the good content is still the loaded one. A new rule in the loader is
// covered by adding a row to the table.
TEST_F(ContentTest, BrokenCopiesAreRefusedWithOneMessage) {
    // Most island rows break this file. Files load in name order, so Island01.json has been read
    // before it; that is why giving this one the name "Island01" is reported here, with
    // Island01.json named as the first holder.
    const char* island = "islands/Island03.json";
    const std::vector<Broken> cases = {
        // Islands: types, shapes, ranges, and what would leave an island unplayable.
        {Set(island, "/bonus", "yes"), island, "/bonus: expected true or false, found string"},
        {Replace(island, "\"seed\": 175,", "\"seed\": 175,,"), island, "/: parse error at line 5, column"},
        {Remove(island, "/patches"), island, "/: missing key \"patches\""},
        {Set(island, "/patches", json::array()), island, "/patches: holds 0 entries, needs 1 to 64"},
        {Set(island, "/patches/0/count", 0), island, "/patches/0/count: number 0 is outside [1, 400]"},
        {Set(island, "/radius", "38"), island, "/radius: expected a number, found string"},
        {Set(island, "/center", {1e39, 0}), island, "/center/0: number 1e+39 is outside [-500, 500]"},
        {Set(island, "/patches/0/tier", 100), island, "/patches/0/tier: number 100 is outside [0, 9]"},
        {Set(island, "/lobes/0/1", 0.55), island, "/lobes/0/1: number 0.55 is outside [-0.5, 0.5]"},
        {Set(island, "/places/SellMarket", {0, 90}), island,
         "/places/SellMarket: the place lies 24.7 m beyond the island's shore"},
        {Set(island, "/base/center", {0, -30}), island, "/base: a corner of the deck lies"},
        {Set(island, "/places/SelMarket", {7.5, 4.5}), island,
         "/places/SelMarket: unknown place \"SelMarket\""},
        {Remove(island, "/places/LevelChanger"), island, "/places: missing place \"LevelChanger\""},
        {Remove(island, "/places/WildHive2"), island,
         "/places/WildHive3: WildHive2 is missing, and wild hives are placed up to the first gap"},
        {Set(island, "/patches/0/pinned", 12), island,
         "/patches/0/pinned: flower model 12 cannot be pinned: the catalogue's flower models from 1 to 9 "
         "can"},
        {Set(island, "/waterColors", {"#FFFFFF"}), island, "/waterColors: holds 1 colours"},
        {Set(island, "/flowers/0/template", "FlowerDaisy"), island,
         "/flowers/0/template: \"FlowerDaisy\" is not a flower an island places (Flower, BonusFlower, SubstituteFlower)"},
        {Set(island, "/flowers/1/template", "BonusFlowr"), island,
         "/flowers/1/template: no template named \"BonusFlowr\""},
        {Set(island, "/flowers/2/at", {0, 95}), island, "/flowers/2/at: the flower lies"},
        {Set(island, "/flowers/3/brush", 1), island, "/flowers/3/brush: expected true or false, found number"},
        {Remove(island, "/flowers/0/tier"), island, "/flowers/0: missing key \"tier\""},
        // Chests: what they pay, where they stand, and identities that could be mistaken.
        {Set(island, "/chests/0/rewards/1/0", "gems"), island,
         "/chests/0/rewards/1/0: unknown reward \"gems\" (bee, gold, speed, power)"},
        {Set(island, "/chests/0/rewards/0", json::array()), island, "/chests/0/rewards/0: holds 0 entries, needs 1 to 6"},
        {Set(island, "/chests/0/rewards/1", {"gold", "bee", "gold"}), island,
         "/chests/0/rewards/1/2: a second gold reward in one sequence"},
        {Set(island, "/chests/1/id", 31), island, "/chests/1/id: identity 31 is taken by another chest here"},
        {Set(island, "/chests/0/id", 9001), island, "/chests/0/id: number 9001 is outside [1, 8999]"},
        {Set(island, "/chests/1/place", "Chest1"), island, "/chests/1/place: a second chest at \"Chest1\""},
        {Set(island, "/chests/0/place", "BeeHive"), island,
         "/chests/0/place: \"BeeHive\" is not a Chest place of this island"},
        {Set(island, "/chests/0/place", "Chest3"), island,
         "/chests/0/place: \"Chest3\" is not a Chest place of this island"},
        {Set(island, "/chests/0/model", "ChestGlass"), island, "/chests/0/model: no template named \"ChestGlass\""},
        {Set(island, "/name", "Island01"), island,
         "/name: a second island named \"Island01\" (the first is in Island01.json)"},
        {RemoveFiles({"islands/BonusIsland01.json", "islands/BonusIsland02.json"}), "islands",
         "/: no bonus island (\"bonus\": true); the game needs one"},
        {RemoveFiles({"islands/Island01.json", "islands/Island02.json", "islands/Island03.json",
                      "islands/Island04.json", "islands/Island05.json", "islands/Island06.json",
                      "islands/Island07.json", "islands/Island08.json", "islands/Island09.json",
                      "islands/Island10.json", "islands/BonusIsland01.json", "islands/BonusIsland02.json"}),
         "islands", "/: 0 regular islands; the game needs at least 3"},
        // Catalogue: names that point at nothing, materials, values.
        {Set("catalogue.json", "/flowerModels/2/model", "FlowerPopy"), "catalogue.json",
         "/flowerModels/2/model: no template named \"FlowerPopy\""},
        {Set("catalogue.json", "/beeTypes/0/beeTemplate", "BeeComon"), "catalogue.json",
         "/beeTypes/0/beeTemplate: no template named \"BeeComon\""},
        {Set("catalogue.json", "/wildBeeHiveModels/1", "WildHiveHolowLog"), "catalogue.json",
         "/wildBeeHiveModels/1: no template named \"WildHiveHolowLog\""},
        {Set("catalogue.json", "/beeLevels/3/material", "white"), "catalogue.json",
         "/beeLevels/3/material: material \"white\" is one of the game's own"},
        {Set("catalogue.json", "/flowerModels/1/petalMaterial", "petal_gold"), "catalogue.json",
         "/flowerModels/1/petalMaterial: material \"petal_gold\" has another colour at "
         "/flowerModels/0/petalMaterial"},
        {Set("catalogue.json", "/currencies/0/price", 0), "catalogue.json",
         "/currencies/0/price: number 0 is outside (0, inf]"},
        {Replace("catalogue.json", "\"price\": 1.2,", "\"price\": \"cheap\","), "catalogue.json",
         "/currencies/1/price: expected a number, found string"},
        {Replace("catalogue.json", "\"beeTypes\": [", "\"beeTypes\": [,"), "catalogue.json",
         "parse error at line"},
        {Replace("catalogue.json", "\"color\": \"#F5C542\"", "\"color\": \"#F5C54\""), "catalogue.json",
         "/currencies/0/color: colour \"#F5C54\" is not #RRGGBB or #RRGGBBAA"},
        {Replace("catalogue.json", "{\"hp\": 120,", "{\"hq\": 120,"), "catalogue.json",
         "/flowers/0/hq: unknown key \"hq\""},
        {Replace("catalogue.json", "\"speed\": \"speed\"", "\"fast\": \"speed\""),
         "catalogue.json", "/rewardSprites/fast: unknown key"},
        {Replace("catalogue.json", "{\"beeType\": \"Epic\", \"beeTemplate\"",
                 "{\"beeType\": \"Rare\", \"beeTemplate\""),
         "catalogue.json", "/beeTypes/2/beeType: a second row for the same rarity"},
        {Replace("catalogue.json", "{\"currencyLevel\": 1,", "{\"currencyLevel\": 0,"), "catalogue.json",
         "/currencies/1/currencyLevel: a second row for grade 0"},
        // Materials: shaders and the properties they draw with, colours, textures that stay in the folder.
        {Set("materials.json", "/materials/wood/shader", "Wood"), "materials.json",
         "/materials/wood/shader: no shader named \"Wood\" (Lit, Unlit, Sea, Honey)"},
        {Set("materials.json", "/materials/steel/smoothness", 1.5), "materials.json",
         "/materials/steel/smoothness: number 1.5 is outside [0, 1]"},
        {Set("materials.json", "/materials/sea/smoothness", 0.5), "materials.json",
         "/materials/sea/smoothness: the Sea shader has no smoothness"},
        {Set("materials.json", "/materials/honey/floats/_Filling", 3), "materials.json",
         "/materials/honey/floats/_Filling: unknown key \"_Filling\""},
        {Set("materials.json", "/materials/wood/colour", "#A0703E"), "materials.json",
         "/materials/wood/colour: unknown key \"colour\""},
        {Set("materials.json", "/materials/wood/color", "brown"), "materials.json",
         "/materials/wood/color: colour \"brown\" is not #RRGGBB or #RRGGBBAA"},
        {Set("materials.json", "/materials/wood/texture", "../tuning"), "materials.json",
         "/materials/wood/texture: texture \"../tuning\" is not a plain name"},
        {Set("materials.json", "/materials/wood/texture", "bark"), "materials.json",
         "/materials/wood/texture: texture \"bark\": "},
        {Set("materials.json", "/materials/meadow_spring", json::object()), "materials.json",
         "/materials/meadow_spring: names starting meadow_ are the islands' meadows"},
        {Set("materials.json", "/meadowPool", json::array()), "materials.json", "/meadowPool: needs at least one entry"},
        // Tuning.
        {Set("tuning.json", "/settings/basePlayerSpeed", 1e30), "tuning.json",
         "/settings/basePlayerSpeed: number 1e+30 is outside (0, 50]"},
        {Replace("tuning.json", "\"class\": \"BeeDamageControl\"", "\"class\": \"BeeDamageControll\""),
         "tuning.json", "/formulas/BeePowerControl/class: unknown formula class \"BeeDamageControll\""},
        {Replace("tuning.json", "\"playerDamage\": \"KeeperDamageControl\"",
                 "\"playerDamage\": \"BagCapacityControl\""),
         "tuning.json",
         "/roles/playerDamage: asset \"BagCapacityControl\" is a PlayerBagCapacityControl, which cannot "
         "fill"},
        {Replace("tuning.json", "\"portionPerPiece\": 30", "\"portionPerPiece\": 0"), "tuning.json",
         "/settings/portionPerPiece: number 0 is outside [1, 10000]"},
        {Replace("tuning.json", "\"sellEveryHoney\": 2", "\"sellEveryHoney\": 2.5"), "tuning.json",
         "/settings/sellEveryHoney: expected a whole number"},
        // Variants.
        {Set("variants.json", "/variants/2/substitutions/1/levels/3", "BonusIsland09"), "variants.json",
         "/variants/2/substitutions/1/levels/3: no island named \"BonusIsland09\" in islands/"},
        {Set("variants.json", "/variants/1/substitutions/0/beeTypes/1/beeTemplate", "BeeRaer"),
         "variants.json",
         "/variants/1/substitutions/0/beeTypes/1/beeTemplate: no template named \"BeeRaer\""},
        {Replace("variants.json", "\"hireBeeCost\": \"HireReworked\"", "\"hireBeeCost\": \"HireRewroked\""),
         "variants.json",
         "/variants/1/substitutions/0/roles/hireBeeCost: no formula asset named \"HireRewroked\""},
        {Replace("variants.json", "\"version\": \"AB3_EarlierBonusLevel\"", "\"version\": \"Control\""),
         "variants.json", "/variants/2/version: a second variant named \"Control\""},
        {Replace("variants.json", "\"type\": \"levels\"", "\"type\": \"islands\""), "variants.json",
         "/variants/2/substitutions/1/type: unknown substitution type \"islands\""},
        {Set("variants.json", "/variants/2/substitutions/2/prices/4", 0), "variants.json",
         "/variants/2/substitutions/2/prices/4: number 0 is outside (0, "},
        {Set("variants.json", "/variants/2/substitutions/2/prices", json::array()), "variants.json",
         "/variants/2/substitutions/2/prices: needs at least one entry"},
        {Set("variants.json", "/variants/2/substitutions/2/prices/1", "cheap"), "variants.json",
         "/variants/2/substitutions/2/prices/1: expected a number, found string"},
        {Remove("variants.json", "/variants/2/substitutions/2/prices"), "variants.json",
         "/variants/2/substitutions/2: missing key \"prices\""},
        {Set("variants.json", "/variants/2/substitutions/2/levels", {"Island01", "Island02", "Island03"}),
         "variants.json", "/variants/2/substitutions/2/levels: unknown key \"levels\""},
        {RemoveFiles({"variants.json"}), "variants.json", "/: cannot read the file"},
        // The texts: both languages hold every key, each a text ...
        {Remove("strings/zh.json", "/settings.music"), "strings/zh.json", "/settings.music: missing (en.json has it)"},
        {Remove("strings/en.json", "/save.loaded"), "strings/en.json", "/save.loaded: missing (zh.json has it)"},
        {Set("strings/en.json", "/settings.title", ""), "strings/en.json", "/settings.title: must not be empty"},
        {Set("strings/zh.json", "/settings.title", 5), "strings/zh.json", "/settings.title: expected a text, found number"},
        // ... and a text with a number marks the same places in both languages.
        {Set("strings/zh.json", "/save.failed", "无法保存进度"), "strings/zh.json",
         "/save.failed: marks none where en.json has {0}"},
        {Set("strings/zh.json", "/save.notASave", "{1}"), "strings/zh.json",
         "/save.notASave: marks {1} where en.json has {0}"},
        // The folder itself.
        {[](const fs::path& dir) { fs::remove_all(dir); }, "", "/: not a content folder"},
    };
    std::string error;
    // The undamaged copy must load, or the refusals below would prove nothing about the damage. It
    // also puts content in place for a refused load to leave alone.
    ASSERT_TRUE(LoadContent(copy.string(), &error, &names)) << error;
    // Held as an address and compared as one after each refusal. It stays good through the loop
    // because no load there is meant to succeed.
    const BalanceContent* good = LoadedContent();
    for (const Broken& c : cases) {
        // Without a fresh copy the damage would pile up. The first row's bad "bonus" would still
        // be in Island03.json at the second row, and a loader that reports one fault could name
        // the old one.
        FreshCopy();
        c.damage(copy);
        // Emptied so that a refusal which writes no message fails the checks below instead of
        // passing on the text of the row before.
        error.clear();
        // A row without a file is about the folder itself. Joining a path with an empty name would
        // add a trailing separator, giving "content/" where the message starts with "content: ",
        // so that case takes the folder's path as it is.
        std::string file = std::string(c.file).empty() ? copy.string() : (copy / c.file).string();
        // The checks in this loop are EXPECTs, so one row that fails does not keep the rows after
        // it from being tried. The wanted message is printed to tell which row it was.
        EXPECT_FALSE(LoadContent(copy.string(), &error, &names)) << c.message;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the full path followed by ": ". A path that turns up
        // later in the text does not count.
        EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << "want: " << c.message << "\n got: " << error;
        // One message means one line: a loader that gathered several faults into a list would fail
        // here.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(LoadedContent(), good) << "a refused load replaced the loaded content";
    }
}

// An artist's texture on a material of the file: the picture is what the material draws with, and
// the material keeps its colour and the shader's other properties.
TEST_F(ContentTest, AMaterialsTextureIsReadFromTheFolderIntoTheMaterial) {
    // Does nothing if the folder is already there, so the test works whether or not the shipped
    // content has textures of its own.
    fs::create_directories(copy / "textures");
    // A plain colour that differs from the wood's own, so the picture and the material's colour
    // cannot be taken for each other in the checks below.
    auto bark = eng::Texture::Create(2, 2, eng::vec4(0.5f, 0.25f, 0, 1));
    ASSERT_TRUE(eng::WritePng(*bark, (copy / "textures" / "bark.png").string()));
    // Set only builds the edit; the second pair of brackets runs it on the copy. The table of
    // broken copies has this same edit without the picture, and there it is refused, so bark.png
    // must be written before the load.
    Set("materials.json", "/materials/wood/texture", "bark")(copy);
    std::string error;
    ASSERT_TRUE(LoadContent(copy.string(), &error, &names)) << error;
    // RegisterMaterials takes no folder, so the override points it at the copy. It is taken back
    // straight after the call, ahead of the ASSERTs: one of those failing leaves the test early
    // and would carry the override into later tests.
    SetContentDirOverride(copy.string());
    content::RegisterMaterials();
    SetContentDirOverride("");
    eng::MaterialPtr wood = MaterialLibrary::Get("wood");
    ASSERT_TRUE(wood);
    // Checked on its own because the next line follows the pointer.
    ASSERT_TRUE(wood->GetTexture("_MainTex"));
    // The material's texture was read back from the PNG and is another object than bark, so the
    // two are compared by their pixels.
    EXPECT_EQ(wood->GetTexture("_MainTex")->pixels(), bark->pixels());
    // The colour as bytes, brought into the range 0 to 1: 160, 112 and 62 are A0, 70 and 3E in
    // hexadecimal, and the alpha is full.
    EXPECT_EQ(wood->color(), eng::vec4(160, 112, 62, 255) / 255.0f);
    // A second material, which the edit did not touch, shows that properties of another shader
    // come through the same registration.
    EXPECT_FLOAT_EQ(MaterialLibrary::Get("honey")->GetFloat("_FillAmount"), 10);
}

// Every shipped reward icon resolves to a picture the game paints; a name without one stops the
// start with the file and place.
TEST_F(ContentTest, RewardIconsResolveToPicturesAndAMissingOneRefusesTheLoad) {
    std::string error;
    // Loads the undamaged copy first, so the icons checked are ones the loader accepted and the
    // refusal further down can come only from the one edit.
    ASSERT_TRUE(LoadContent(copy.string(), &error, &names)) << error;
    for (const std::string& sprite : LoadedContent()->catalogue.rewardSprites)
        EXPECT_NE(eng::Sprites::Find(sprite), nullptr) << sprite;
    Set("catalogue.json", "/rewardSprites/speed", "icon_booster_speed")(copy);
    EXPECT_FALSE(LoadContent(copy.string(), &error, &names));
    // The whole message is compared here, not just a part of it: path, place and fault, with
    // nothing before or after.
    EXPECT_EQ(error, (copy / "catalogue.json").string() +
                         ": /rewardSprites/speed: no picture named \"icon_booster_speed\"");
}

// ApplyContent is left nothing to work with: the content in memory is dropped, and the override
// names a folder this test does not create. It must then log the failure and return without
// setting a role.
TEST_F(ContentTest, ApplyWithoutLoadableContentLogsAndAppliesNothing) {
    // Needed because an earlier test may have left content loaded, which ApplyContent could apply
    // without looking at a folder.
    UnloadContent();
    SetContentDirOverride((fs::path(dataDir) / "nowhere").string());
    // Has to exist before ApplyContent runs, or the line it logs is missed.
    eng::LogCapture log;
    ApplyContent();
    SetContentDirOverride("");
    EXPECT_TRUE(log.Contains("content not applied", true));
    // This also relies on the fixture starting with empty roles. A formula left over from an
    // earlier test would make it fail, though nothing was applied here.
    EXPECT_EQ(SettingsManager::Instance().hireBeeCost, nullptr);
}

// ---- The designer goals and the curve table of content/README.md ------------------------------

// Applies the content, then the named variant, on the test's inactive root.
void ApplyVariant(const char* variant) {
    // Clears the counters the last CurveTable left behind, so the prices and the pacing start from
    // a new player again.
    PlayerDataManager::Clear();
    // Applied before the variant on each call, so that the variant's substitutions go on top of
    // the plain content and not on top of those of a variant applied earlier in the same test.
    ApplyContent();
    // The ToolBox must already be in the world, as DesignTest's set-up sees to, for its pointer is
    // used at once. A name that matches no version leaves the plain content in force.
    for (auto& v : eng::World::Get().FindObjectOfType<ToolBox>(true)->ABVersions)
        if (v->version == variant) v->ExecuteAll();
}

// Builds a Markdown table that is searched for in the README as one piece of text, so the header,
// the spacing and the number format are all part of what is compared. The record is left at the
// last level, 200, until the next ApplyVariant clears it.
std::string CurveTable(const char* variant) {
    ApplyVariant(variant);
    const SettingsManager& s = SettingsManager::Instance();
    std::string out =
        std::string("| ") + variant +
        " level | hire price | bee power price | bag price | weapon price | bee power | keeper damage "
        "| bag capacity |\n|---|---|---|---|---|---|---|---|\n";
    // Levels 40 and 200 are where several formulas change their curve, as FormulaTest shows; the
    // others give the start and the stretch between.
    for (int n : {0, 10, 40, 100, 200}) {
        // Hiring counts points and the rest count levels. Setting them all to n lets one row show
        // each curve at the same step.
        Record().hireBeePoints = n;
        Record().beePowerLevel = Record().bagLevel = Record().weaponLevel = n;
        out += "| " + std::to_string(n);
        // The order here is the order of the columns in the header above; moving one means moving
        // the other.
        for (auto* f : {&s.hireBeeCost, &s.upgradeBeeCost, &s.upgradeBagCost, &s.upgradePlayerDamageCost,
                        &s.beeDamage, &s.playerDamage, &s.playerBagCapacity})
            out += " | " + GameExtensions::ToShortView(ValueOf(*f));
        out += " |\n";
    }
    return out;
}

// Prices come from the DataManager as it stands, not from the result, so this must be called while
// the variant that was paced is still applied. The lookups with at() throw if there are more
// minutes than islands or prices.
std::string PacingTable(const PacingResult& p) {
    std::vector<PacingIsland> islands = PacingIslands(p.islandMinutes.size());
    std::string out = "| island | played | difficulty | price | minutes on it |\n|---|---|---|---|---|\n";
    const DataManager& d = DataManager::Instance();
    for (size_t i = 0; i < p.islandMinutes.size(); ++i) {
        char minutes[16];
        // One decimal, so a shift too small to change the rounded tenth leaves the README's table
        // matching.
        std::snprintf(minutes, sizeof minutes, "%.1f", p.islandMinutes[i]);
        out += "| " + std::to_string(i + 1) + " | " + islands.at(i).name + " | " +
               std::to_string(islands.at(i).difficulty) + " | " +
               GameExtensions::ToShortView(double(d.changeLevelCosts.at(i))) + " | " + minutes + " |\n";
    }
    return out;
}

// Adds what ApplyVariant needs to the content fixture: the shipped content loaded and a ToolBox on
// an inactive root. Nothing is applied yet; each test picks its variant.
class DesignTest : public ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        std::string error;
        // A fatal failure in set-up keeps the test body from running, so no test paces content
        // that did not load.
        ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
        eng::Object& o = eng::World::Get().CreateObject("root");
        o.SetActive(false);
        o.AddComponent<ToolBox>();
    }
};

// The variant is applied before the price list is measured, because a variant may bring prices of
// its own. The model plays one island for each price in the list.
PacingResult PaceVariant(const char* variant) {
    ApplyVariant(variant);
    return RunPacing(PacingIslands(DataManager::Instance().changeLevelCosts.size(), variant), PacingPace{});
}

// The designer's pacing: 3 minutes on the first island, then each island two minutes longer.
double TargetMinutes(size_t island) {
    // The index starts at 0, giving 3, 5, 7 minutes and so on. The first n islands together come
    // to n * (n + 2) minutes, for example 15 for three.
    return 3 + 2 * double(island);
}

// The island prices are fitted to the designer's pacing: islands 1 to 10 on the bot in the running
// game (scripts/pacing --check holds them), the later ones on this model, which is calibrated on
// the bot. The model reaches each island from the sixth on within a tenth of the designer's
// minute, and the earlier ones within two fifths: there a bonus flower pays several times an
// island's price in one lump, which the model spreads. A change of the curves, the catalogue or the
// island files that moves the pacing shows here. MEADOWHIVE_FIT_PRICES=N prints the prices fitted
// to the content as it is from island N on (1: all of them).
TEST_F(DesignTest, ControlHoldsTheDesignersIslandTimes) {
    ApplyVariant("Control");
    size_t islands = DataManager::Instance().changeLevelCosts.size();
    // An aid for the designer: with the variable set, the fitted prices are printed and the test
    // then goes on to its usual checks.
    if (std::getenv("MEADOWHIVE_FIT_PRICES")) {
        std::vector<double> targets;
        for (size_t i = 0; i < islands; ++i) targets.push_back(TargetMinutes(i));
        // Turns the island number, counted from 1, into an index. N = 11 gives 10 and so leaves
        // the first ten prices alone; 0, a negative number or text that is no number counts as 1
        // and fits them all.
        size_t from = size_t(std::max(1, std::atoi(std::getenv("MEADOWHIVE_FIT_PRICES"))) - 1);
        std::string fitted;
        for (double price : FitIslandPrices(PacingIslands(targets.size()), PacingPace{}, targets, from)) {
            char text[32];
            // Two significant digits, so 1234 is printed as 1.2e+03. The pacing of the printed
            // prices can therefore differ a little from the fit.
            std::snprintf(text, sizeof text, "%.2g, ", price);
            fitted += text;
        }
        std::printf("fitted changeLevelCosts: [%s]\n", fitted.c_str());
        ApplyVariant("Control");
    }
    // Applies Control once more, so the checks judge the prices in the content and not the ones
    // just fitted.
    PacingResult p = PaceVariant("Control");
    EXPECT_GT(p.firstPurchaseSeconds, 0);
    EXPECT_LT(p.firstPurchaseSeconds, 60);
    // An ASSERT, since a model that stopped early would leave islands unjudged by the loop below.
    ASSERT_EQ(p.islandMinutes.size(), DataManager::Instance().changeLevelCosts.size()) << PacingTable(p);
    double reached = 0, target = 0;
    for (size_t i = 0; i < p.islandMinutes.size(); ++i) {
        reached += p.islandMinutes[i];
        target += TargetMinutes(i);
        // The sums are compared, not single islands, so a long island can be made up for by a
        // short one. Entry i ends when island i + 2 is reached. Island 2 is due after 3 minutes,
        // give or take 1.2; island 6 after 3 + 5 + 7 + 9 + 11 = 35 minutes, give or take 3.5.
        EXPECT_NEAR(reached, target, (i + 2 >= 6 ? 0.1 : 0.4) * target) << "island " << i + 2 << " reached\n"
                                                                        << PacingTable(p);
    }
}

// The model plays the islands in the level manager's order: a bonus island after every regular
// island from the fifth island on, in place of the regular island of its index; past the list the
// islands from the third on come back.
TEST_F(DesignTest, ModelPlaysTheIslandsInTheGamesOrder) {
    struct Case {
        const char* variant;
        std::vector<std::string> played;
    } cases[] = {
        {"Control",
         {"Island01", "Island02", "Island03", "Island04", "BonusIsland01", "Island06", "BonusIsland01",
          "Island08", "BonusIsland01", "Island10", "BonusIsland01", "Island03", "BonusIsland01", "Island04"}},
        {"AB3_EarlierBonusLevel",
         {"Island01", "Island02", "Island03", "BonusIsland01", "BonusIsland01", "Island05", "BonusIsland01",
          "Island07"}},
    };
    // No variant is applied here: PacingIslands gets the name and works from the loaded content.
    // Control's list shows the return after Island10, where Island03 and Island04 follow with a
    // bonus island between them. The other variant has a bonus island in fourth place already, so
    // two come in a row.
    for (const Case& c : cases) {
        // Hides the fixture's member of the same name, the tables for the loader, for the length
        // of the loop.
        std::vector<std::string> names;
        for (const PacingIsland& island : PacingIslands(c.played.size(), c.variant))
            names.push_back(island.name);
        EXPECT_EQ(names, c.played) << c.variant;
    }
}

// The reworked late game changes hiring from 40 hire points on; its start stays quick and the
// islands still grow longer overall: each five islands take longer than the five before (single
// islands differ by a few minutes either way, a bonus island from a regular one most).
TEST_F(DesignTest, ReworkedLateGameKeepsTheStartAndTheGrowth) {
    PacingResult reworked = PaceVariant("AB1_LateGameReworked");
    EXPECT_GT(reworked.firstPurchaseSeconds, 0);
    EXPECT_LT(reworked.firstPurchaseSeconds, 60);
    const std::vector<double>& m = reworked.islandMinutes;
    // Adds up five islands from the given index on. It does not check the range; the loop's
    // condition keeps from + 5 within the list.
    auto five = [&](size_t from) { return std::accumulate(m.begin() + long(from), m.begin() + long(from + 5), 0.0); };
    // Goes in whole blocks: islands 6 to 10 must take over five minutes longer than 1 to 5, and so
    // on. Islands left over after the last full block are not compared, so with 12 prices the last
    // two are outside this check.
    for (size_t i = 5; i + 5 <= m.size(); i += 5)
        EXPECT_GT(five(i), five(i - 5) + 5) << "islands " << i + 1 << " to " << i + 5 << "\n" << PacingTable(reworked);
}

// The tables in content/README.md are this output; a change of formulas or content shows here.
TEST_F(DesignTest, ReadmeTablesMatchTheFormulasAndContent) {
    std::string readme = ReadText(fs::path(MEADOWHIVE_CONTENT_DIR) / "README.md");
    std::string control = CurveTable("Control"), reworked = CurveTable("AB1_LateGameReworked");
    // Comes after both curve tables, because the second of them left the reworked variant applied.
    // PacingTable reads the prices in force and must find Control's.
    PacingResult p = PaceVariant("Control");
    std::string pacing = PacingTable(p);
    // Printed ahead of the checks, so a run that fails still shows the tables to copy into the
    // README.
    if (std::getenv("MEADOWHIVE_PRINT_TABLES"))
        std::printf("%s\n%s\n%s\n", control.c_str(), reworked.c_str(), pacing.c_str());
    // The table must be in the README as one unbroken piece, line ends included; a single changed
    // digit or space is enough to fail.
    EXPECT_NE(readme.find(control), std::string::npos) << "content/README.md should hold:\n" << control;
    EXPECT_NE(readme.find(reworked), std::string::npos) << "content/README.md should hold:\n" << reworked;
    EXPECT_NE(readme.find(pacing), std::string::npos) << "content/README.md should hold:\n" << pacing;
    char first[64];
    // The cast drops the fraction, so 42.9 seconds is written as 42.
    std::snprintf(first, sizeof first, "first purchase after %d s", static_cast<int>(p.firstPurchaseSeconds));
    EXPECT_NE(readme.find(first), std::string::npos) << "content/README.md should say: " << first;
}

}  // namespace
