// The game's bridge against the desktop stand-in host, as the headless program runs it.
#include <gtest/gtest.h>

#include "data/PlayerSettings.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/GamepadRumble.h"
#include "engine/ui/Button.h"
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
