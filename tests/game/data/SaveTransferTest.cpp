// The save transfer's text against the real store: a copied record comes back equal, the record it
// replaces becomes the backup, and a damaged or foreign text is refused with nothing changed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "data/Base64.h"
#include "engine/core/Log.h"
#include "tests/support/StoredFiles.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace stored_files;

class SaveTransferTest : public testing_support::TestWorld {
  protected:
    eng::LogCapture log;
};

TEST_F(SaveTransferTest, ACopiedRecordComesBackEqualAndTheReplacedOneIsTheBackup) {
    Record() = Filled();
    const std::string text = Store::ExportText();
    const FieldDataRepository copied = Fields(Record());

    Record().levelNumber = 2;  // played on after the copy, never saved
    Record().gold = 17;
    const FieldDataRepository replaced = Fields(Record());

    std::string error;
    ASSERT_TRUE(Store::ImportText("\n  " + text + " \r\n", &error)) << error;  // as a paste brings it
    EXPECT_EQ(Fields(Record()), copied) << "the record in memory";
    EXPECT_EQ(Fields(Stored()), copied) << "the record's file";
    EXPECT_EQ(Fields(Stored(1)), replaced) << "the replaced record, with its unsaved progress, as backup 1";

    Store::Forget();  // the next start reads the imported file cleanly
    EXPECT_EQ(Fields(Record()), copied);
}

TEST_F(SaveTransferTest, ADamagedOrForeignTextIsRefusedWithNothingChanged) {
    Record() = Filled();
    ASSERT_TRUE(Store::Save());
    const std::string fileBefore = ReadRaw(PathOf());
    const FieldDataRepository before = Fields(Record());
    const std::string good = Store::ExportText();
    std::string truncated = good.substr(0, good.size() / 2);
    truncated.resize(truncated.size() / 4 * 4);  // still well-formed Base64
    FieldDataRepository otherType = before;
    otherType.objectType = "DataManagement.SomethingElse";

    struct Case {
        const char* what;
        std::string text;
        std::string reason;  // part of the refusal
    } cases[] = {
        {"empty clipboard", "", "empty"},
        {"only white space", " \n\t ", "empty"},
        {"not Base64", "this is not a save!", "malformed Base64"},
        {"Base64 of other bytes", Base64Encode("hello, honey"), "not a FieldDataRepository"},
        {"cut in half", truncated, ""},
        {"another record type", SaveFileStore::SerializeToString(otherType), "not a DataManagement.PlayerDataManager"},
        {"NaN gold", SaveFileStore::SerializeToString(With(before, "gold", std::nan(""))),
         "field gold: nan is not a finite number"},
        {"island -5", SaveFileStore::SerializeToString(With(before, "levelNumber", -5)), "field levelNumber"},
        {"no entries", SaveFileStore::SerializeToString(RecordOf({})), "no entries"},
        {"longer than any save", std::string(Store::kMaxTransferChars + 4, 'A'), "longer than any save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Store::ImportText(c.text, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(Fields(Record()), before) << "the record in memory is untouched";
        EXPECT_EQ(ReadRaw(PathOf()), fileBefore) << "the record's file is untouched";
        EXPECT_FALSE(std::filesystem::exists(PathOf(1))) << "no backup was rolled";
    }
}

}  // namespace
