#pragma once
// Where the game's reports go. Install (once at start-up) hooks it into the report point
// (SendPointMsg): every report is then passed to the host's "SendEvent", and, when a report
// endpoint is configured, also sent as an HTTPS GET of <endpoint>/error with the query app, ver,
// channel, uid (the identity values the host pushed to SDKProxy), evt, par1, par2, each
// percent-encoded. No endpoint is configured by default.
//
// Each request is a timed routine on the persistent "DDOL" holder: it logs "发送消息：" and the
// seven values separated by single spaces, hands the request to a worker thread (the frame never
// waits on the network), resumes when the result is back and logs "error" once when the request
// failed (no connection, bad certificate, time-out, non-2xx status). Peer and host name are
// always verified; a private endpoint's CA is trusted through `caFile`.
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/host/HttpsClient.h"

struct ReportSettings {
    std::string endpoint;  // "https://host[:port]"; empty: reports go to the host only
    std::string caFile;    // PEM file of the CA to trust for the endpoint; empty: system store
    long timeoutSeconds = 15;
    // MEADOWHIVE_REPORT_ENDPOINT, MEADOWHIVE_REPORT_CA_FILE.
    static ReportSettings FromEnvironment();
};

class ReportSender : public MonoSingleton<ReportSender> {
  public:
    // Replaces the settings of an earlier Install; an endpoint that is not an https URL is
    // refused (logged) and reports then go to the host only.
    static void Install(ReportSettings settings);
    static const ReportSettings& Settings();

    // What the report point's forwarder does with one report.
    void Send(const std::string& evt, const std::string& par1, const std::string& par2);
    // Why the last failed request failed (for the developer panel); empty when none failed.
    const std::string& lastFailure() const { return lastFailure_; }
    // Requests not yet finished (queued, running, or done and not yet picked up).
    size_t Outstanding() const { return client_ ? client_->Outstanding() : 0; }

    void Update() override;
    void OnDestroy() override;

  private:
    eng::Routine SendRoutine(std::string evt, std::string par1, std::string par2);
    std::unique_ptr<eng::HttpsClient> client_;
    std::string lastFailure_;
};
