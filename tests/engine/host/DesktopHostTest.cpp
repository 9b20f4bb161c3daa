#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostMessages.h"
#include "engine/ui/NativeAdSlot.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Ui.h"
#include "tests/engine/host/HostListener.h"
#include "tests/support/TestWorld.h"

namespace {
using eng::DesktopHost;
using eng::DesktopHostOptions;
using Rewarded = DesktopHostOptions::Rewarded;

using Listener = testing_support::HostListener;

// Holds one listener for the whole test while Make may install several hosts in turn. The handles
// in cls and obj belong to the latest of them.
class DesktopHostTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The object's name is the address the host's messages carry, so they would not arrive
        // under another one.
        listener = &eng::CreateObject("SDKProxy").AddComponent<Listener>();
    }
    // The bridge takes ownership, so the returned reference must not be kept past the next Make.
    // The frame has to run before the list is cleared, or the identity values would turn up later
    // among the answers a test expects.
    DesktopHost& Make(DesktopHostOptions o = {}) {
        auto h = std::make_unique<DesktopHost>(std::move(o));
        DesktopHost& ref = *h;
        eng::HostBridge::Install(std::move(h));
        Frames(1);
        listener->got.clear();  // the identity push
        cls = ref.FindClass("com.pelmo.MainProxy");
        obj = ref.GetStaticObject(cls, "instance");
        return ref;
    }
    // The result says whether the host knows the method with that number of arguments, not whether
    // anything was shown: a paced interstitial is refused and still gives true.
    bool Call(DesktopHost& h, const std::string& m, eng::HostArgs a = {}) { return h.CallVoid(obj, m, a); }
    Listener* listener = nullptr;
    eng::HostRef cls = 0, obj = 0;
};

TEST_F(DesktopHostTest, PushesIdentityAtStart) {
    DesktopHostOptions o;
    o.appName = "Hive";
    o.channel = "web";
    o.version = "2.1";
    o.userId = "u-7";
    // Installed directly and not through Make, which would clear the very messages this test
    // reads.
    eng::HostBridge::Install(std::make_unique<DesktopHost>(o));
    Frames(1);
    EXPECT_EQ(listener->got, (std::vector<std::string>{"GetAppName=Hive", "GetChannel=web", "GetVersion=2.1",
                                                       "GetUserId=u-7"}));
}

TEST_F(DesktopHostTest, PlacementsAndCards) {
    DesktopHostOptions o;
    // Without a grace time the first interstitial request shows at once; otherwise the card check
    // below would find nothing.
    o.interstitialGraceSeconds = 0;
    DesktopHost& h = Make(o);
    ASSERT_NE(obj, 0u);
    EXPECT_TRUE(Call(h, "showBannerAd"));
    EXPECT_TRUE(h.bannerShown());
    EXPECT_TRUE(Call(h, "HideBanner"));
    EXPECT_FALSE(h.bannerShown());
    EXPECT_TRUE(Call(h, "ReshowBanner"));
    EXPECT_TRUE(h.bannerShown());
    EXPECT_TRUE(Call(h, "showNative"));
    EXPECT_TRUE(h.nativeShown());
    EXPECT_TRUE(Call(h, "HideNative"));
    EXPECT_FALSE(h.nativeShown());

    EXPECT_TRUE(Call(h, "ShowInterstitial"));
    EXPECT_EQ(h.card().kind, "interstitial");
    Frames(60);  // 1 s of the card's 1.5 s
    EXPECT_EQ(h.card().kind, "interstitial");
    // 91 frames in all are about 1.52 s, just past the card's 1.5 s.
    Frames(31);
    EXPECT_EQ(h.card().kind, "");
    EXPECT_TRUE(Call(h, "ShowFullScreenVideo"));
    EXPECT_EQ(h.card().kind, "video");
    EXPECT_TRUE(listener->got.empty());  // none of these answers
    // The list keeps the order of the calls, written with their arguments.
    EXPECT_EQ(h.calls().front(), "showBannerAd()");
}

