// Saves that cannot be written: the game keeps its record in memory, the stored progress stays as
// it was, the player is told once, and a later save works as soon as the cause is gone.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "tests/support/StoredFiles.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace stored_files;
namespace fs = std::filesystem;

class SaveFailureTest : public testing_support::TestWorld {
  protected:
    eng::LogCapture log;
};

TEST_F(SaveFailureTest, AFailedSaveKeepsTheGameGoingTellsOnceAndWorksAgainLater) {
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    struct Case {
        const char* what;
        std::function<void()> breakIt, mendIt;
        const char* reason;
        bool oldFileStays;  // the previous save is where the failing save would have gone
    } cases[] = {
        {"the record's path is a folder", [] { fs::remove(PathOf()), fs::create_directory(PathOf()); },
         [] { fs::remove(PathOf()); }, "Is a directory", false},
        {"the data folder cannot be made",
         [this] {
             fs::remove_all(dataDir + "/blocked");
             WriteRaw(dataDir + "/blocked", "a file where the folder belongs");
             eng::DataFolder::SetOverride(dataDir + "/blocked/data");
         },
         [this] { fs::remove(dataDir + "/blocked"); }, "Not a directory", false},
        // The program ignores SIGXFSZ (app/Signals.cpp), so a write past the limit fails with EFBIG.
        {"a file size limit",
         [&] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit small{64, unlimited.rlim_max};
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &unlimited); }, "File too large", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::DataFolder::SetOverride(dataDir);
        Store::Forget();
        SaveFileStore::Delete(kFileName);
        std::vector<std::string> told;
        auto sub = Store::saveFailed.Add([&](const std::string& reason) { told.push_back(reason); });
        Store::Data().gold = 5;
        ASSERT_TRUE(Store::Save());
        log.Clear();

        c.breakIt();
        Store::Data().gold = 6;
        EXPECT_FALSE(Store::Save());
        Store::Data().gold = 7;
        EXPECT_FALSE(Store::Save()) << "tried again at the next save";
        c.mendIt();
        EXPECT_EQ(Store::Data().gold, 7) << "the game goes on with its record";
        ASSERT_EQ(told.size(), 1u) << "told once";
        EXPECT_EQ(told[0], c.reason);
        EXPECT_EQ(log.Count(std::string("Progress can't be saved: ") + c.reason), 1u);
        if (c.oldFileStays) EXPECT_EQ(Stored().gold, 5) << "the stored progress is untouched";
        EXPECT_EQ(Temporaries(eng::DataFolder::Path()), std::vector<std::string>{});

        EXPECT_TRUE(Store::Save()) << "works again once the cause is gone";
        EXPECT_EQ(Stored().gold, 7);
        c.breakIt();
        EXPECT_FALSE(Store::Save());
        c.mendIt();
        EXPECT_EQ(told.size(), 2u) << "a new failure after a good save is told again";
        Store::saveFailed.Remove(sub);
    }
}

}  // namespace
