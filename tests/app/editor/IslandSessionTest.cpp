// The island editor's session on the shipped islands: every island saved unchanged gives its file
// byte for byte; a change shows only itself and Undo takes it back; changes the checks refuse are
// not made; flowers planted with the brush come back as the brush's own after a save, and the
// game's content check reads the saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/editor/IslandSession.h"
#include "balance/Content.h"
#include "balance/DataManager.h"
#include "content/GameContent.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Object.h"
#include "tests/support/TestWorld.h"
#include "world/Flower.h"
#include "world/FlowersGenerator.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& p) {
    std::string bytes;
    eng::DataFolder::ReadFile(p.string(), bytes);
    return bytes;
}

// getline drops the line ends, and a final newline adds no empty entry: "a\nb\n" gives two lines.
// Only whole-text comparisons can tell whether the last newline is there.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Each test gets freshly loaded content and a session with no island open yet. `names` stands
// before `session` because the session is given its address: members are destroyed in reverse
// order, so the session goes first.
class IslandSessionTest : public testing_support::TestWorld {
  protected:
    // The order matters: LoadContent takes the registered names, and the session takes the loaded
    // catalogue. A failed load ends SetUp at the assertion, and the test body is then not run.
    void SetUp() override {
        TestWorld::SetUp();
        names = content::RegisterNamedContent();
        std::string error;
        ASSERT_TRUE(LoadContent(ContentDir(), &error, &names)) << error;
        // The cast to the base class assigns only the CatalogueTables part of the DataManager; its
        // other members keep their values.
        static_cast<CatalogueTables&>(DataManager::Instance()) = LoadedContent()->catalogue;  // as the editor does
        content::RegisterAll();
        session.emplace(LoadedContent()->catalogue, &names);
    }
    // A copy of the shipped content to change and save.
    fs::path CopyContent() {
        // Needs `recursive`, or the islands folder would be left out. Call it once per test: no
        // overwrite option is given, so copying onto the same files again throws.
        fs::path to = fs::path(dataDir) / "content";
        fs::copy(ContentDir(), to, fs::copy_options::recursive);
        return to;
    }
    ContentNames names;
    std::optional<IslandSession> session;
};

TEST_F(IslandSessionTest, EveryShippedIslandSavedUnchangedGivesItsFileByteForByte) {
    // Counted so that an empty or wrongly named folder can't pass by never entering the loop. A
    // new shipped island means raising the expected number below.
    int islands = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(ContentDir()) / "islands")) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        ASSERT_TRUE(session->Open(entry.path().string(), &error)) << error;
        Frames(2);  // the flowers start (and settle into the ground)
        ASSERT_NE(session->brush(), nullptr);
        // Taken after the flowers have settled, so their settling must not leak into the saved
        // text. EXPECT rather than ASSERT lets the remaining islands be checked when one differs.
        EXPECT_EQ(session->Text(), FileText(entry.path())) << entry.path();
        ++islands;
    }
    EXPECT_EQ(islands, 12);
}

TEST_F(IslandSessionTest, AMovedPlaceChangesOnlyItsLinesAndUndoTakesItBack) {
    fs::path file = fs::path(ContentDir()) / "islands" / "Island01.json";
    std::string error;
    ASSERT_TRUE(session->Open(file.string(), &error)) << error;
    const std::string before = FileText(file);
    eng::vec2 dock = session->data().places.at("BoatsDock");
    // The step is finer than a centimetre on purpose, to show the rounding: from x = -11, adding
    // 1.234 gives -9.766, which is written as -9.77.
    ASSERT_TRUE(session->SetPlace("BoatsDock", dock + eng::vec2(1.234f, 0), &error)) << error;
    std::vector<std::string> a = Lines(before), b = Lines(session->Text());
    // Lines are compared by index, so both texts must have the same number of them; otherwise b[i]
    // could run past the end.
    ASSERT_EQ(a.size(), b.size());
    std::vector<std::string> changed;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) changed.push_back(b[i]);
    // The expected line includes its indentation and comma, so a change of layout fails here as
    // well as a wrong number.
    EXPECT_EQ(changed, (std::vector<std::string>{"      -9.77,"})) << "x moved to the centimetre, z kept";
    ASSERT_NE(session->island()->GetComponent<eng::Component>(), nullptr);

    // One SetPlace is one undo step: a single Undo restores the text and leaves nothing more to
    // take back.
    EXPECT_TRUE(session->Undo());
    EXPECT_EQ(session->Text(), before);
    EXPECT_FALSE(session->CanUndo());
}

