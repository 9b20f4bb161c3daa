// The line save and the stored-data behaviour.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/SaveBase.h"
#include "data/StoredDataBehavior.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace DataManagement;

// Every default here is non-empty, so a 0, an empty title or an empty list seen after a load can't
// be a leftover default. A member takes part in saving through its entry in the Layout table
// below.
struct Options : Saving::SaveBase<Options> {
    int32_t volume = 7;
    std::string title = "meadow";
    std::vector<int32_t> seen = {1, 2};
    eng::DateTime when{99};
};

// The three defaults differ from the values the test assigns, so a second component that shows 4
// and 8 must have taken them from the handed-over data.
struct Marked : StoredDataBehavior<Marked> {
    int32_t a = 1;
    std::string b = "b";
    double c = 2.5;
};

struct Unmarked : StoredDataBehavior<Unmarked> {
    int32_t a = 1;
};

}  // namespace

namespace DataManagement {
const FieldTable<Options>& Layout(Tag<Options>) {
    static const FieldTable<Options> t{"Options",
                                       {MH_FIELD(Options, volume), MH_FIELD(Options, title),
                                        MH_FIELD(Options, seen), MH_FIELD(Options, when)}};
    return t;
}
// a and c are marked as stored; b is listed with the plain macro. GetData therefore leaves b out,
// while SetData can still find it by name and fill it.
const FieldTable<Marked>& Layout(Tag<Marked>) {
    static const FieldTable<Marked> t{
        "Marked", {MH_STORED_FIELD(Marked, a, {"kept"}), MH_FIELD(Marked, b), MH_STORED_FIELD(Marked, c)}};
    return t;
}
const FieldTable<Unmarked>& Layout(Tag<Unmarked>) {
    static const FieldTable<Unmarked> t{"Unmarked", {MH_FIELD(Unmarked, a)}};
    return t;
}
}  // namespace DataManagement

