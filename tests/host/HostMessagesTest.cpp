/*
 * Posts messages to objects by name, as the host does, and checks when, in what order and whether
 * they reach a receiver. Post only queues; a later call of Frames delivers to the handlers that
 * Echo registers in its constructor, and Echo's list shows what arrived. The queue is shared by
 * the whole program and is emptied by World::Reset.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"
#include "tests/support/TestWorld.h"

namespace {
using testing_support::TestWorld;

// Covers both kinds of handler, without and with a text. The "Say:" prefix makes a delivered empty
// text visible in the list.
class Echo : public eng::HostReceiver {
  public:
    std::vector<std::string> got;
    Echo() {
        OnHostMessage("Ping", [this] { got.push_back("Ping"); });
        OnHostMessage("Say", [this](const std::string& s) { got.push_back("Say:" + s); });
    }
};

// Records in its Update how many messages its neighbour had received by then.
class Witness : public eng::Component {
  public:
    // Has to be set before the first frame, since Update follows it unchecked.
    Echo* echo = nullptr;
    size_t seen = 0;
    void Update() override { seen = echo->got.size(); }
};

using HostMessagesTest = TestWorld;

TEST_F(HostMessagesTest, DeliveredAtTheStartOfTheNextFrameInOrder) {
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    Witness& w = eng::CreateObject("W").AddComponent<Witness>();
    w.echo = &echo;
    eng::HostMessages::Post("Target", "Say", "a");
    eng::HostMessages::Post("Target", "Ping");
    eng::HostMessages::Post("Target", "Say", "b");
    EXPECT_TRUE(echo.got.empty());
    Frames(1);
    EXPECT_EQ(echo.got, (std::vector<std::string>{"Say:a", "Ping", "Say:b"}));
    EXPECT_EQ(w.seen, 3u);  // gameplay of the same frame already saw them
    EXPECT_EQ(eng::HostMessages::Waiting(), 0u);
}

TEST_F(HostMessagesTest, BadMessagesAreLoggedAndIgnored) {
    struct Case {
        std::string method;
        eng::HostArg arg;
        std::vector<std::string> got;
        std::string logged;
    };
    std::vector<Case> cases = {
        {"Unknown", "x", {}, "host message ignored: Target has no method Unknown"},
        {"Say", std::nullopt, {}, "host message ignored: Target.Say needs an argument"},
        {"Say", "", {"Say:"}, ""},        // an empty text is an argument
        {"Ping", "extra", {"Ping"}, ""},  // a method without parameter ignores one
        {"", std::nullopt, {}, "host message ignored: Target has no method "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Each case starts in a fresh world, so just one object is named Target and its list is
        // empty.
        eng::World::Reset();
        Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
        eng::LogCapture log;
        eng::HostMessages::Post("Target", c.method, c.arg);
        Frames(1);
        EXPECT_EQ(echo.got, c.got);
        if (c.logged.empty())
            EXPECT_TRUE(log.lines().empty());
        else
            EXPECT_TRUE(log.Contains(c.logged, true));
    }
}

// A disabled receiver counts as having no such method: the message is dropped with a log line, not
// kept until the receiver is enabled.
TEST_F(HostMessagesTest, DisabledReceiverHearsNothing) {
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    echo.SetEnabled(false);
    eng::LogCapture log;
    eng::HostMessages::Post("Target", "Ping");
    Frames(1);
    EXPECT_TRUE(echo.got.empty());
    EXPECT_TRUE(log.Contains("has no method Ping", true));
}

TEST_F(HostMessagesTest, MessageForAMissingObjectWaitsThenIsDropped) {
    eng::HostMessages::Post("Later", "Say", "early");
    Frames(60);  // 1 s
    Echo& echo = eng::CreateObject("Later").AddComponent<Echo>();
    Frames(1);
    EXPECT_EQ(echo.got, std::vector<std::string>{"Say:early"});

    eng::LogCapture log;
    eng::HostMessages::Post("Nobody", "Ping");
    Frames(1);
    EXPECT_EQ(eng::HostMessages::Waiting(), 1u);
    EXPECT_FALSE(log.Contains("dropped"));
    // Long frames carry the message past its waiting limit in 11 steps; at 60 frames a second it
    // would take 660.
    Frames(11, 1.0f);
    EXPECT_EQ(eng::HostMessages::Waiting(), 0u);
    EXPECT_EQ(log.Count("host message dropped: no object Nobody for Ping"), 1u);
}

TEST_F(HostMessagesTest, PostsFromManyThreadsKeepEachThreadsOrder) {
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    // kEach stays below 1000 so that one number holds both thread and position: 3017 is message 17
    // of thread 3. All 800 may be waiting at once, so the queue limit must not be lower than that.
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                eng::HostMessages::Post("Target", "Say", std::to_string(t * 1000 + i));
        });
    for (int i = 0; i < 5; ++i) Frames(1);  // deliver while they post
    for (auto& th : threads) th.join();
    // How much was delivered during the posting depends on scheduling; this frame, after the
    // joins, brings the rest.
    Frames(1);
    ASSERT_EQ(echo.got.size(), size_t(kThreads * kEach));
    std::vector<int> last(kThreads, -1);
    for (const std::string& s : echo.got) {
        int v = std::stoi(s.substr(4));
        // Starting from -1 lets message 0 pass, and the strict comparison also catches a message
        // delivered twice.
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}

TEST_F(HostMessagesTest, FullQueueDropsNewcomersAndSaysHowMany) {
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    eng::LogCapture log;
    // No frame runs between the posts, so nothing leaves the queue while it fills.
    for (size_t i = 0; i < eng::HostMessages::kMaxQueued + 5; ++i) eng::HostMessages::Post("Target", "Ping");
    Frames(1);
    EXPECT_EQ(echo.got.size(), eng::HostMessages::kMaxQueued);
    EXPECT_TRUE(log.Contains("host messages dropped: 5 beyond the queue limit", true));
}

TEST_F(HostMessagesTest, ResetEmptiesTheQueueAndDeliveryGoesOn) {
    // Posted while no Target exists, so it would wait and reach the Echo made below if the reset
    // left it queued.
    eng::HostMessages::Post("Target", "Say", "stale");
    eng::World::Reset();
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    Frames(1);
    EXPECT_TRUE(echo.got.empty());
    eng::HostMessages::Post("Target", "Say", "fresh");
    Frames(1);
    EXPECT_EQ(echo.got, std::vector<std::string>{"Say:fresh"});
}

}  // namespace