// Interstitials come as a network lets them: none in the first minutes, then never two within
// the gap; the refused requests are still taken (and listed) without an answer.
TEST_F(DesktopHostTest, InterstitialsArePacedAfterAGraceTime) {
    // Short times keep the test quick, and the card's 0.5 s is over well before the next request,
    // so an empty kind means a refusal and not an old card.
    DesktopHostOptions o;
    o.interstitialGraceSeconds = 2;
    o.interstitialGapSeconds = 3;
    o.interstitialSeconds = 0.5f;
    DesktopHost& h = Make(o);
    // The kind expected right after the request; an empty text means it was refused.
    struct Step {
        int framesBefore;
        const char* shows;
    };
    // The last step also shows that a refused request does not start the gap again: it comes 181
    // frames after the shown card but only 121, about 2 s, after the refusal. The extra frame
    // keeps the 3 s limit from hanging on rounding.
    const Step steps[] = {
        {0, ""},                  // at once: inside the grace time
        {2 * 60, "interstitial"},  // grace over
        {60, ""},                 // 1 s after the last one
        {2 * 60 + 1, "interstitial"},  // 3 s after it
    };
    int n = 0;
    for (const Step& s : steps) {
        Frames(s.framesBefore);
        EXPECT_TRUE(Call(h, "ShowInterstitial"));
        EXPECT_EQ(h.card().kind, s.shows) << "request " << n++;
    }
    // All four are listed, the two refused ones included.
    EXPECT_EQ(h.calls().size(), 4u);
    EXPECT_TRUE(listener->got.empty());
}

// The countdown lasts 5 s by default. The automatic modes answer by themselves when it ends, while
// ByPlayer waits for CloseRewarded and judges by the time: a press at 2 s is an error, one at 6 s
// is complete.
TEST_F(DesktopHostTest, EveryRewardedRequestIsAnsweredOnce) {
    struct Case {
        const char* name;
        Rewarded mode;
        float closeAfter;  // seconds until the close button is pressed; < 0: never pressed
        std::vector<std::string> answers;
    };
    std::vector<Case> cases = {
        {"auto complete", Rewarded::AutoComplete, -1, {"_rewardVideoComplete"}},
        {"auto error", Rewarded::AutoError, -1, {"_rewardVideoError"}},
        {"closed early", Rewarded::ByPlayer, 2, {"_rewardVideoError"}},
        {"closed after the end", Rewarded::ByPlayer, 6, {"_rewardVideoComplete"}},
        {"player never closes", Rewarded::ByPlayer, -1, {}},
        {"host swallows it", Rewarded::NeverAnswer, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopHostOptions o;
        o.rewardedAnswer = c.mode;
        // A new host for each case, with the world and the listener kept; Make empties the list in
        // between.
        DesktopHost& h = Make(o);
        ASSERT_TRUE(Call(h, "ShowRewardedVideo", {"DoubleGold"}));
        EXPECT_TRUE(h.rewarded().showing);
        EXPECT_EQ(h.rewarded().tag, "DoubleGold");
        Frames(1);
        EXPECT_TRUE(listener->got.empty());  // nothing before the countdown ends
        // Ten seconds, longer than the countdown and the latest press, so a second answer would
        // also show up.
        for (int i = 0; i < 10 * 60; ++i) {
            // Seconds become a frame index: 2 s is frame 120 and 6 s is frame 360. The test for a
            // negative value keeps the cases that never press out of it.
            if (c.closeAfter >= 0 && i == int(c.closeAfter * 60)) h.CloseRewarded();
            Frames(1);
        }
        EXPECT_EQ(listener->got, c.answers);
        h.CloseRewarded();  // a second press after the answer says nothing more
        Frames(1);
        // Where the player never closed, the press above was the first one and may bring an
        // answer, so that case is left out.
        if (c.mode != Rewarded::ByPlayer || c.closeAfter >= 0) {
            EXPECT_EQ(listener->got, c.answers);
        }
    }
}

TEST_F(DesktopHostTest, ZeroLengthAdvertisementAnswersAtTheNextFrame) {
    DesktopHostOptions o;
    o.rewardedAnswer = Rewarded::AutoComplete;
    o.rewardedSeconds = 0;
    DesktopHost& h = Make(o);
    Call(h, "ShowRewardedVideo", {"superspeed"});
    // Two frames leave room for the host to see the countdown over and for its message to be
    // delivered.
    Frames(2);
    EXPECT_EQ(listener->got, std::vector<std::string>{"_rewardVideoComplete"});
}

// A refused request is answered with an error of its own, so whoever asked does not wait for the
// advertisement that belongs to someone else.
TEST_F(DesktopHostTest, RequestWhileOneShowsIsRefusedAtOnce) {
    DesktopHostOptions o;
    o.rewardedAnswer = Rewarded::AutoComplete;
    DesktopHost& h = Make(o);
    Call(h, "ShowRewardedVideo", {"first"});
    // nullopt stands for a null string. It is a valid argument, listed as null at the end of this
    // test.
    Call(h, "ShowRewardedVideo", {std::nullopt});
    Frames(1);
    EXPECT_EQ(listener->got, std::vector<std::string>{"_rewardVideoError"});
    // The running advertisement keeps its tag and still completes once its 5 s are over.
    EXPECT_EQ(h.rewarded().tag, "first");
    Frames(6 * 60);
    EXPECT_EQ(listener->got, (std::vector<std::string>{"_rewardVideoError", "_rewardVideoComplete"}));
    EXPECT_EQ(h.calls().back(), "ShowRewardedVideo(null)");
}

TEST_F(DesktopHostTest, EventsAndEventInfo) {
    DesktopHost& h = Make();
    EXPECT_TRUE(Call(h, "SendEvent", {"money", "100", std::nullopt}));
    ASSERT_EQ(h.events().size(), 1u);
    // An event keeps the null argument as an empty text, so a row has as many entries as the call
    // had arguments.
    EXPECT_EQ(h.events()[0], (std::vector<std::string>{"money", "100", ""}));
    EXPECT_TRUE(Call(h, "SendEventInfo"));
    Frames(1);
    // As many messages as the identity push at start has values; just the number is checked here.
    EXPECT_EQ(listener->got.size(), 4u);
}

TEST_F(DesktopHostTest, UnknownThingsAreRefusedAndLogged) {
    DesktopHost& h = Make();
    eng::LogCapture log;
    EXPECT_FALSE(Call(h, "Explode"));
    // A method is found by name and argument count together, so a known name with the wrong count
    // is unknown.
    EXPECT_FALSE(Call(h, "ShowRewardedVideo"));  // wrong number of arguments
    // A handle that is not the proxy object. The name is valid, so only the handle can cause the
    // refusal, and the banner check below proves nothing ran.
    EXPECT_FALSE(h.CallVoid(obj + 1000, "showBannerAd", {}));
    EXPECT_EQ(h.FindClass("com.other.Proxy"), 0u);
    EXPECT_EQ(h.GetStaticObject(cls, "other"), 0u);
    EXPECT_FALSE(h.bannerShown());
    EXPECT_TRUE(log.Contains("desktop host: no method Explode taking 0 strings", true));
    EXPECT_TRUE(log.Contains("desktop host: no method ShowRewardedVideo taking 0 strings", true));
    // Class, field and method are given by name in one call, so no handle is needed.
    EXPECT_TRUE(h.CallStatic("com.pelmo.MainProxy", "instance", "showBannerAd", {}));
    EXPECT_TRUE(h.bannerShown());
}

TEST(NoHostTest, DropsCallsAndSaysSoOncePerClass) {
    eng::NoHost none;
    eng::LogCapture log;
    EXPECT_FALSE(none.CallStatic("com.pelmo.MainProxy", "instance", "showBannerAd", {}));
    EXPECT_FALSE(none.CallStatic("com.pelmo.MainProxy", "instance", "HideBanner", {}));
    // Two different methods of one class leave a single log line, so a game that calls often does
    // not fill the log.
    EXPECT_EQ(log.Count("no host application"), 1u);
}

}  // namespace

