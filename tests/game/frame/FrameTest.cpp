/*
 * Exercises what surrounds the game itself: how managers are made and found, how the loader
 * reaches the game scene, pointer callbacks, the minute clock, the message dispatcher and the
 * play-time reports. The fixture starts each test with an empty record and no dispatcher
 * registrations. Tests then step frames by hand, often with chosen lengths, and check state after
 * each step. A manager made by a test gets its Start in the next frame, so several tests spend one
 * frame before feeding it input or time.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/PlayerDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Check.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "frame/GameScenes.h"
#include "frame/LoadManager.h"
#include "frame/MsgDispatcher.h"
#include "frame/ToolBox.h"
#include "platform/SendPointMsg.h"
#include "player/InputManager.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class Frame : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        PlayerDataManager::Clear();
        // Registrations are reached through static calls and belong to no world, so they are
        // cleared here to keep one test's callbacks out of the next.
        MsgDispatcher::Reset();
    }
};

// Empty types that show the two ways of holding a manager: Probe gets an object of its own named
// after it, while the two holders share one object.
class Probe : public Singleton<Probe> {};
class HolderA : public MonoSingleton<HolderA> {};
class HolderB : public MonoSingleton<HolderB> {};

TEST_F(Frame, SingletonMadeOnFirstUseSurvivesSceneLoadsAndIsRemadeAfterDestruction) {
    // An empty scene is enough: loading it clears away what is not persistent, and the probe must
    // still be there.
    World::Get().RegisterScene(0, [] {});
    Probe& p = Probe::Instance();
    EXPECT_EQ(p.object().name, "[SINGLETON] Probe");
    EXPECT_TRUE(p.object().persistent());
    World::Get().LoadScene(0);
    EXPECT_EQ(&Probe::Instance(), &p);
    World::Get().DestroyImmediate(p.object());
    // The access after destruction must make a new instance under the same name rather than hand
    // back the destroyed one.
    Probe& again = Probe::Instance();
    EXPECT_FALSE(again.IsDestroyed());
    EXPECT_EQ(again.object().name, "[SINGLETON] Probe");
}

TEST_F(Frame, SingletonPlacedInASceneIsFoundNotMade) {
    auto& placed = CreateObject("placed").AddComponent<Probe>();
    EXPECT_EQ(&Probe::Instance(), &placed);
    // Being found does not make a placed manager persistent; it stays an ordinary object of its
    // scene.
    EXPECT_FALSE(placed.object().persistent());
}

TEST_F(Frame, MonoSingletonsShareOnePersistentHolder) {
    HolderA& a = HolderA::Instance();
    HolderB& b = HolderB::Instance();
    EXPECT_EQ(&a.object(), &b.object());
    EXPECT_EQ(a.object().name, "DDOL");
    EXPECT_TRUE(a.object().persistent());
}

// Once the game scene has placed its managers, one asked for that it never placed is the caller's
// fault: a checked build stops there naming the manager; a shipped build says so and makes one.
TEST_F(Frame, AManagerTheSceneNeverPlacedIsAFaultOnceItsManagersArePlaced) {
    // Puts the world in the state it has after the game scene has placed its managers, without
    // loading that scene.
    Manager::SetMadeOnDemand(false);
    if constexpr (eng::kCheckedBuild) {
        // The death test runs the call in a child process, so the stop does not end this one. The
        // pattern is a regular expression, hence the escaped brackets.
        EXPECT_DEATH(Probe::Instance(), "Probe::Instance\\(\\): no Probe in the scene");
    } else {
        LogCapture log;
        EXPECT_EQ(Probe::Instance().object().name, "[SINGLETON] Probe");
        EXPECT_TRUE(log.Contains("Probe::Instance(): no Probe in the scene", true));
    }
}

TEST_F(Frame, NormalLaunchGoesStraightToTheGameScene) {
    RegisterGameScenes({});
    World::Get().LoadScene(0);
    EXPECT_EQ(World::Get().activeScene(), LoadManager::kGameScene);
    EXPECT_FALSE(Manager::MadeOnDemand()) << "the game scene placed every manager";
    for (Manager* m : ToolBox::ManagersInOrder()) EXPECT_FALSE(m->object().persistent()) << m->object().name;
    EXPECT_FALSE(Record().debugMode);
    EXPECT_EQ(Record().appVersion, Application::version);
    EXPECT_NE(World::Get().Find("DDOL"), nullptr);  // made by the loader's start-up report
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(Screen::sleepTimeout, -1);
}

TEST_F(Frame, DeveloperLaunchWaitsForThePanel) {
    GameSceneOptions o;
    o.developer = true;
    RegisterGameScenes(o);
    World::Get().LoadScene(0);
    Frames(3);
    EXPECT_EQ(World::Get().activeScene(), 0);
    EXPECT_TRUE(Record().debugMode);
    Record().gold = 50;
    // Wipes the record, gold included, but the developer launch must keep its debug mode.
    LoadManager::Instance().ClearData();
    EXPECT_TRUE(Record().debugMode);
    EXPECT_EQ(Record().gold, 0);
    LoadManager::Instance().LoadAB2();
    EXPECT_EQ(Record().abVersion, "AB1_LateGameReworked");
    // Choosing a version on the panel starts the load; the active scene is checked after one more
    // frame.
    Frames(1);
    EXPECT_EQ(World::Get().activeScene(), LoadManager::kGameScene);
}

TEST_F(Frame, FirstAssetUnloadComes1800SecondsAfterTheRootStarts) {
    RegisterGameScenes({});
    World::Get().LoadScene(0);
    // Each pass is three frames of a third of a second, so the loop covers 1799 s, one second
    // short of the first unload.
    for (int i = 0; i < 1799; ++i)
        World::Get().Frame(1.0f / 3.0f), World::Get().Frame(1.0f / 3.0f), World::Get().Frame(1.0f / 3.0f);
    EXPECT_EQ(Application::unloadCount, 0);
    // Two more seconds bring the total to 1801 s; the extra second absorbs rounding from adding up
    // thousands of thirds.
    Frames(6, 1.0f / 3.0f);
    EXPECT_EQ(Application::unloadCount, 1);
}

TEST_F(Frame, InputManagerTurnsPointerEdgesIntoCallbacks) {
    struct Case {
        const char* name;
        bool press, release;
        std::string expected;
    };
    // A press held to the end of the frame gives a drag in that same frame. With press and release
    // in one frame both edges are still reported, down before up, and there is no drag.
    for (const Case& c : {Case{"press", true, false, "down drag "}, Case{"tap", true, true, "down up "}}) {
        // A fresh world gives each case a new input manager, without the callbacks that point at
        // the previous case's string.
        World::Reset();
        auto& im = InputManager::Instance();
        std::string seen;
        im.mouseDown.Add([&] { seen += "down "; });
        im.mouseUp.Add([&] { seen += "up "; });
        im.mouseDrag.Add([&](vec2) { seen += "drag "; });
        Frames(1);  // Start
        if (c.press) Input::PointerPress(vec2(10, 20));
        if (c.release) Input::PointerRelease(vec2(10, 20));
        Frames(1);
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_EQ(im.startMousePosition, vec2(10, 20)) << c.name;
    }
    // Held over frames: drags follow the pointer, the release frame has no drag.
    World::Reset();
    std::string seen;
    auto& im = InputManager::Instance();
    im.mouseDrag.Add([&](vec2 p) { seen += "drag" + std::to_string(int(p.x)) + " "; });
    im.mouseUp.Add([&] { seen += "up "; });
    Frames(1);  // Start
    Input::PointerPress(vec2(1, 0));
    Frames(1);
    Input::PointerMove(vec2(5, 0));
    Frames(1);
    // The pointer moves to 6 as it is released, yet no drag for 6 may follow: the release frame
    // reports the up alone.
    Input::PointerRelease(vec2(6, 0));
    Frames(1);
    EXPECT_EQ(seen, "drag1 drag5 up ");
}

TEST_F(Frame, MinuteClockAnnouncesOnlyTheLatestMinuteOfAFrame) {
    auto& gm = GameManager::Instance();
    // 59 + 125 = 184 s, which is minute 3 with 4 s to spare, so the little time the first frame
    // adds cannot change the result.
    Record().totalPlayTime = 59;
    gm.Initialize();
    std::vector<int64_t> minutes;
    GameManager::newMinuteInGame.Add([&](int64_t m) { minutes.push_back(m); });
    Frames(1);  // Start
    Time::maximumDeltaTime = 1000;
    Frames(1, 125);  // 59 s + 125 s crosses minutes 1, 2 and 3 (frame 1 may add a little)
    EXPECT_EQ(minutes, (std::vector<int64_t>{3}));
}

TEST_F(Frame, DispatcherDeliversPerRegistrationOverASnapshot) {
    int a = 0, late = 0;
    MsgDispatcher::Send("never", "x");  // nothing registered: nothing happens
    auto id = MsgDispatcher::Register("m", [&](const std::string& d) {
        a += d == "hi";
        // Each run of the callback registers one more listener while the message is being
        // delivered, which shows whether new listeners join that same delivery.
        MsgDispatcher::Register("m", [&](const std::string&) { ++late; });
    });
    MsgDispatcher::Register("m", id);  // the same callback twice
    MsgDispatcher::Send("m", "hi");
    // Registered twice, the callback runs twice. The two listeners it added wait for the next
    // message, because delivery goes over the list as it stood at the start.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(late, 0);
    // Takes away one of the two registrations, not both, so the next message raises the first
    // count by one, to 3, and reaches the two late listeners.
    MsgDispatcher::UnRegister("m", id);
    MsgDispatcher::Send("m", "hi");
    EXPECT_EQ(a, 3);
    EXPECT_EQ(late, 2);
    MsgDispatcher::UnRegisterAll("m");
    MsgDispatcher::Send("m", "hi");
    EXPECT_EQ(a, 3);
    MsgDispatcher::Register("m", [&](const std::string&) { ++a; });
    MsgDispatcher::Send("m", "");
    EXPECT_EQ(a, 4);
}

TEST_F(Frame, DailyPlayCounterCountsGameTimeAndRestartsOnANewDay) {
    auto& r = SendPointMsg::Instance();
    EXPECT_FALSE(Prefs::GetString("RRRecordDate").empty());
    Frames(1);           // Start
    // 185 frames of 0.25 s make 46.25 s, while the stored count stands at 45: it is written in
    // steps and may lag behind the clock.
    Frames(185, 0.25f);  // 46 s
    EXPECT_EQ(Prefs::GetInt("playTimeCount"), 45);
    EXPECT_EQ(r.lastPlayTimeCount, 45);
    // The count follows scaled game time, so 100 s of frames while paused add nothing.
    Time::timeScale = 0;
    Frames(100, 1.0f);
    EXPECT_EQ(Prefs::GetInt("playTimeCount"), 45);
    // Same day: a restart continues; a later day: restarts at 0.
    Time::timeScale = 1;
    // Removes the counter object but keeps the preferences, as a restart does, so the new instance
    // has to go on from the stored 45.
    World::Reset();
    SendPointMsg::Instance();
    EXPECT_EQ(Prefs::GetInt("playTimeCount"), 45);
    World::Reset();
    // Two whole days change the date whatever the hour, and the count must be back at 0 as soon as
    // the instance is made, before a frame runs.
    Clock::Advance(86400 * 2);
    SendPointMsg::Instance();
    EXPECT_EQ(Prefs::GetInt("playTimeCount"), 0);
}

TEST_F(Frame, ReportsAreKeptAsJsonLines) {
    SendPointMsg::Instance().SendMsg("MotorAwake", "0", "0");
    SendPointMsg::Instance().SendMsg("NextLevel", "3", "0");
    // Each report is one line, in the order sent, so the first line read belongs to the first
    // message. The parameters are stored as strings, which is why the 3 is looked for in quotes.
    std::ifstream in(SendPointMsg::ReportFilePath());
    std::string l1, l2;
    std::getline(in, l1);
    std::getline(in, l2);
    EXPECT_NE(l1.find("\"event\":\"MotorAwake\""), std::string::npos);
    EXPECT_NE(l2.find("\"par1\":\"3\""), std::string::npos);
}

}  // namespace
