#pragma once
// The shapes of the events through which gameplay asks for reports and advertisements. Gameplay
// sits below the platform, so a class that wants one raises an event of its own of these shapes
// and the platform's listener (platform/PlatformCues.h) sends the report or shows the
// advertisement, at once and in the order they are raised.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

// One report: its name and two parameters, as the reports file keeps them.
using ReportEvent = eng::Event<const std::string&, const std::string&, const std::string&>;

// The advertisement operations that need no answer.
enum class AdAsk { ShowBanner, ReShowBanner, HideBanner, ShowNative, HideNative, ShowInterstitial };
using AdEvent = eng::Event<AdAsk>;

// A rewarded advertisement: the platform calls the callback with whether it was watched (never,
// when the request is dropped), the optional placement tag goes to the host.
using RewardedVideoEvent = eng::Event<std::function<void(bool)>, std::optional<std::string>>;