namespace {

// Walks one host through its whole screen: banner, native placement, then two rewarded
// advertisements. The order matters, since the listener's list grows over both advertisements and
// is not cleared between them.
TEST_F(DesktopHostTest, ScreenShowsWhatTheHostShows) {
    DesktopHostOptions o;
    o.screen = true;
    DesktopHost& h = Make(o);
    Call(h, "showBannerAd");
    Frames(1);
    auto* root = eng::World::Get().Find("[HOST] advertisements");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->persistent());
    EXPECT_TRUE(eng::World::Get().Find("Banner")->activeInHierarchy());
    EXPECT_EQ(eng::World::Get().Find("Native"), nullptr);  // inactive objects are not found
    EXPECT_EQ(eng::World::Get().Find("Rewarded"), nullptr);
    // The banner fills the strip the game keeps free, and takes no presses.
    auto* banner = eng::World::Get().Find("Banner")->GetComponent<eng::RectTransform>();
    // The game lays out around SafeArea's strip, so a banner of another height would cover its
    // controls or leave a gap.
    EXPECT_NEAR(banner->screenRect().height, eng::SafeArea::BannerPixels(), 0.5f);
    EXPECT_FALSE(eng::EventSystem::IsPointerOverUI({640, 715}));

    // A native placement shows only in a slot a window reserves, exactly there.
    Call(h, "showNative");
    Frames(1);
    // The host has accepted showNative, yet without a slot there is no place to draw it.
    EXPECT_EQ(eng::World::Get().Find("Native"), nullptr);
    eng::Canvas& window = eng::ui::CreateCanvas("Window");
    eng::RectTransform& slot = eng::ui::CreateElement("Slot", window.transform(), {300, 120}, {-200, -100});
    slot.object().AddComponent<eng::NativeAdSlot>();
    // The host follows the slot while frames run, so its rectangle can be compared only after one.
    Frames(1);
    auto* native = eng::World::Get().Find("Native");
    ASSERT_NE(native, nullptr);
    eng::Rect want = slot.screenRect(), got = native->GetComponent<eng::RectTransform>()->screenRect();
    EXPECT_NEAR(got.x, want.x, 0.5f);
    EXPECT_NEAR(got.y, want.y, 0.5f);
    EXPECT_NEAR(got.width, want.width, 0.5f);
    EXPECT_NEAR(got.height, want.height, 0.5f);
    // Hiding the slot is enough to hide the placement, though the game has not called HideNative.
    slot.object().SetActive(false);
    Frames(1);
    EXPECT_EQ(eng::World::Get().Find("Native"), nullptr);

