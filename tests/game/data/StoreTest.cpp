// The record store: the stored entries, matching by name, the file with its backups, and what a
// damaged file turns into (the crafted damaged records are in DamagedRecordTest.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/support/StoredFiles.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace stored_files;

// The tests put bytes straight into the store's files, drop the record held in memory with
// Store::Forget(), and let the next Store::Data() read the files as a new start would. The
// captured log then tells a quiet load from a recovery or a reset, which the record alone does not
// always show.
class StoreTest : public testing_support::TestWorld {
  protected:
    static std::string MainPath() { return PathOf(); }
    // Backups count from 1, the newest, up to SaveFileStore::kBackups; PathOf without a number is
    // the main file.
    static std::string BackupPath(int n = 1) { return PathOf(n); }
    eng::LogCapture log;
};

// A stored entry finds its field by name alone, so renaming a field orphans the value in existing
// saves: the old entry is ignored and the field under its new name starts at its default. A new
// field has to be added to this list at the place of its declaration, since the comparison covers
// order as well as names.
TEST_F(StoreTest, EntriesAreOnePerFieldInDeclarationOrder) {
    const std::vector<std::string> expected = {"abVersion",
                                               "appVersion",
                                               "debugMode",
                                               "playerName",
                                               "isFirstLaunch",
                                               "playTimeStart",
                                               "lastExitTime",
                                               "levelTimeSpent",
                                               "totalPlayTime",
                                               "playerPositionX",
                                               "playerPositionY",
                                               "playerPositionZ",
                                               "randomLevelIndex",
                                               "levelNumber",
                                               "totalDifficulty",
                                               "isBonusLevel",
                                               "gold",
                                               "weaponLevel",
                                               "beePowerLevel",
                                               "hireBeePoints",
                                               "hiredBeesCount",
                                               "bagLevel",
                                               "offlineIncomeMultiplier",
                                               "currencies",
                                               "bees",
                                               "tamedIDs",
                                               "mergeIDs",
                                               "chestIDs",
                                               "respawns",
                                               "hasTeleportArtifact",
                                               "boosters",
                                               "totalGoldEarned"};
    // A default record still has to yield an entry for each listed field, so a field at its
    // default value is not left out of the save.
    FieldDataRepository repo = Fields(PlayerDataManager{});
    EXPECT_EQ(repo.objectType, "DataManagement.PlayerDataManager");
    // This has to stop the test on failure, because the loop below dereferences the entries.
    ASSERT_TRUE(repo.fields);
    std::vector<std::string> names;
    for (auto& e : *repo.fields) names.push_back(e.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Store::StoreFileName(), kFileName);
    EXPECT_FALSE(Store::IsTestBuild);
}

// Reading with no file present is no damage: it makes a default record without a log line. Only a
// save creates the file, unlike the start from a damaged file, where Store::Data() itself writes a
// replacement.
TEST_F(StoreTest, FirstStartGivesDefaultsAndWritesNothing) {
    PlayerDataManager& rec = Store::Data();
    EXPECT_EQ(rec.playerName, "Name");
    EXPECT_FLOAT_EQ(rec.offlineIncomeMultiplier, 1.0f);
    EXPECT_FALSE(Store::Exists());
    EXPECT_TRUE(log.lines().empty());
    // Record() and Store::Data() give the same object, so a change made through one is seen and
    // saved through the other.
    EXPECT_EQ(&Record(), &rec);
}

