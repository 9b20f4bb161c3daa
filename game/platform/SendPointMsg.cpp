/*
 * Appends each report to a capped local file, then hands it to the registered forwarders, and
 * separately adds up play time for the current day. The forwarder list is static, so registration
 * needs no instance, while the day and the count live in stored settings and survive a restart.
 */
#include "platform/SendPointMsg.h"

#include <nlohmann/json.hpp>

#include "data/PlayerSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
std::vector<SendPointMsg::Forwarder>& Forwarders() {
    static std::vector<SendPointMsg::Forwarder> f;
    return f;
}
}  // namespace

void SendPointMsg::AddForwarder(Forwarder f) {
    Forwarders().push_back(std::move(f));
}
void SendPointMsg::ClearForwarders() {
    Forwarders().clear();
}
std::string SendPointMsg::ReportFilePath() {
    return eng::DataFolder::Path() + "/reports.jsonl";
}

void SendPointMsg::Awake() {
    // The daily counter restarts on the first start of each local day.
    std::string today = eng::Clock::LocalDate("%Y%m%d");
    if (today != kPlayTimeDay.Get()) {
        kPlayTimeDay.Store(today);
        kPlayTimeCount.Store(0);
    }
}

void SendPointMsg::Update() {
    playTimeCountdown -= eng::Time::deltaTime;
    if (playTimeCountdown <= 0) {
        // Game time is credited in whole blocks of 15 seconds; a shorter remainder at exit is not
        // stored.
        int value = kPlayTimeCount.Get() + 15;
        lastPlayTimeCount = value;
        playTimeCountdown = 15;
        kPlayTimeCount.Store(value);
    }
}

void SendPointMsg::SendMsg(const std::string& evt, const std::string& s1, const std::string& s2) {
    nlohmann::json line = {
        {"time", eng::Clock::UtcNow().ToUnixSeconds()}, {"event", evt}, {"par1", s1}, {"par2", s2}};
    std::string path = ReportFilePath();
    std::string text;
    eng::DataFolder::ReadFile(path, text);
    // The size is tested before the new line is added, so the file may exceed the cap by that line
    // until the next report. At 300000 bytes, the search for a newline starts at byte 150000.
    if (text.size() > kReportFileCap) {
        // Keep the newer half, starting at a line boundary.
        size_t cut = text.find('\n', text.size() / 2);
        text = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    }
    text += line.dump() + "\n";
    eng::DataFolder::WriteFileAtomic(path, text);
    // Iterating over a copy lets a forwarder add or clear forwarders without invalidating this
    // loop.
    for (auto& f : std::vector<Forwarder>(Forwarders())) f(evt, s1, s2);
}
