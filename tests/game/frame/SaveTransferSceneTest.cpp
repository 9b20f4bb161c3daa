// The save transfer as the player meets it: the settings panel's Copy and Paste buttons in the game
// scene, with the clipboard the game uses when no window is open.
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerDataLayout.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/host/Clipboard.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/Setting.h"
#include "frame/WorldCheck.h"
#include "tests/support/TestWorld.h"
#include "tests/support/GameScene.h"

namespace {

using Store = DataManagement::DataManager<PlayerDataManager>;

class SaveTransferScene : public testing_support::TestWorld {
  protected:
    void Start() {
        eng::Audio::UseSilent();
        ASSERT_TRUE(island_testing::StartGameScene());
        Frames(5);
    }
    Setting& Panel() {
        Setting* s = eng::FindObjectOfType<Setting>(true);
        EXPECT_TRUE(s);
        return *s;
    }
    std::string Message() { return Panel().transferMessage->text; }
};

TEST_F(SaveTransferScene, CopyThenPasteOnAnotherInstallPlaysTheCopiedProgress) {
    Start();
    // The record of another install: further on, with bees of two kinds and levels.
    PlayerDataManager other = Record();
    other.levelNumber = 1;
    other.totalDifficulty = 1;
    other.gold = 1234.5;
    other.bees = {{BeeRarity::Common, {2, 3}}, {BeeRarity::Rare, {1}}};
    ASSERT_TRUE(eng::Clipboard::SetText(DataManagement::SaveFileStore::SerializeToString(Store::GetFieldsData(other))));

    Panel().OpenSetting();
    Panel().importSave->Click();
    Frames(120);  // the scene is built again from the new record

    EXPECT_EQ(eng::World::Get().activeScene(), LoadManager::kGameScene);
    const std::string state = DescribeWorldState(StateMoment::Start);
    EXPECT_NE(state.find("island 2, gold 1234.5,"), std::string::npos) << state;
    EXPECT_NE(state.find("bees [Common:2,Common:3,Rare:1] owned 3"), std::string::npos) << state;
    eng::CheckResult check = CheckWorld();
    EXPECT_TRUE(check.ok) << check.message;

    // Copy gives the record back as it is now.
    Panel().OpenSetting();
    Panel().exportSave->Click();
    EXPECT_EQ(Message(), "Your save is on the clipboard.");
    const std::string text = eng::Clipboard::GetText();
    const std::string prefix = Store::kTransferPrefix;
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    std::string bytes;
    ASSERT_TRUE(DataManagement::Base64Decode(text.substr(prefix.size()), bytes));
    auto copied = DataManagement::SaveFileStore::DecodeFile<DataManagement::FieldDataRepository>(bytes);
    ASSERT_TRUE(copied.ok() && copied.value) << copied.error;
    EXPECT_EQ(*copied.value, Store::GetFieldsData(Record()));
}

TEST_F(SaveTransferScene, ARefusedPasteSaysWhyAndTheGameGoesOn) {
    Start();
    Record().ChangeGold(40);
    const std::string before = DescribeWorldState(StateMoment::Start);
    eng::Clipboard::SetText("my save, honestly");

    Panel().OpenSetting();
    Panel().importSave->Click();
    EXPECT_EQ(Message(), "Not a save: the text does not begin with MHSAVE2: and is no older save text (malformed Base64)");
    EXPECT_TRUE(Panel().object().activeSelf()) << "the panel stays open to show why";
    Frames(30);
    EXPECT_EQ(DescribeWorldState(StateMoment::Start), before);
}

}  // namespace
