/*
 * Fills in the installation's device id, user id and version when the component wakes, and
 * supplies the hash and time stamp a new id is built from.
 */
#include "frame/AppManager.h"

#include <cmath>

#include "data/PlayerSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/Prefs.h"

// The device info comes first: GetUserId hashes it when no id is stored.
void AppManager::Init() {
    GetDeviceInfo();
    GetUserId();
    SetVersion();
}

void AppManager::GetDeviceInfo() {
    deviceInfo = eng::Application::deviceUniqueIdentifier;
}

void AppManager::SetVersion() {
    version = eng::Application::version;
}

std::string AppManager::GetUserId() {
    if (kUserId.Has()) {
        userId = kUserId.Get();
    } else {
        userId = GetMd5Str(deviceInfo + std::to_string(GetTimeStamp(false)));
        kUserId.Store(userId);
        eng::Prefs::Save();
    }
    eng::Log::Info("userid : " + userId);
    return userId;
}

std::string AppManager::GetMd5Str(const std::string& text) {
    return eng::Md5Hex(text);
}

int64_t AppManager::GetTimeStamp(bool bflag) {
    eng::DateTime now = eng::Clock::UtcNow();
    double ticks = static_cast<double>(now.ticks - eng::DateTime::kUnixEpochTicks);
    // 1.5 s after the epoch gives 1500 without bflag and 2 with it, as llround takes halves away
    // from zero.
    double units = ticks / (bflag ? eng::DateTime::kTicksPerSecond : eng::DateTime::kTicksPerSecond / 1000);
    return std::llround(units);
}

std::string AppManager::GetDate() {
    return eng::Clock::LocalDate("%Y-%m-%d");
}