TEST_F(IslandSessionTest, UndoTakesBackABrushStrokeAndTheBrushForgetsItsFlowers) {
    fs::path file = fs::path(ContentDir()) / "islands" / "Island02.json";
    std::string error;
    ASSERT_TRUE(session->Open(file.string(), &error)) << error;
    Frames(1);
    FlowersGenerator* brush = session->brush();
    brush->isErasing = false;
    brush->amount = 10;
    brush->transform().SetPosition(session->Ground({10, 20}));
    // The stroke is handed to the session as a pointer to the brush's method, not called on the
    // brush directly, since one Undo must take back every flower of it.
    session->Brush(&FlowersGenerator::GenerateFlowers);
    ASSERT_FALSE(session->brush()->generatedFlowers.empty());
    // Without a visible change here, the comparison after Undo would prove nothing.
    ASSERT_NE(session->Text(), FileText(file));
    ASSERT_TRUE(session->Undo());
    Frames(1);
    EXPECT_TRUE(session->brush()->generatedFlowers.empty());
    EXPECT_EQ(session->Text(), FileText(file));
}

TEST_F(IslandSessionTest, ChangesTheChecksRefuseAreNotMade) {
    fs::path file = fs::path(ContentDir()) / "islands" / "Island01.json";
    std::string error;
    ASSERT_TRUE(session->Open(file.string(), &error)) << error;
    const std::string before = session->Text();
    // The calls run in order while the array is being filled, before the loop below, and share one
    // `error`. The island has six flowers, indices 0 to 5, so a new one is reported as /flowers/6;
    // the last case still says 6 because the flower refused before it was not kept.
    struct Case {
        const char* why;
        bool made;
        std::string message;
    } cases[] = {
        {"a station in the sea", session->SetPlace("BeeHive", {200, 0}, &error), "/places/BeeHive: the place lies"},
        {"a station every island needs", session->RemovePlace("SellMarket", &error),
         "/places: missing place \"SellMarket\""},
        {"a flower in the sea", session->PlaceFlower({{0, 300}, kBonusFlowerTemplate, 0, -1, false}, &error),
         "/flowers/6/at: the flower lies"},
        {"a model the catalogue cannot pin", session->PlaceFlower({{0, 12}, kOrdinaryFlowerTemplate, 0, 99, false}, &error),
         "/flowers/6/pinned: flower model 99 cannot be pinned"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.made) << c.why;
    }
    // Each message names the file and the place in it; the last one is kept in `error`.
    EXPECT_NE(error.find(file.string() + ": /flowers/6/pinned: flower model 99 cannot be pinned"), std::string::npos)
        << error;
    // A refused change must leave neither a trace in the text nor an undo step.
    EXPECT_EQ(session->Text(), before);
    EXPECT_FALSE(session->CanUndo());
}

TEST_F(IslandSessionTest, ABrokenFileIsRefusedWithTheFileThePointerAndTheReason) {
    fs::path copy = CopyContent() / "islands" / "Island03.json";
    std::string text = FileText(copy);
    size_t at = text.find("\"count\": ");  // the first patch's, whatever the island grows there
    ASSERT_NE(at, std::string::npos);
    // Replaces from the key up to the next comma and keeps the comma: "count": 25, becomes
    // "count": 0, and the JSON stays well formed. This needs another key to follow the count in
    // its object.
    text.replace(at, text.find(',', at) - at, "\"count\": 0");
    eng::DataFolder::WriteFileAtomic(copy.string(), text);
    std::string error;
    EXPECT_FALSE(session->Open(copy.string(), &error));
    EXPECT_EQ(error, copy.string() + ": /patches/0/count: number 0 is outside [1, 400]");
    // Nothing was open before, so a refused file must not leave a half-built island behind.
    EXPECT_EQ(session->island(), nullptr);
}