TEST_F(StoreTest, SaveAndReadBackEveryField) {
    Store::Data() = Filled();
    ASSERT_TRUE(Store::Save());
    // Without this, Store::Data() would hand back the record still in memory and the comparison
    // would pass without the file being read.
    Store::Forget();  // as a new run of the program
    const PlayerDataManager& back = Store::Data();
    EXPECT_EQ(Fields(back), Fields(Filled()));
    // Spot checks that do not go through the same tables.
    EXPECT_EQ(back.playerName, "Hana 花");
    // This value needs more than 32 bits (an int32 ends at 2,147,483,647), so a narrowing anywhere
    // on the way to the file and back would show here.
    EXPECT_EQ(back.hireBeePoints, 5'000'000'000'000LL);
    // A float ends near 3.4e38, so 1e300 survives only if gold stays a double all the way.
    EXPECT_EQ(back.gold, 1e300);
    EXPECT_EQ(back.lastExitTime.ticks, 5);
    ASSERT_EQ(back.bees.size(), 2u);
    EXPECT_EQ(back.bees[1].beeType, BeeRarity::Epic);
    ASSERT_EQ(back.boosters.size(), 1u);
    EXPECT_EQ(back.boosters[0].estimatedTime.ticks, 42);
    EXPECT_FLOAT_EQ(back.playerPositionZ, 1e-3f);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreTest, OldFileWithoutANewFieldAndWithARemovedOneLoads) {
    // The unknown entry stands between two known ones, so levelNumber reading 3 shows that the
    // reader skips it and goes on, where a bad value in a known field would make it stop.
    WriteRaw(MainPath(), Encoded(RecordOf({Entry("gold", 12.0), Entry("removedLongAgo", std::string("x")),
                                           Entry("levelNumber", int32_t{3})})));
    const PlayerDataManager& rec = Store::Data();
    EXPECT_EQ(rec.gold, 12.0);
    EXPECT_EQ(rec.levelNumber, 3);
    EXPECT_FLOAT_EQ(rec.offlineIncomeMultiplier, 1.0f) << "a field the file lacks keeps its default";
    EXPECT_FALSE(log.Contains("", true)) << "no error";
    // Missing fields are listed in declaration order; gold and levelNumber are in the file, so the
    // list opens with the first two fields. Only this opening is compared.
    EXPECT_TRUE(log.Contains(kFileName + " has no entry for abVersion, appVersion,"));
    EXPECT_TRUE(log.Contains(kFileName + " has entries for no field: removedLongAgo (ignored)"));
}

