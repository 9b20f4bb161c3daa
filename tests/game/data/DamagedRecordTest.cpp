// Crafted damaged records against the real store: each is refused with a log line naming the field
// and the value, the newest good backup comes back, and the backups survive a bad start. Records at
// the edges of the ranges, and older files, still load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

#include "engine/core/Log.h"
#include "tests/support/StoredFiles.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace stored_files;

// The file is the good record with level 8; its backup an older good one with level 7.
PlayerDataManager Current() {
    PlayerDataManager r = Filled();
    r.levelNumber = 8;
    return r;
}

class DamagedRecordTest : public testing_support::TestWorld {
  protected:
    eng::LogCapture log;
};

enum class Outcome {
    Recovered,  // refused: the backup's record is played, and written back as the file
    Reset,      // refused, and no backup: the entries before the bad one over defaults
    Accepted,   // the file's record is played as it is
};

TEST_F(DamagedRecordTest, EachCraftedRecordGivesItsOutcome) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    const FieldDataRepository good = Fields(Current());
    PlayerDataManager edges = Current();
    edges.gold = std::numeric_limits<double>::max();
    edges.randomLevelIndex = 1'000'000;
    edges.totalDifficulty = 1'000'000'000;
    edges.weaponLevel = edges.beePowerLevel = edges.bagLevel = 3000;
    edges.currencies.clear();
    for (int g = 0; g < 1000; ++g) edges.currencies.push_back({g, 1e300});
    edges.bees = {{BeeRarity::Common, std::vector<int32_t>(1000, 1'000'000)},
                  {BeeRarity::Rare, std::vector<int32_t>(1000, -1'000'000)}};
    edges.lastExitTime = eng::DateTime{3'155'378'975'999'999'999};
    std::vector<Currency> manyGrades;
    for (int g = 0; g < 100'000; ++g) manyGrades.push_back({g, 1});
    std::string flipped = Sealed(good);
    flipped[flipped.size() / 2] ^= 0x01;
    const std::string backup = Sealed(Fields(Filled()));
    FieldDataRepository beforeAField = Fields(Filled());
    beforeAField.fields->pop_back();  // written before totalGoldEarned existed

    using enum Outcome;
    struct Case {
        const char* what;
        std::string file;
        Outcome withBackup, alone;
        std::string logged;      // part of the damage line
        std::string noted = {};  // part of the plain line an accepted file gives, if any
        std::string backupFile = {};
    } cases[] = {
        {"NaN gold", Sealed(With(good, "gold", nan)), Recovered, Reset,
         "field gold: nan is not a finite number"},
        {"infinite gold", Sealed(With(good, "gold", inf)), Recovered, Reset, "field gold: inf is not"},
        {"gold -1e9", Sealed(With(good, "gold", -1e9)), Recovered, Reset,
         "field gold: -1e+09 is outside 0 ... 1.7976931348623157e+308"},
        {"NaN honey", Sealed(With(good, "currencies", Stores(std::vector<Currency>{{3, nan}}))), Recovered,
         Reset, "field currencies: entry 0: amount: nan"},
        {"honey -1e9", Sealed(With(good, "currencies", Stores(std::vector<Currency>{{0, 1}, {3, -1e9}}))),
         Recovered, Reset, "field currencies: entry 1: amount: -1e+09 is outside"},
        {"honey 1e308", Sealed(With(good, "currencies", Stores(std::vector<Currency>{{3, 1e308}}))),
         Recovered, Reset, "field currencies: entry 0: amount: 1e+308 is outside 0 (excluded) ... 1e+300"},
        {"NaN keeper position", Sealed(With(good, "playerPositionX", nan)), Recovered, Reset,
         "field playerPositionX: nan"},
        {"keeper at 1e30 m", Sealed(With(good, "playerPositionZ", 1e30)), Recovered, Reset,
         "field playerPositionZ: 1e+30 is outside -1e+05 ... 1e+05"},
        {"island -5", Sealed(With(good, "levelNumber", -5)), Recovered, Reset,
         "field levelNumber: -5 is outside"},
        {"island 1e9", Sealed(With(good, "levelNumber", 1'000'000'000)), Recovered, Reset,
         "field levelNumber: 1000000000 is outside"},
        {"island 2^31-1", Sealed(With(good, "levelNumber", INT32_MAX)), Recovered, Reset,
         "field levelNumber: 2147483647"},
        {"bag level -5", Sealed(With(good, "bagLevel", -5)), Recovered, Reset, "field bagLevel: -5"},
        {"bag level 1e9", Sealed(With(good, "bagLevel", 1'000'000'000)), Recovered, Reset,
         "field bagLevel: 1000000000"},
        {"last exit at INT64_MIN", Sealed(With(good, "lastExitTime", Stores(eng::DateTime{INT64_MIN}))),
         Recovered, Reset, "field lastExitTime: -9223372036854775808 ticks is outside"},
        {"play start at INT64_MIN", Sealed(With(good, "playTimeStart", Stores(eng::DateTime{INT64_MIN}))),
         Recovered, Reset, "field playTimeStart: -9223372036854775808 ticks"},
        {"100,000 grades", Sealed(With(good, "currencies", Stores(manyGrades))), Recovered, Reset,
         "field currencies: 100000 entries, more than 1000"},
        {"100,000 bees",
         Sealed(With(good, "bees",
                     Stores(std::vector<BeesData>{{BeeRarity::Common, std::vector<int32_t>(100'000)}}))),
         Recovered, Reset, "field bees: entry 0: levels: 100000 entries, more than 1000"},
        {"a grade twice", Sealed(With(good, "currencies", Stores(std::vector<Currency>{{3, 1}, {3, 2}}))),
         Recovered, Reset, "field currencies: entry 1 repeats grade 3"},
        {"empty field list", Sealed(RecordOf({})), Recovered, Reset, "no entries"},
        {"one changed byte", flipped, Recovered, Reset, "the checksum does not match the stored bytes"},
        // A file without a field reads like a file from before the field existed; only a backup
        // that holds the field tells the two apart.
        {"renamed field in an older file", Encoded(Renamed(good, "gold", "gqld")), Recovered, Accepted,
         "fields missing that " + SaveFileStore::BackupName(kFileName) + " holds: gold",
         "has no entry for gold: the default is used"},
        {"renamed field", Sealed(Renamed(good, "hasTeleportArtifact", "hasTeleportArtifacs")), Recovered,
         Accepted,
         "fields missing that " + SaveFileStore::BackupName(kFileName) + " holds: hasTeleportArtifact",
         "has entries for no field: hasTeleportArtifacs (ignored)"},
        {"trailer cut short by a byte", Sealed(good).substr(0, Sealed(good).size() - 1), Accepted, Accepted,
         ""},
        {"older file without a checksum", Encoded(good), Accepted, Accepted, ""},
        {"every field at the edge of its range", Sealed(Fields(edges)), Accepted, Accepted, ""},
        {"a backup from before a field existed", Sealed(good), Accepted, Accepted, "", "",
         Sealed(beforeAField)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool withBackup : {true, false}) {
            SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
            const Outcome expected = withBackup ? c.withBackup : c.alone;
            const std::string backupBytes = c.backupFile.empty() ? backup : c.backupFile;
            Store::Forget();
            SaveFileStore::Delete(kFileName);
            WriteRaw(PathOf(), c.file);
            if (withBackup) WriteRaw(PathOf(1), backupBytes);
            log.Clear();
            const PlayerDataManager& played = Store::Data();
            const std::string firstLine = log.lines().empty() ? "" : log.lines()[0].text;
            switch (expected) {
                case Accepted:
                    EXPECT_EQ(played.levelNumber, 8);
                    EXPECT_FALSE(log.Contains("", true)) << firstLine;
                    if (c.noted.empty())
                        EXPECT_TRUE(log.lines().empty()) << firstLine;
                    else
                        EXPECT_TRUE(log.Contains(kFileName + " " + c.noted)) << firstLine;
                    EXPECT_EQ(ReadRaw(PathOf()), c.file) << "an accepted file is not rewritten at start";
                    break;
                case Recovered:
                    EXPECT_TRUE(log.Contains(kFileName + " is damaged: " + c.logged, true)) << firstLine;
                    EXPECT_EQ(Fields(played), Fields(Filled())) << "the backup's record is played";
                    EXPECT_TRUE(log.Contains("Recovered " + kFileName + " from its backup", true));
                    EXPECT_FALSE(log.Contains(kResetLine));
                    EXPECT_EQ(Fields(Stored()), Fields(Filled())) << "and written back as the file";
                    EXPECT_EQ(ReadRaw(PathOf(1)), backupBytes) << "the backup stays as it was";
                    break;
                case Reset:
                    EXPECT_TRUE(log.Contains(kFileName + " is damaged: " + c.logged, true)) << firstLine;
                    EXPECT_TRUE(log.Contains(kResetLine, true));
                    EXPECT_EQ(Fields(Stored()), Fields(played))
                        << "the file written in its place reads cleanly";
                    EXPECT_TRUE(std::isfinite(played.gold) && played.gold >= 0);
                    EXPECT_LE(played.currencies.size(), 2u);
                    break;
            }
        }
    }
    // The edges load at their values, not only their level.
    Store::Forget();
    WriteRaw(PathOf(), Sealed(Fields(edges)));
    EXPECT_EQ(Fields(Store::Data()), Fields(edges));
}

// Whatever byte of a stored file changes, the record played is the file's own (the byte was in the
// trailer's tag, which leaves an intact older-style file) or the backup's, never a changed one.
// Every byte of the trailer and a random sample of the value's bytes, each set to a random other
// value.
TEST_F(DamagedRecordTest, NoChangedByteChangesTheRecordPlayed) {
    const std::string file = Sealed(Fields(Current()));
    const std::string backup = Sealed(Fields(Filled()));
    constexpr size_t kTrailer = 24;
    std::mt19937 random(7);
    std::vector<size_t> positions;
    for (size_t at = file.size() - kTrailer; at < file.size(); ++at) positions.push_back(at);
    for (int i = 0; i < 120; ++i) positions.push_back(random() % (file.size() - kTrailer));
    int own = 0;
    for (size_t at : positions) {
        std::string bytes = file;
        bytes[at] = static_cast<char>(bytes[at] ^ static_cast<char>(1 + random() % 255));
        Store::Forget();
        WriteRaw(PathOf(), bytes);
        WriteRaw(PathOf(1), backup);
        const FieldDataRepository played = Fields(Store::Data());
        if (played == Fields(Current())) {
            ++own;
            EXPECT_LT(at, file.size() - kTrailer + 4) << "only a byte of the tag leaves the file usable";
        } else {
            EXPECT_EQ(played, Fields(Filled())) << "byte " << at;
        }
    }
    EXPECT_EQ(own, 4) << "the four bytes of the tag";
}

// One start from a damaged file, and the saves of that run, leave the three good backups alone; the
// next clean start rolls them by one.
TEST_F(DamagedRecordTest, OneBadStartThenARestartKeepsTheGoodBackups) {
    auto withGold = [](double gold) {
        PlayerDataManager r = Filled();
        r.gold = gold;
        return Sealed(Fields(r));
    };
    WriteRaw(PathOf(1), withGold(30));
    WriteRaw(PathOf(2), withGold(20));
    WriteRaw(PathOf(3), withGold(10));
    WriteRaw(PathOf(), Sealed(With(Fields(Filled()), "gold", std::nan(""))));

    EXPECT_EQ(Store::Data().gold, 30);
    Store::Data().gold = 31;  // the keeper enters his base
    ASSERT_TRUE(Store::Save());
    Store::Data().gold = 32;  // the program ends
    ASSERT_TRUE(Store::Save());
    EXPECT_EQ(ReadRaw(PathOf(1)), withGold(30));
    EXPECT_EQ(ReadRaw(PathOf(2)), withGold(20));
    EXPECT_EQ(ReadRaw(PathOf(3)), withGold(10));

    Store::Forget();  // the next start reads the file cleanly
    EXPECT_EQ(Store::Data().gold, 32);
    Store::Data().gold = 33;
    ASSERT_TRUE(Store::Save());
    EXPECT_EQ(Stored().gold, 33);
    EXPECT_EQ(Stored(1).gold, 32);
    EXPECT_EQ(Stored(2).gold, 30);
    EXPECT_EQ(Stored(3).gold, 20);
}

// A file damaged late in a run (a disk fault, a stray write) costs the last save only: the
// backup holds what the run saved before it, not the record the run started from.
TEST_F(DamagedRecordTest, ADamageLateInARunLosesOnlyTheLastSave) {
    WriteRaw(PathOf(), Sealed(Fields(Filled())));
    Store::Forget();
    for (int island : {3, 4, 5}) {  // three island changes, each saved
        Store::Data().levelNumber = island;
        ASSERT_TRUE(Store::Save());
    }
    WriteRaw(PathOf(), "damaged");
    Store::Forget();
    EXPECT_EQ(Store::Data().levelNumber, 4);
}

// A damaged file and a damaged newest backup: the next backup that reads is played.
TEST_F(DamagedRecordTest, RecoveryGoesDownTheBackupsToTheFirstGoodOne) {
    PlayerDataManager oldest = Filled();
    oldest.levelNumber = 2;
    WriteRaw(PathOf(), Sealed(With(Fields(Filled()), "bagLevel", -1)));
    WriteRaw(PathOf(1), Sealed(With(Fields(Filled()), "gold", -1.0)));
    WriteRaw(PathOf(3), Sealed(Fields(oldest)));
    EXPECT_EQ(Store::Data().levelNumber, 2);
    EXPECT_TRUE(
        log.Contains(SaveFileStore::BackupName(kFileName, 1) + " cannot be used either: field gold", true));
    EXPECT_TRUE(log.Contains("from its backup " + SaveFileStore::BackupName(kFileName, 3), true));
}

}  // namespace