TEST_F(IslandSessionTest, PlantedFlowersComeBackAsTheBrushsOwnAndTheGameReadsTheSavedIsland) {
    // Save writes to the opened file, so the test works on a copy and the shipped island stays as
    // it is.
    fs::path content = CopyContent();
    fs::path file = content / "islands" / "Island01.json";
    std::string error;
    ASSERT_TRUE(session->Open(file.string(), &error)) << error;
    Frames(1);
    FlowersGenerator* brush = session->brush();
    ASSERT_NE(brush, nullptr);
    ASSERT_TRUE(brush->generatedFlowers.empty()) << "the shipped island's placed flowers are all by hand";
    brush->isErasing = false;
    brush->amount = 30;
    brush->radius = 4;
    brush->destroyDistance = 1.5f;
    // Tier and model are read back from the reopened flowers at the end, to show that the file
    // carries them.
    brush->flowerTier = 1;
    brush->customFlowerIndexForModel = 2;
    brush->transform().SetPosition(session->Ground({14, 30}));
    session->Brush(&FlowersGenerator::GenerateFlowers);
    // A second stroke over the shore: what would stand in the sea is taken back.
    brush = session->brush();
    // The brush is fetched again after a stroke instead of trusting the old pointer. Tier and
    // model are not set again, yet the final checks expect them on the flowers of both strokes, so
    // they must outlast the first one.
    brush->amount = 40;
    brush->radius = 8;
    brush->transform().SetPosition(session->Ground({33, 12}));
    session->Brush(&FlowersGenerator::GenerateFlowers);
    // Ground positions: the vec2's y holds the world's z, which is why planted[i].y is compared
    // with p.z below.
    std::vector<eng::vec2> planted;
    for (auto& r : session->brush()->generatedFlowers) {
        eng::vec3 p = r->transform().position();
        EXPECT_NEAR(p.y, session->Ground({p.x, p.z}).y, 1e-4) << "stood on the ground";
        EXPECT_GT(session->data().shape.ShoreDistance(p.x, p.z), 0) << "on the island";
        planted.push_back({p.x, p.z});
    }
    // Makes sure that the strokes left enough flowers for the later comparisons to mean something.
    ASSERT_GT(planted.size(), 3u);
    ASSERT_TRUE(session->Save(&error)) << error;

    // The game's check reads the file; the island holds the planted flowers, marked as the brush's.
    ASSERT_TRUE(LoadContent(content.string(), &error, &names)) << error;
    const IslandData* island = nullptr;
    for (const IslandData& d : LoadedContent()->islands)
        if (d.name == "Island01") island = &d;
    ASSERT_NE(island, nullptr);
    size_t marked = std::count_if(island->flowers.begin(), island->flowers.end(),
                                  [](const IslandFlowerData& f) { return f.brush; });
    EXPECT_EQ(marked, planted.size());
    // The six flowers placed by hand must survive next to the planted ones, without the brush
    // mark.
    EXPECT_EQ(island->flowers.size(), planted.size() + 6);

    // Opened again, the brush knows its flowers (to the centimetre) and only those.
    IslandSession again(LoadedContent()->catalogue, &names);
    ASSERT_TRUE(again.Open(file.string(), &error)) << error;
    Frames(1);
    std::vector<eng::Ref<Flower>>& known = again.brush()->generatedFlowers;
    ASSERT_EQ(known.size(), planted.size());
    // Compared by index, so saving and opening must also keep the order of planting.
    for (size_t i = 0; i < known.size(); ++i) {
        eng::vec3 p = known[i]->transform().position();
        // Rounding to the centimetre moves a coordinate by at most 0.005; the rest leaves room for
        // float error.
        EXPECT_NEAR(p.x, planted[i].x, 0.006f);
        EXPECT_NEAR(p.z, planted[i].y, 0.006f);
        EXPECT_EQ(known[i]->tier, 1);
        EXPECT_EQ(known[i]->customIndexForModel, 2);
    }
    // Positions rounded by the first save must not move again on the second.
    EXPECT_EQ(again.Text(), FileText(file)) << "saved twice, the same file";
}

}  // namespace
