// The game's bridge against the desktop stand-in host, as the headless program runs it.
#include <gtest/gtest.h>

#include "data/PlayerSettings.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/GamepadRumble.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "platform/AdvManager.h"
#include "platform/PlatformCues.h"
#include "platform/SDKProxy.h"
#include "tests/support/TestWorld.h"
#include "ui/motion/ButtonClick.h"

namespace {
using eng::DesktopHostOptions;

class DesktopHostGameTest : public testing_support::TestWorld {
  protected:
    eng::DesktopHost& Install(DesktopHostOptions::Rewarded answer) {
        DesktopHostOptions o = DesktopHostOptions::ForProgram(false);
        o.rewardedAnswer = answer;
        o.appName = "Meadowhive";
        o.userId = "device-1";
        auto h = std::make_unique<eng::DesktopHost>(o);
        eng::DesktopHost& ref = *h;
        eng::HostBridge::Install(std::move(h));
        AttachPlatformCues();  // the platform listener of the game scene
        return ref;
    }
    void TearDown() override {
        eng::HostBridge::Install(nullptr);
        TestWorld::TearDown();
    }
};

TEST_F(DesktopHostGameTest, IdentityPushedBeforeTheBridgeExistsStillArrives) {
    Install(DesktopHostOptions::Rewarded::AutoComplete);
    Frames(30);  // the host spoke before the game made its bridge object
    SDKProxy& p = SDKProxy::getInstance();
    Frames(1);
    EXPECT_EQ(p.AppName, "Meadowhive");
    EXPECT_EQ(p.Channel, "desktop");
    EXPECT_EQ(p.UserId, "device-1");
}

TEST_F(DesktopHostGameTest, RewardedPurchaseOutcomes) {
    struct Case {
        DesktopHostOptions::Rewarded answer;
        std::vector<bool> results;  // after 10 s of frames
    };
    std::vector<Case> cases = {{DesktopHostOptions::Rewarded::AutoComplete, {true}},
                               {DesktopHostOptions::Rewarded::AutoError, {false}},
                               {DesktopHostOptions::Rewarded::NeverAnswer, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        eng::World::Reset();
        eng::DesktopHost& host = Install(c.answer);
        std::vector<bool> results;
        AdvManager::ShowBanner();
        AdvManager::ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "beeamount");
        EXPECT_TRUE(host.bannerShown());
        EXPECT_TRUE(host.rewarded().showing);
        Frames(600);
        EXPECT_EQ(results, c.results);
        if (c.results.empty()) {
            Frames(111, 1.0f);  // the game gives up on the silent host
            EXPECT_EQ(results, std::vector<bool>{false});
        }
    }
}

// A player closes the gold window (which asks for an interstitial) and at once presses "Hire": the
// stand-in's full-screen card must not open under his finger and take the release, or the hire
// he pressed for never happens. The card waits until the finger is up.
TEST_F(DesktopHostGameTest, AnInterstitialWaitsForTheFingerSoTheTapItInterruptsStillClicks) {
    DesktopHostOptions o = DesktopHostOptions::ForProgram(true);  // the window's stand-in, card and all
    o.interstitialGraceSeconds = 0;
    auto owned = std::make_unique<eng::DesktopHost>(o);
    eng::DesktopHost& host = *owned;
    eng::HostBridge::Install(std::move(owned));
    AttachPlatformCues();
    eng::Canvas& canvas = eng::ui::CreateCanvas("Station panel");
    eng::Button& hire = eng::ui::CreateButton("Hire", canvas.object().transform, {300, 120}, {0, 0}, {1, 1, 1, 1});
    int hires = 0;
    hire.onClick.Add([&] { ++hires; });
    Frames(2);
    const eng::vec2 centre{eng::Screen::width / 2.0f, eng::Screen::height / 2.0f};
    ASSERT_EQ(eng::EventSystem::Raycast(centre), hire.GetComponent<eng::Image>()) << "the button is at the centre";

    eng::Input::PointerPress(centre);
    AdvManager::ShowInterstitial();
    // Held 1.75 s: past the longest delay before the card (1.5 s) and inside the shortest time a
    // card would stay up once shown (from 0.5 s to 2 s), so a card that did not wait is up now.
    Frames(105, 1.0f / 60.0f);
    EXPECT_TRUE(host.card().kind.empty()) << "no card opens under a held finger";
    eng::Input::PointerRelease(centre);
    Frames(1);
    EXPECT_EQ(hires, 1) << "the tap the interstitial was asked during still hires";
    Frames(3);
    EXPECT_EQ(host.card().kind, "interstitial") << "and the card shows once the finger is up";
}

TEST_F(DesktopHostGameTest, AButtonPressRumblesTheGamepadWhileVibrationIsOn) {
    Install(DesktopHostOptions::Rewarded::AutoComplete);
    std::vector<std::pair<float, uint32_t>> rumbles;
    eng::GamepadRumble::Install(
        [&](float s, uint32_t ms) {
            rumbles.emplace_back(s, ms);
            return true;
        },
        [] { return true; });
    eng::Object& o = eng::CreateObject("Button");
    auto& button = o.AddComponent<eng::Button>();
    o.AddComponent<ButtonClick>();
    Frames(1);
    button.Click();
    EXPECT_TRUE(rumbles.empty()) << "vibration never switched on";
    kVibrateSetting.Store(true);
    button.Click();
    using eng::DesktopDevice;
    EXPECT_EQ(rumbles, (std::vector<std::pair<float, uint32_t>>{{DesktopDevice::kVibrateStrength, 5},
                                                                {DesktopDevice::kMediumImpact.strength,
                                                                 DesktopDevice::kMediumImpact.milliseconds}}))
        << "the tap's vibrate(5), then the feedback package's medium impact, which is what is felt";
    eng::GamepadRumble::Install(nullptr, nullptr);
}

}  // namespace