// The stored type must match exactly, with no conversion: the integer 12 is refused for a double,
// and an int64 descriptor for an int32 field even though 3 would fit. Values are checked for range
// too: 2^40 is beyond int32, 1e300 beyond float, and NaN or a negative level or amount is refused
// although its type is right.
TEST_F(StoreTest, ValueOfTheWrongTypeStopsAtThatEntry) {
    struct Case {
        const char* what;
        FieldData bad;
    } cases[] = {
        {"text for a number", Entry("gold", std::string("12"))},
        {"integer for a double", {"gold", "double", Json(12)}},
        {"descriptor of another type", Entry("levelNumber", int64_t{3})},
        {"int32 out of range", {"levelNumber", "int32", Json(int64_t{1} << 40)}},
        {"float too large", {"playerPositionX", "float", Json(1e300)}},
        {"number for a bool", {"debugMode", "bool", Json(1)}},
        {"plain integer for a date", {"lastExitTime", "DateTime", Json(5)}},
        {"list of numbers for currencies", {"currencies", "List<Currency>", Json::array({1, 2})}},
        {"currency missing its amount",
         {"currencies", "List<Currency>", Json::array({{{"currencyLevel", 1}}})}},
        {"unknown booster type",
         {"boosters", "List<BoosterData>",
          Json::array({Codec<BoosterData>::Write({BoosterType::Speed, 1, {}})})}},
        {"nil for a list", {"tamedIDs", "List<int32>", Json(nullptr)}},
        {"NaN for gold", Entry("gold", std::nan(""))},
        {"bag level below 0", Entry("bagLevel", int32_t{-5})},
        {"currency of an amount below 0", Entry("currencies", std::vector<Currency>{{2, 1}, {1, -3}})},
    };
    // The codec writes a valid booster first, and its type is then overwritten in the JSON with a
    // number that is no booster type. The index 9 points at the "unknown booster type" case, so a
    // case inserted above that one shifts it.
    cases[9].bad.value[0]["boosterType"] = 9;
    for (const Case& c : cases) {
        // A fresh record for each case keeps values applied by an earlier case from counting here.
        PlayerDataManager r;
        std::string error;
        // The bad entry sits between two good ones. With "bag level below 0" the entries are
        // weaponLevel 5, bagLevel -5, bagLevel 4: bagLevel ends at 0, so neither the refused value
        // nor the good one after it was stored.
        EXPECT_FALSE(Store::SetFieldsData(
            r, RecordOf({Entry("weaponLevel", int32_t{5}), c.bad, Entry("bagLevel", int32_t{4})}), &error))
            << c.what;
        EXPECT_NE(error.find(c.bad.name), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(r.weaponLevel, 5) << "entries before the bad one stay applied";
        EXPECT_EQ(r.bagLevel, 0) << "entries after it are not applied";
    }
    PlayerDataManager r;
    EXPECT_FALSE(Store::SetFieldsData(r, FieldDataRepository{})) << "no entries array";
}

// A file that cannot be used, and no backup: the record keeps what could be applied, the rest
// is defaults, and a valid file replaces the bad one.
TEST_F(StoreTest, BadFileWithoutBackupEndsAsAFreshValidFile) {
    std::string valid = Encoded(Fields(Filled()));
    std::string random(512, '\0');
    for (char& ch : random) ch = static_cast<char>(eng::Random::NextU64());
    // Each byte opens one more array inside the last, so a reader that recursed without a limit
    // would exhaust the stack. The case expects an ordinary logged failure instead.
    std::string deep(100000, '\x91');  // arrays nested a hundred thousand deep
    struct Case {
        const char* what;
        std::string bytes;
        // True where the bytes cannot be parsed at all. The other cases parse as some value, and
        // the store refuses that value afterwards for its type, its entries or its checksum.
        bool codecLine;  // "BinaryDeserialize failed: " expected
    } cases[] = {
        {"zero bytes", "", true},
        {"truncated", valid.substr(0, valid.size() / 2), true},
        {"nil", std::string(1, '\xc0'), false},
        {"a bare number", std::string(1, '\x07'), false},
        {"another stored type", Encoded(FieldData{"gold", "double", 1.0}), false},
        {"deep nesting", deep, true},
        {"wrong value type", Encoded(RecordOf({Entry("gold", std::string("rich"))})), false},
        {"no entries", Encoded(RecordOf({})), false},
        {"checksum mismatch", Sealed(Fields(Filled())).replace(40, 1, "?"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left a valid default record both in memory and on disk. Both have to
        // go before the bad bytes are written, and the log is cleared last so that it holds only
        // what this load says.
        Store::Forget();
        SaveFileStore::Delete(kFileName);
        WriteRaw(MainPath(), c.bytes);
        log.Clear();
        const PlayerDataManager& rec = Store::Data();
        // No case has a usable entry ahead of its fault, so all end at plain defaults. The
        // checksum case matters most here: its entries are nearly intact, yet none of them is
        // applied.
        EXPECT_EQ(Fields(rec), Fields(PlayerDataManager{}));
        EXPECT_TRUE(log.Contains(kResetLine, true));
        // Comparing the two flags checks both directions: the codec's line must appear for
        // unparsable bytes and must be absent for the rest.
        EXPECT_EQ(log.Contains("BinaryDeserialize failed: ", true), c.codecLine);
        // The test never calls Store::Save(), so the load itself must have written this file; the
        // bad file it replaces is not kept as a backup.
        EXPECT_EQ(Fields(Stored()), Fields(PlayerDataManager{}));
        EXPECT_FALSE(std::filesystem::exists(BackupPath()));
    }
    // Random bytes may or may not parse as something; either way the same end.
    Store::Forget();
    WriteRaw(MainPath(), random);
    EXPECT_EQ(Fields(Store::Data()), Fields(PlayerDataManager{}));
    EXPECT_EQ(Fields(Stored()), Fields(PlayerDataManager{}));
}

TEST_F(StoreTest, ResetKeepsTheEntriesAppliedBeforeTheBadOne) {
    // Entries apply in file order: levelNumber 7 goes in, the text for gold stops the reading, and
    // weaponLevel 3 is never reached.
    WriteRaw(MainPath(),
             Encoded(RecordOf({Entry("levelNumber", int32_t{7}), Entry("gold", std::string("rich")),
                               Entry("weaponLevel", int32_t{3})})));
    const PlayerDataManager& rec = Store::Data();
    EXPECT_TRUE(log.Contains(kResetLine, true));
    EXPECT_EQ(rec.levelNumber, 7);
    EXPECT_EQ(rec.weaponLevel, 0);
    // The partly filled record is written back at once, so the kept level does not depend on a
    // later save.
    EXPECT_EQ(Stored().levelNumber, 7);
}

// The backups: the save before the last (a file damaged late in a run loses only the last save),
// then the records of earlier runs that started cleanly (a first start included).
TEST_F(StoreTest, BackupsKeepTheSaveBeforeTheLastAndEarlierRuns) {
    // One run of the program: the record is dropped, read again from the last file, changed and
    // saved. ASSERT_TRUE returns from the lambda alone, so the test goes on after a failure here.
    auto saveInNewRun = [](double gold) {
        Store::Forget();
        Store::Data().gold = gold;
        ASSERT_TRUE(Store::Save());
    };
    // The list starts with the main file, followed by backups 1 to kBackups, with -1 for a file
    // that does not exist.
    auto golds = [] {
        std::vector<double> g;
        for (int n = 0; n <= SaveFileStore::kBackups; ++n)
            g.push_back(std::filesystem::exists(PathOf(n)) ? Stored(n).gold : -1);
        return g;
    };
    saveInNewRun(1);  // a first start: nothing to keep yet
    EXPECT_EQ(golds(), (std::vector<double>{1, -1, -1, -1}));
    Store::Data().gold = 2;
    Store::Save();
    EXPECT_EQ(golds(), (std::vector<double>{2, 1, -1, -1})) << "the first run's saves are kept too";
    // The first save of a run shifts the whole chain: backup 1 (gold 1) moves to 2, the main file
    // (gold 2) becomes backup 1, and 3 is written.
    saveInNewRun(3);
    EXPECT_EQ(golds(), (std::vector<double>{3, 2, 1, -1})) << "a new run moves the backups down";
    // Saving 4 puts 3 into backup 1 over the 2, and saving 5 puts 4 there over the 3. Backup 2
    // keeps its 1, so many saves in one run cannot push out the record of an earlier run.
    Store::Data().gold = 4;
    Store::Save();
    Store::Data().gold = 5;
    Store::Save();
    EXPECT_EQ(golds(), (std::vector<double>{5, 4, 1, -1})) << "later saves replace backup 1 alone";
    // Two more runs shift everything twice: 6, 5, 4, 1 and then 7, 6, 5, 4, where the 1 falls off
    // the end.
    saveInNewRun(6);
    saveInNewRun(7);
    EXPECT_EQ(golds(), (std::vector<double>{7, 6, 5, 4})) << "the oldest drops out";
    EXPECT_EQ(Temporaries(eng::DataFolder::Path()), std::vector<std::string>{});
}

// The write checks with the reader's own table: a record holding a value the reader would refuse
// is not written (the next start would call it damaged and go back to a backup); the last good
// file stays and the player is told.
TEST_F(StoreTest, ARecordTheReaderWouldRefuseIsNotWritten) {
    Store::Data().gold = 5;
    ASSERT_TRUE(Store::Save());
    // Assigning to the record checks nothing; the value is caught only when Store::Save() is
    // called.
    Store::Data().levelNumber = -5;
    EXPECT_FALSE(Store::Save());
    EXPECT_EQ(Stored().gold, 5) << "the last good file";
    EXPECT_TRUE(log.Contains("Progress can't be saved: the record holds a value it could not read back", true));
    EXPECT_TRUE(log.Contains("levelNumber", true));
    // The refusal does not stick: once the value is back in range, the next save goes through.
    Store::Data().levelNumber = 3;
    EXPECT_TRUE(Store::Save());
    EXPECT_EQ(Stored().levelNumber, 3);
}

// A save cut off half-way (or a file damaged later) loses at most the last save.
TEST_F(StoreTest, DamagedFileIsRecoveredFromTheBackup) {
    struct Case {
        const char* what;
        // Tells a missing file from one of zero bytes, as both cases have empty mainBytes.
        bool mainPresent;
        std::string mainBytes;
    } cases[] = {
        {"half-written file", true, Encoded(Fields(Filled())).substr(0, 40)},
        {"zero bytes", true, ""},
        {"wrong value type", true, Encoded(RecordOf({Entry("gold", true)}))},
        {"file missing", false, ""},
        {"checksum mismatch", true, Sealed(Fields(Filled())).replace(100, 1, "!")},
    };
    PlayerDataManager good = Filled();
    // Level 41 is the mark the loop looks for to see that the record came from the backup.
    good.levelNumber = 41;
    const std::string goodBytes = Sealed(Fields(good));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store::Forget();
        SaveFileStore::Delete(kFileName);
        if (c.mainPresent) WriteRaw(MainPath(), c.mainBytes);
        // The backup is written by hand, so no save has a chance to roll the files before the load
        // under test.
        WriteRaw(BackupPath(), goodBytes);
        log.Clear();
        EXPECT_EQ(Store::Data().levelNumber, 41);
        EXPECT_TRUE(log.Contains("Recovered " + kFileName + " from its backup", true));
        EXPECT_FALSE(log.Contains(kResetLine));
        EXPECT_EQ(Stored().levelNumber, 41) << "a valid file is written back";
        // Recovery writes the main file anew. If that write rolled backups as a normal save does,
        // the damaged file would land in backup 1 and displace the record just recovered.
        EXPECT_EQ(ReadRaw(BackupPath()), goodBytes) << "the good backup is not replaced by the bad file";
        EXPECT_FALSE(std::filesystem::exists(BackupPath(2))) << "a recovered start rolls no backup";
    }
}

TEST_F(StoreTest, FileAndEveryBackupBadEndsAsTheReset) {
    // Backup 2 is missing on purpose: the log line about backup 3 shows that the search goes past
    // a gap instead of ending at the first absent file.
    WriteRaw(MainPath(), "\x92\x01");
    WriteRaw(BackupPath(1), "");
    WriteRaw(BackupPath(3), Sealed(Fields(Filled())).substr(0, 60));
    EXPECT_EQ(Fields(Store::Data()), Fields(PlayerDataManager{}));
    EXPECT_TRUE(log.Contains(kResetLine, true));
    EXPECT_TRUE(log.Contains(SaveFileStore::BackupName(kFileName, 3) + " cannot be used either", true));
    EXPECT_EQ(Fields(Stored()), Fields(PlayerDataManager{}));
    EXPECT_EQ(ReadRaw(BackupPath(1)), "") << "the backups stay for a person to look at";
}

TEST_F(StoreTest, BytesAfterTheStoredValueAreIgnored) {
    // The explicit length of 13 is the four raw bytes plus the nine characters of the text after
    // them. Reading ends where the first value ends, without even a warning.
    WriteRaw(MainPath(), Encoded(Fields(Filled())) + std::string("\xde\xad\xbe\xef trailing", 13));
    EXPECT_EQ(Fields(Store::Data()), Fields(Filled()));
    EXPECT_TRUE(log.lines().empty());
}

// The first save is far longer than the second, with 1000 IDs and a 250-character name. Comparing
// all fields after a fresh read shows that nothing of the long record survives Store::Clear() and
// the shorter write.
TEST_F(StoreTest, ShortSaveAfterALongOneReadsBackShort) {
    PlayerDataManager& rec = Store::Data();
    rec = Filled();
    rec.tamedIDs.assign(1000, 5);
    rec.playerName = std::string(250, 'n');
    Store::Save();
    Store::Clear();
    Store::Data().gold = 3;
    Store::Save();
    Store::Forget();
    PlayerDataManager expected;
    expected.gold = 3;
    EXPECT_EQ(Fields(Store::Data()), Fields(expected));
}

// Code may hold the reference from Store::Data() across both calls, since each changes the record
// in place. Store::Load() drops unsaved changes (the 9 goes back to 5), and Store::Clear() resets
// memory only until a save follows.
TEST_F(StoreTest, ClearAndLoadKeepTheInstanceAndLeaveTheFileAlone) {
    PlayerDataManager& rec = Store::Data();
    rec.gold = 5;
    Store::Save();
    const std::string before = ReadRaw(MainPath());
    rec.gold = 9;
    Store::Load();
    EXPECT_EQ(rec.gold, 5) << "Load reads the file into the same instance";
    Store::Clear();
    EXPECT_EQ(&Store::Data(), &rec);
    EXPECT_EQ(rec.gold, 0);
    EXPECT_EQ(ReadRaw(MainPath()), before);
    Store::Save();
    EXPECT_EQ(Stored().gold, 0) << "the next save overwrites the stored progress";
}

TEST_F(StoreTest, DeleteRemovesFileAndBackups) {
    for (int n = 1; n <= SaveFileStore::kBackups; ++n) WriteRaw(BackupPath(n), Sealed(Fields(Filled())));
    Store::Data().gold = 5;
    Store::Save();
    Store::Delete();
    EXPECT_FALSE(Store::Exists());
    for (int n = 1; n <= SaveFileStore::kBackups; ++n) EXPECT_FALSE(std::filesystem::exists(BackupPath(n)));
    EXPECT_EQ(Store::Data().gold, 0);
    // The first check saw the record in memory, which Store::Delete() resets as well. After Forget
    // the store looks at the disk again, where any backup left behind would be recovered, just as
    // when only the main file is missing.
    Store::Forget();
    EXPECT_EQ(Store::Data().gold, 0) << "nothing left to recover from";
}

TEST_F(StoreTest, CodecReadsMissingAndEmptyFiles) {
    // A missing file is no error and gives a new, empty object. A file of zero bytes below gives
    // the same result but logs one line, so only the log tells the two apart.
    auto missing = SaveFileStore::BinaryDeserialize<FieldDataRepository>("nothing-here");
    EXPECT_TRUE(missing.ok() && missing.value && !missing.value->fields);
    EXPECT_TRUE(log.lines().empty());

    WriteRaw(SaveFileStore::GetFullPath("empty"), "");
    auto empty = SaveFileStore::BinaryDeserialize<FieldDataRepository>("empty");
    EXPECT_TRUE(empty.ok() && empty.value && !empty.value->fields);
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(log.lines()[0].text.rfind("BinaryDeserialize failed: ", 0), 0u) << log.lines()[0].text;

    WriteRaw(SaveFileStore::GetFullPath("nil"), "\xc0");
    EXPECT_FALSE(SaveFileStore::BinaryDeserialize<FieldData>("nil").value) << "a stored nil reads as none";
    EXPECT_TRUE(SaveFileStore::LoadPreferences<FieldData>("nil").value)
        << "...which Load turns into a new one";

    // A folder at the path makes reading fail even for root, whom missing permissions would not
    // stop.
    std::filesystem::create_directory(SaveFileStore::GetFullPath("folder"));
    EXPECT_FALSE(SaveFileStore::BinaryDeserialize<FieldData>("folder").ok())
        << "an unreadable file is an error";
}

// The exact string is fixed here, though POSIX opens the same file with one slash or two. A name
// given alone keeps the extension it has; a second argument is added after a dot.
TEST_F(StoreTest, PathsJoinTheDataFolderWithTwoSlashes) {
    EXPECT_EQ(SaveFileStore::GetFullPath("a.gd"), eng::DataFolder::Path() + "//a.gd");
    EXPECT_EQ(SaveFileStore::GetFullPath("lodra_data", "txt"), eng::DataFolder::Path() + "//lodra_data.txt");
}

TEST_F(StoreTest, TextFormRoundTripsAndLogsTheType) {
    FieldDataRepository repo = Fields(Filled());
    std::string text = repo.ToString();
    EXPECT_TRUE(log.Contains("Type DataManagement.PlayerDataManager"));
    auto back = FieldDataRepository::FromString(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back.value, repo);

    FieldData entry = Entry("bees", Filled().bees);
    // The generic text functions work for a single entry too, here one whose value is a list of
    // structures.
    auto entryBack =
        SaveFileStore::BinaryDeserializeBase64<FieldData>(SaveFileStore::SerializeToString(entry));
    ASSERT_TRUE(entryBack.ok() && entryBack.value);
    EXPECT_EQ(*entryBack.value, entry);

    EXPECT_FALSE(FieldData::FromString("not base64!").ok()) << "malformed Base64 reaches the caller";
    // The repository's text is well-formed Base64, so this refusal comes from the shape of the
    // decoded value.
    EXPECT_FALSE(FieldData::FromString(repo.ToString()).ok()) << "a repository is not an entry";
}

// The cases cover two, one and no padding characters. The last one also reaches both symbols and a
// leading zero byte: 00 FF FE splits into the six-bit groups 0, 15, 63, 62, which are A, P, / and
// +.
TEST(Base64, KnownVectorsAndRoundTrips) {
    struct Case {
        std::string bytes, text;
    } cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        // The preset text shows that decoding an empty string really clears the output and does
        // not just leave it alone.
        std::string back = "untouched";
        ASSERT_TRUE(Base64Decode(c.text, back)) << c.text;
        EXPECT_EQ(back, c.bytes);
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // A step of 37 leaves remainder 1 when divided by 3, so the lengths 0, 37, 74, 111 and so on
    // take turns at no, two and one padding characters.
    for (size_t n = 0; n <= all.size(); n += 37) {
        std::string back;
        ASSERT_TRUE(Base64Decode(Base64Encode(all.substr(0, n)), back));
        EXPECT_EQ(back, all.substr(0, n));
    }
}

// Refused are lengths that are no multiple of 4, too much padding, letters after padding, and
// foreign characters. White space counts as foreign, so a wrapped text has to lose its line breaks
// before it is decoded.
TEST(Base64, MalformedTextIsRefused) {
    for (const char* bad :
         {"Zg=", "Zg=a", "Z===", "====", "Zm9v YmFy", "Zm9vYmF\n", "Zm9v!mFy", "Zm=v", "Z"}) {
        std::string out = "untouched";
        EXPECT_FALSE(Base64Decode(bad, out)) << bad;
        // Output is left as it was on failure, so a caller never sees a partly decoded result.
        EXPECT_EQ(out, "untouched");
    }
}

}  // namespace
