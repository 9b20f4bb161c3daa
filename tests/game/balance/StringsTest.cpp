// The string tables as shipped, the language a new player gets from the system locale, and what a
// missing key shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "balance/Content.h"
#include "balance/Strings.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

class StringsTest : public testing_support::TestWorld {};

TEST_F(StringsTest, TheShippedTablesAnswerInEachLanguage) {
    std::string error;
    ASSERT_TRUE(Strings::Load(MEADOWHIVE_CONTENT_DIR, &error)) << error;
    EXPECT_EQ(Strings::language(), Language::English);
    EXPECT_EQ(Strings::Get("settings.title"), "Settings");
    int heard = 0;
    eng::Object& listener = eng::World::Get().CreateObject("listener");
    eng::Component& owner = listener.AddComponent<eng::Component>();
    Strings::languageChanged.Add(owner, [&] { ++heard; });
    Strings::SetLanguage(Language::Chinese);
    EXPECT_EQ(Strings::Get("settings.title"), "设置");
    EXPECT_EQ(heard, 1);

    eng::LogCapture log;
    EXPECT_EQ(Strings::Get("no.such.key"), "no.such.key") << "a forgotten key shows itself";
    Strings::Get("no.such.key");
    EXPECT_EQ(log.Count("no text for \"no.such.key\""), 1u) << "logged once";
}

// Values go where the current language's text marks them, whatever their order; a mark without a
// value and braces that are no mark stay as they are.
TEST_F(StringsTest, FormatPutsTheValuesInTheMarksOfTheCurrentLanguage) {
    std::string error;
    ASSERT_TRUE(Strings::Load(MEADOWHIVE_CONTENT_DIR, &error)) << error;
    EXPECT_EQ(Strings::Format("save.failed", {"disk full"}), "Progress can't be saved: disk full");
    EXPECT_EQ(Strings::Format("save.failed", {}), "Progress can't be saved: {0}")
        << "no value: the mark shows";
    EXPECT_EQ(Strings::Format("settings.title", {"unused"}), "Settings") << "no mark: the text alone";
    Strings::SetLanguage(Language::Chinese);
    EXPECT_EQ(Strings::Format("save.failed", {"{1} {x}"}), "无法保存进度：{1} {x}")
        << "a value is not read for marks";

    // Two values the languages put in opposite orders.
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(dataDir) / "strings");
    std::ofstream(fs::path(dataDir) / "strings" / "en.json") << R"({"bag": "{0} of {1} {x}"})";
    std::ofstream(fs::path(dataDir) / "strings" / "zh.json") << R"({"bag": "{1}中的{0}"})";
    ASSERT_TRUE(Strings::Load(dataDir, &error)) << error;
    EXPECT_EQ(Strings::Format("bag", {"3", "10"}), "10中的3");
    Strings::SetLanguage(Language::English);
    EXPECT_EQ(Strings::Format("bag", {"3", "10"}), "3 of 10 {x}");
    ASSERT_TRUE(Strings::Load(MEADOWHIVE_CONTENT_DIR, &error)) << error;
}

TEST(StringsLocaleTest, ChineseForAnyChineseLocaleEnglishOtherwise) {
    const struct {
        const char* locale;
        Language want;
    } cases[] = {{"zh_CN.UTF-8", Language::Chinese}, {"zh_TW", Language::Chinese}, {"zh", Language::Chinese},
                 {"en_US.UTF-8", Language::English}, {"de_DE", Language::English}, {"C", Language::English},
                 {"", Language::English}};
    for (const auto& c : cases) EXPECT_EQ(Strings::FromLocale(c.locale), c.want) << c.locale;
}

}  // namespace
