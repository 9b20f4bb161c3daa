#pragma once
// The game's report point and the daily play-time counter. Lives on the persistent "DDOL" holder.
// Every report is kept as one JSON line in "reports.jsonl" in the data folder (capped in size, the
// older half dropped when full) so reports can be read back; forwarders added with AddForwarder
// (the host bridge, the report endpoint) receive each report too. Reporting never fails toward
// the game.
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"

class SendPointMsg : public MonoSingleton<SendPointMsg> {
  public:
    int lastPlayTimeCount = 0;
    float playTimeCountdown = 15;

    static constexpr size_t kReportFileCap = 256 * 1024;  // bytes

    void Awake() override;
    void Update() override;
    void SendMsg(const std::string& evt, const std::string& s1, const std::string& s2);

    using Forwarder =
        std::function<void(const std::string& evt, const std::string& s1, const std::string& s2)>;
    static void AddForwarder(Forwarder f);
    static void ClearForwarders();
    static std::string ReportFilePath();
};