    Call(h, "ShowRewardedVideo", {"beeamount"});
    Frames(1);
    auto* countdown = eng::World::Get().Find("Countdown");
    ASSERT_NE(countdown, nullptr);
    // One frame has passed and about 4.98 s are left, but the text still says 5: the seconds are
    // not cut down.
    EXPECT_EQ(countdown->GetComponent<eng::Text>()->text, "Reward in 5 s");
    auto* close = eng::World::Get().Find("Close")->GetComponent<eng::Button>();
    // Copied now, since the button changes its look when the reward is earned.
    eng::vec4 earlyLook = close->GetComponent<eng::Image>()->color;
    close->Click();  // closed early
    Frames(2);
    EXPECT_EQ(listener->got, std::vector<std::string>{"_rewardVideoError"});
    EXPECT_EQ(eng::World::Get().Find("Rewarded"), nullptr);

    Call(h, "ShowRewardedVideo", {std::nullopt});
    // 301 frames are just over the 5 s, so the countdown has ended but nobody has pressed the
    // button.
    Frames(5 * 60 + 1);
    EXPECT_EQ(eng::World::Get().Find("Countdown")->GetComponent<eng::Text>()->text, "Reward earned");
    // Collect does not look like the early close.
    EXPECT_NE(eng::World::Get().Find("Close")->GetComponent<eng::Image>()->color, earlyLook);
    // The same button that gave an error before now collects the reward, because the countdown is
    // over.
    eng::World::Get().Find("Close")->GetComponent<eng::Button>()->Click();
    Frames(1);
    EXPECT_EQ(listener->got, (std::vector<std::string>{"_rewardVideoError", "_rewardVideoComplete"}));

    // A fresh world gets the screen again.
    eng::World::Reset();
    // The host outlives the world, so it has to notice that its objects are gone and build them
    // again.
    Frames(1);
    EXPECT_NE(eng::World::Get().Find("[HOST] advertisements"), nullptr);
}

// Environment variables belong to the whole process, so they are cleared first, or a value from
// the shell would decide the defaults checked here.
TEST(DesktopHostOptionsTest, ProgramOptionsFollowTheWindowAndTheEnvironment) {
    unsetenv("MEADOWHIVE_REWARDED");
    unsetenv("MEADOWHIVE_REWARDED_SECONDS");
    EXPECT_EQ(DesktopHostOptions::ForProgram(true).rewardedAnswer, Rewarded::ByPlayer);
    EXPECT_TRUE(DesktopHostOptions::ForProgram(true).screen);
    EXPECT_EQ(DesktopHostOptions::ForProgram(false).rewardedAnswer, Rewarded::AutoComplete);
    EXPECT_FALSE(DesktopHostOptions::ForProgram(false).screen);
    // The variables win over the choice made from the window: without one the answer would be
    // AutoComplete.
    setenv("MEADOWHIVE_REWARDED", "never", 1);
    setenv("MEADOWHIVE_REWARDED_SECONDS", "0.5", 1);
    EXPECT_EQ(DesktopHostOptions::ForProgram(false).rewardedAnswer, Rewarded::NeverAnswer);
    EXPECT_FLOAT_EQ(DesktopHostOptions::ForProgram(false).rewardedSeconds, 0.5f);
    // The checks above are EXPECTs, which do not leave the function, so these run even after a
    // failure and later tests start without the variables.
    unsetenv("MEADOWHIVE_REWARDED");
    unsetenv("MEADOWHIVE_REWARDED_SECONDS");
}

}  // namespace
