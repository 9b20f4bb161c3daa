/*
 * Checks the queue that carries host messages to receivers in the world. Post only stores a
 * message; at the start of a frame the queue looks up the object by name, then the method
 * registered with OnHostMessage, and calls it. Each test therefore posts, runs frames and reads
 * what Echo recorded, how many messages still wait, or which log lines appeared. A message for an
 * unknown object waits for a while, one for an unknown method is refused at once, and limits on
 * number and bytes bound what can pile up.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/HostLog.h"
#include "engine/host/HostMessages.h"
#include "tests/support/TestWorld.h"

namespace {
using testing_support::TestWorld;

// Registers one handler of each kind: Ping without a parameter and Say with one. What they record
// keeps the order of arrival, and the prefix tells them apart.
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
    // Must be set before the first frame, since Update reads through it without a check.
    Echo* echo = nullptr;
    size_t seen = 0;
    void Update() override { seen = echo->got.size(); }
};

// The queue delivers once the host bridge has installed it at start (or a receiver exists).
class HostMessagesTest : public TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::HostMessages::EnsureInstalled();
    }
};

TEST_F(HostMessagesTest, DeliveredAtTheStartOfTheNextFrameInOrder) {
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    Witness& w = eng::CreateObject("W").AddComponent<Witness>();
    w.echo = &echo;
    eng::HostMessages::Post("Target", "Say", "a");
    eng::HostMessages::Post("Target", "Ping");
    eng::HostMessages::Post("Target", "Say", "b");
    // Post never calls a handler itself, so nothing has arrived before the frame.
    EXPECT_TRUE(echo.got.empty());
    Frames(1);
    EXPECT_EQ(echo.got, (std::vector<std::string>{"Say:a", "Ping", "Say:b"}));
    EXPECT_EQ(w.seen, 3u);  // gameplay of the same frame already saw them
    EXPECT_EQ(eng::HostMessages::Waiting(), 0u);
}

TEST_F(HostMessagesTest, BadMessagesAreLoggedAndIgnored) {
    // An empty logged text demands that no line at all is written, not just that a certain one is
    // absent.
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
        // A new world for each case, so there is one Target with one Echo and the lookup by name
        // cannot meet that of the case before.
        eng::World::Reset();
        Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
        eng::LogCapture log;
        // nullopt means no argument and differs from an empty text: Say refuses the first and
        // accepts the second.
        eng::HostMessages::Post("Target", c.method, c.arg);
        Frames(1);
        EXPECT_EQ(echo.got, c.got);
        if (c.logged.empty())
            EXPECT_TRUE(log.lines().empty());
        else
            EXPECT_TRUE(log.Contains(c.logged, true));
    }
}

// The object is found but its receiver is disabled, so the log speaks of an unknown method and the
// message is used up, not kept waiting.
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
    // The object does not exist yet during this second; the message must survive until it does.
    Frames(60);  // 1 s
    Echo& echo = eng::CreateObject("Later").AddComponent<Echo>();
    Frames(1);
    EXPECT_EQ(echo.got, std::vector<std::string>{"Say:early"});

    eng::LogCapture log;
    eng::HostMessages::Post("Nobody", "Ping");
    Frames(1);
    EXPECT_EQ(eng::HostMessages::Waiting(), 1u);
    EXPECT_FALSE(log.Contains("dropped"));
    // Eleven frames of 1 s go beyond the longest wait, whereas the one second above stayed within
    // it.
    Frames(11, 1.0f);
    EXPECT_EQ(eng::HostMessages::Waiting(), 0u);
    // Reported a single time, although the message was looked at in many frames.
    EXPECT_EQ(log.Count("host message dropped: no object Nobody for Ping"), 1u);
}

// Between threads no order is promised, so the check follows each thread's own numbers. All 800
// messages must fit the queue, since the frames may run before most of them are posted.
TEST_F(HostMessagesTest, PostsFromManyThreadsKeepEachThreadsOrder) {
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // The number carries both thread and position: thread 3 sends 3017 as its message 17.
            for (int i = 0; i < kEach; ++i)
                eng::HostMessages::Post("Target", "Say", std::to_string(t * 1000 + i));
        });
    // Delivery runs against the posting on purpose. The frame after the join collects what came
    // too late for these five.
    for (int i = 0; i < 5; ++i) Frames(1);  // deliver while they post
    for (auto& th : threads) th.join();
    Frames(1);
    ASSERT_EQ(echo.got.size(), size_t(kThreads * kEach));
    std::vector<int> last(kThreads, -1);
    for (const std::string& s : echo.got) {
        // Skips the four characters of "Say:". Dividing by 1000 then gives the thread, and the
        // remainder gives the position.
        int v = std::stoi(s.substr(4));
        // Starting from -1 lets position 0 pass; a repeated or overtaken message would fail here.
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}

TEST_F(HostMessagesTest, FullQueueDropsNewcomersAndSaysHowMany) {
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    eng::LogCapture log;
    // Nothing is delivered in between, so exactly five posts find the queue full. They leave a
    // count, which is written with the next frame.
    for (size_t i = 0; i < eng::HostMessages::kMaxQueued + 5; ++i) eng::HostMessages::Post("Target", "Ping");
    Frames(1);
    EXPECT_EQ(echo.got.size(), eng::HostMessages::kMaxQueued);
    EXPECT_TRUE(log.Contains("host messages dropped: 5 beyond the queue limit", true));
}

TEST_F(HostMessagesTest, MessagesWaitingForAnObjectAreBounded) {
    eng::LogCapture log;
    for (size_t i = 0; i < eng::HostMessages::kMaxQueued; ++i) eng::HostMessages::Post("Nobody", "Ping");
    Frames(1);
    // The frame has moved the full load to the messages waiting for an object. These five pass the
    // emptied queue and meet the second limit, which has a log line of its own.
    for (int i = 0; i < 5; ++i) eng::HostMessages::Post("Nobody", "Ping");
    Frames(1);
    EXPECT_EQ(eng::HostMessages::Waiting(), eng::HostMessages::kMaxQueued);
    EXPECT_TRUE(log.Contains("host messages dropped: 5 waiting for objects beyond the limit", true));
}

// A host posting huge arguments is bounded by bytes too: a thousand messages of a megabyte each
// would otherwise be a gigabyte waiting.
TEST_F(HostMessagesTest, QueuedBytesAreBoundedToo) {
    eng::LogCapture log;
    const std::string big(1u << 20, 'x');
    // Names count as well as the argument: 6 + 3 + 1048576 = 1048585 bytes a message.
    const size_t each = std::string("Nobody").size() + std::string("Say").size() + big.size();
    // Whole messages only, so the division leaves a rest of bytes unused.
    const size_t fit = eng::HostMessages::kMaxQueuedBytes / each;
    for (size_t i = 0; i < fit + 3; ++i) eng::HostMessages::Post("Nobody", "Say", big);
    Frames(1);
    EXPECT_EQ(eng::HostMessages::Waiting(), fit);
    EXPECT_TRUE(log.Contains("host messages dropped: 3 beyond the queue limit", true));
    // Its 10 bytes go into that rest, so the limit refuses by size and does not close the queue
    // after the first refusal.
    eng::HostMessages::Post("Nobody", "Ping");
    EXPECT_EQ(eng::HostMessages::Waiting(), fit + 1) << "a small message still fits";
}

// Names from the host reach the log escaped and cut short, never inside a character.
TEST_F(HostMessagesTest, HostTextsAreShownShortAndOnOneLine) {
    struct Case {
        std::string text, shown;
    };
    // One byte short of the 120 shown, so that the two-byte character after it straddles the
    // limit.
    const std::string a119(119, 'a');
    const std::vector<Case> cases = {
        {"Ping2", "Ping2"},
        {"", ""},
        {std::string(120, 'x'), std::string(120, 'x')},
        {std::string(1 << 20, 'x'), std::string(120, 'x') + "…(1048576 bytes)"},
        {a119 + "é" + "tail", a119 + "…(125 bytes)"},  // "é" takes bytes 119 and 120: cut before it
        {"two\nlines\r\t\x01\x7F", "two\\nlines\\r\\t\\x01\\x7F"},
    };
    // The size labels a failure, because printing a megabyte of text would bury it.
    for (const Case& c : cases) EXPECT_EQ(eng::HostLog::Shown(c.text), c.shown) << c.text.size();

    // Both lines that carry host names, with names of a megabyte.
    eng::CreateObject("Target").AddComponent<Echo>();
    eng::LogCapture log;
    eng::HostMessages::Post(std::string(1 << 20, 'o'), "Ping");
    eng::HostMessages::Post("Target", std::string(1 << 20, 'm'));
    // Long enough for the message without an object to be given up, so both lines are there.
    Frames(11, 1.0f);
    ASSERT_EQ(log.lines().size(), 2u);
    // Posted second but logged first: its object exists, so it is refused in the first frame,
    // while the other one is still waiting.
    EXPECT_EQ(log.lines()[0].text, "host message ignored: Target has no method " + std::string(120, 'm') +
                                       "…(1048576 bytes)");
    EXPECT_EQ(log.lines()[1].text,
              "host message dropped: no object " + std::string(120, 'o') + "…(1048576 bytes) for Ping");
}

// A flood of one bad message writes it once and then how often it came: with the next different
// line, and once a second while the flood goes on.
TEST_F(HostMessagesTest, RepeatedBadMessagesAreCounted) {
    eng::CreateObject("Target").AddComponent<Echo>();
    eng::LogCapture log;
    // All 500 arrive in one frame. The first writes the line, and the other 499 are only counted
    // until a different message comes.
    for (int i = 0; i < 500; ++i) eng::HostMessages::Post("Target", "Nope");
    Frames(1);
    eng::HostMessages::Post("Target", "Other");
    Frames(1);
    std::vector<std::string> lines;
    for (const eng::LogLine& l : log.lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"host message ignored: Target has no method Nope",
                                               "host message ignored: Target has no method Nope (repeated 499 times)",
                                               "host message ignored: Target has no method Other"}));

    // One a frame for a little under three seconds: a count each second, the rest still waiting.
    log.Clear();
    // 170 frames are about 2.8 s, so counts are written after one and two seconds. Clearing the
    // capture does not make the queue forget its last line, so even the first of these is a
    // repetition.
    for (int i = 0; i < 170; ++i) {
        eng::HostMessages::Post("Target", "Other");
        Frames(1);
    }
    ASSERT_EQ(log.lines().size(), 2u);
    for (const eng::LogLine& l : log.lines()) {
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(l.text.rfind("host message ignored: Target has no method Other (repeated ", 0), 0u) << l.text;
        // The 10 characters of "(repeated " are skipped to reach the number. It may be off by one,
        // as the second can end a frame earlier or later.
        int n = std::stoi(l.text.substr(l.text.find("(repeated ") + 10));
        EXPECT_NEAR(n, 60, 1) << l.text;
    }
}

TEST_F(HostMessagesTest, ResetEmptiesTheQueueAndDeliveryGoesOn) {
    eng::HostMessages::Post("Target", "Say", "stale");
    // The message was posted before the reset and its object is created after it, so only an
    // emptied queue keeps it from arriving.
    eng::World::Reset();
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    Frames(1);
    EXPECT_TRUE(echo.got.empty());
    eng::HostMessages::Post("Target", "Say", "fresh");
    // EnsureInstalled is not called again: the delivery set up before the reset must carry on in
    // the new world.
    Frames(1);
    EXPECT_EQ(echo.got, std::vector<std::string>{"Say:fresh"});
}

}  // namespace
