#include "frame/AppManager.h"

#include <openssl/evp.h>

#include <cmath>

#include "data/PlayerSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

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
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        eng::Log::Error("GetMd5Str: MD5 digest failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

int64_t AppManager::GetTimeStamp(bool bflag) {
    eng::DateTime now = eng::Clock::UtcNow();
    double ticks = static_cast<double>(now.ticks - eng::DateTime::kUnixEpochTicks);
    double units = ticks / (bflag ? eng::DateTime::kTicksPerSecond : eng::DateTime::kTicksPerSecond / 1000);
    return std::llround(units);
}

std::string AppManager::GetDate() {
    return eng::Clock::LocalDate("%Y-%m-%d");
}
