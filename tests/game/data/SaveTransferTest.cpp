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

// A text of the current form holding `repo` as it is (the export writes the whole record).
std::string TextOf(const FieldDataRepository& repo) {
    return Store::kTransferPrefix + Base64Encode(Sealed(repo));
}

FieldDataRepository Without(FieldDataRepository repo, const std::string& name) {
    std::erase_if(*repo.fields, [&](const FieldData& e) { return e.name == name; });
    return repo;
}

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

// Every single changed character of a good text is refused: the prefix, any Base64 character
// (to each other character of the alphabet at one place in four, to its neighbour elsewhere),
// the padding. None is taken as another record.
TEST_F(SaveTransferTest, NoSingleChangedCharacterIsTaken) {
    Record() = Filled();
    const std::string good = Store::ExportText();
    const std::string before = ReadRaw(PathOf());
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=:";
    size_t tried = 0, taken = 0;
    for (size_t at = 0; at < good.size(); ++at) {
        std::string others;
        if (at % 4 == 0)
            others = alphabet;
        else
            others = std::string(1, alphabet[(alphabet.find(good[at]) + 1) % alphabet.size()]);
        for (char c : others) {
            if (c == good[at]) continue;
            std::string changed = good;
            changed[at] = c;
            ++tried;
            if (Store::ImportText(changed)) {
                ++taken;
                ADD_FAILURE() << "taken with character " << at << " changed to " << c;
            }
        }
    }
    std::printf("%zu single-character changes of a %zu-character text: %zu taken\n", tried, good.size(), taken);
    EXPECT_EQ(taken, 0u);
    EXPECT_EQ(ReadRaw(PathOf()), before);
}

// What a mail program or a paste does to a text: wrapped at 76 columns with CR LF, indented.
TEST_F(SaveTransferTest, WrappedOrIndentedTextIsTakenWhole) {
    Record() = Filled();
    const std::string text = Store::ExportText();
    const FieldDataRepository copied = Fields(Record());
    std::string wrapped;
    for (size_t at = 0; at < text.size(); at += 76) wrapped += "  " + text.substr(at, 76) + "\r\n";
    Record().gold = 3;
    std::string error;
    ASSERT_TRUE(Store::ImportText(wrapped, &error)) << error;
    EXPECT_EQ(Fields(Record()), copied);
}

// A current text holds every field; an older one (the store's plain Base64, which builds before
// the checksum exported) is still taken and said to be older, and what it lacks keeps the
// current record's value instead of a default.
TEST_F(SaveTransferTest, ACurrentTextHoldsEveryFieldAnOlderOneIsTakenAndSaidSo) {
    Record() = Filled();
    const FieldDataRepository full = Fields(Record());
    std::string error, note;
    EXPECT_FALSE(Store::ImportText(TextOf(Without(full, "bagLevel")), &error));
    EXPECT_NE(error.find("lacks the fields bagLevel"), std::string::npos) << error;

    const std::string older = SaveFileStore::SerializeToString(RecordOf({Entry("gold", 12.5)}));
    ASSERT_TRUE(Store::ImportText(older, &error, &note)) << error;
    EXPECT_EQ(Record().gold, 12.5);
    EXPECT_EQ(Record().bagLevel, Filled().bagLevel) << "kept from the current record";
    EXPECT_EQ(Record().levelNumber, Filled().levelNumber);
    EXPECT_NE(note.find("older save text"), std::string::npos) << note;
    EXPECT_NE(note.find("bagLevel"), std::string::npos) << note;
    EXPECT_TRUE(log.Contains("The save text is an older save text"));

    note = "unchanged";
    ASSERT_TRUE(Store::ImportText(TextOf(full), &error, &note)) << error;
    EXPECT_EQ(note, "") << "a current text needs no word";
}

// Refusals name what is wrong.
TEST_F(SaveTransferTest, RefusalsNameWhatIsWrong) {
    Record() = Filled();
    const std::string good = Store::ExportText();
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2 / 4 * 4), "damaged or cut short: its checksum does not match"},
        {"cut at an odd place", good.substr(0, good.size() - 3), "damaged or cut short: it is not whole Base64"},
        {"another version", "MHSAVE3:" + good.substr(8), "a save of another version (MHSAVE3:)"},
        {"an older text cut short", SaveFileStore::SerializeToString(Fields(Filled())).substr(0, 400),
         "no record of this game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Store::ImportText(c.text, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