namespace {

class LineSaveTest : public testing_support::TestWorld {
  protected:
    // Reads the file without decoding it, so tests can check or reuse single encoded lines. If the
    // file can't be opened the result is an empty list, which the size checks then catch.
    static std::vector<std::string> Lines() {
        std::ifstream in(Options::FilePath());
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    eng::LogCapture log;
};

TEST_F(LineSaveTest, SaveWritesOneDecodableLinePerFieldAndLogsThem) {
    Options o;
    ASSERT_TRUE(o.Save());
    auto lines = Lines();
    // Has to stop the test on failure, because lines[0], lines[1] and lines[3] are indexed below.
    ASSERT_EQ(lines.size(), 4u);
    auto first = FieldData::FromString(lines[0]);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(*first.value, (FieldData{"volume", "int32", 7}));
    EXPECT_TRUE(log.Contains("line n0: " + lines[0] + "; field volume with value 7"));
    EXPECT_TRUE(log.Contains("line n1: " + lines[1] + "; field title with value \"meadow\""));
    EXPECT_EQ(log.Count(lines[3]), 2u) << "logged when built and when read back";
    EXPECT_EQ(Options::FilePath(), eng::DataFolder::Path() + "//lodra_data.txt");
}

TEST_F(LineSaveTest, LoadPutsTheLinesBackByName) {
    Options saved;
    saved.volume = 3;
    saved.seen = {9};
    saved.when = eng::DateTime{5};
    saved.Save();
    Options o;
    // Clearing first removes the default title, so "meadow" further down can only have come out of
    // the file.
    o.Clear();
    ASSERT_TRUE(o.Load());
    EXPECT_EQ(o.volume, 3);
    EXPECT_EQ(o.title, "meadow");
    EXPECT_EQ(o.seen, std::vector<int32_t>{9});
    EXPECT_EQ(o.when.ticks, 5);
    EXPECT_FALSE(log.Contains("Wrong save type", true));
}

TEST_F(LineSaveTest, LoadWithoutAFileWritesEmptyValues) {
    Options o;
    // A missing file still counts as a successful load: the fields go from 7 and "meadow" to 0 and
    // "", and a four-line file is written on the way.
    ASSERT_TRUE(o.Load());
    EXPECT_TRUE(log.Contains("Wrong save type. File cleaned esaved", true));
    EXPECT_EQ(o.volume, 0);
    EXPECT_EQ(o.title, "");
    EXPECT_TRUE(o.seen.empty());
    EXPECT_EQ(o.when.ticks, 0);
    EXPECT_EQ(Lines().size(), 4u);
    Options again;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.volume, 0) << "the written file holds the empty values";
}

TEST_F(LineSaveTest, BadLineStopsTheLoadAfterTheLinesBeforeIt) {
    Options saved;
    saved.volume = 11;
    saved.title = "x";
    saved.Save();
    auto lines = Lines();
    struct Case {
        const char* what;
        std::string line;
        // Tells whether the failure is logged as a BinaryDeserialize error. Only the first case
        // expects that: its Base64 is well formed but the bytes inside are not, whereas the other
        // two fail without that message.
        bool codecLine;
    } cases[] = {
        {"undecodable bytes", Base64Encode("\x92"), true},  // entry without a name
        {"malformed Base64", "**", false},
        {"wrong value type", FieldData{"title", "string", 5}.ToString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load opens it. The good line for seen follows the bad one, to show
        // whether reading went on.
        std::ofstream(Options::FilePath()) << lines[0] << "\n" << c.line << "\n" << lines[2] << "\n";
        log.Clear();
        Options o;
        // Without this, seen would still hold its default {1, 2} and the emptiness check below
        // would fail for the wrong reason.
        o.Clear();
        EXPECT_FALSE(o.Load());
        EXPECT_EQ(o.volume, 11);
        EXPECT_TRUE(o.seen.empty()) << "lines after the bad one are not applied";
        EXPECT_EQ(log.Contains("BinaryDeserialize failed: ", true), c.codecLine);
    }
    // A line of a field the object does not have is skipped.
    std::ofstream(Options::FilePath()) << FieldData{"gone", "int32", 1}.ToString() << "\n"
                                       << lines[0] << "\n";
    // The unknown field comes first in the file, so a volume of 11 shows that loading went on past
    // it instead of stopping.
    Options o;
    o.Clear();
    EXPECT_TRUE(o.Load());
    EXPECT_EQ(o.volume, 11);
}

TEST_F(LineSaveTest, DeleteEmptiesTheObjectAndRemovesTheFile) {
    Options o;
    o.Save();
    o.Delete();
    EXPECT_EQ(o.volume, 0);
    EXPECT_FALSE(std::filesystem::exists(Options::FilePath()));
}

TEST_F(LineSaveTest, StoredDataBehaviorHandsOutOnlyMarkedFields) {
    auto& obj = eng::World::Get().CreateObject("holder");
    Marked& m = obj.AddComponent<Marked>();
    m.a = 4;
    m.c = 8;
    FieldDataRepository data = m.GetData();
    EXPECT_EQ(data.objectType, "Marked");
    ASSERT_TRUE(data.fields);
    ASSERT_EQ(data.fields->size(), 2u);
    EXPECT_EQ((*data.fields)[0], (FieldData{"a", "int32", 4}));
    EXPECT_EQ((*data.fields)[1].name, "c");

    Marked& other = obj.AddComponent<Marked>();
    data.fields->push_back({"b", "string", "set too"});  // any listed field is accepted back
    data.fields->push_back({"unknown", "int32", 1});
    EXPECT_TRUE(other.SetData(data));
    EXPECT_EQ(other.a, 4);
    EXPECT_EQ(other.b, "set too");
    EXPECT_EQ(other.c, 8);
    // The name and declared type match the field, but the value is text, so SetData reports
    // failure.
    EXPECT_FALSE(other.SetData(FieldDataRepository({{"a", "int32", "four"}}, "Marked")));

    Unmarked& u = obj.AddComponent<Unmarked>();
    FieldDataRepository none = u.GetData();
    // The pointer is checked before it is followed: a component with no stored fields still hands
    // out a list, one of size 0.
    ASSERT_TRUE(none.fields) << "an empty entries array, not a missing one";
    EXPECT_TRUE(none.fields->empty());
}

}  // namespace
