#pragma once
// Identity of the installation: a stable anonymous user id, fixed at the first run on a device
// (MD5 of the device id and the first-run time) and kept in the "UserId" preference. Exists only
// where it is placed or first asked for; nothing in the game reads its values.
#include <cstdint>
#include <string>

#include "core/MonoSingleton.h"
#include "data/PlayerSettings.h"

class AppManager : public MonoSingleton<AppManager> {
  public:
    std::string platform;
    std::string userId;
    std::string version;
    std::string appName = "qesto_xxx";
    std::string benchmarkLevel = "0";
    std::string deviceInfo;

    static constexpr const char* kUserIdKey = kUserId.key;

    void Awake() override { Init(); }

    void Init();
    // The stored id, or a new one made and stored; logs "userid : <id>".
    std::string GetUserId();
    void GetDeviceInfo();
    void SetVersion();
    std::string getChannel() const { return "android"; }

    const std::string& Version() const { return version; }
    const std::string& AppName() const { return appName; }
    const std::string& BenchmarkLevel() const { return benchmarkLevel; }

    // 32 lower-case hex digits of the MD5 digest of the text's bytes.
    static std::string GetMd5Str(const std::string& text);
    // UTC time since 1970-01-01, in seconds when bflag, else milliseconds, rounded to nearest.
    static int64_t GetTimeStamp(bool bflag);
    // The local date as "yyyy-MM-dd".
    static std::string GetDate();
};
