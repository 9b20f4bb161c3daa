#include "platform/ReportSender.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/SDKProxy.h"
#include "platform/SendPointMsg.h"

namespace {
ReportSettings& Current() {
    static ReportSettings s;
    return s;
}
int& Generation() {
    static int g = 0;
    return g;
}
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

ReportSettings ReportSettings::FromEnvironment() {
    ReportSettings s;
    s.endpoint = Env("MEADOWHIVE_REPORT_ENDPOINT");
    s.caFile = Env("MEADOWHIVE_REPORT_CA_FILE");
    return s;
}

void ReportSender::Install(ReportSettings settings) {
    if (!settings.endpoint.empty() && eng::HttpsClient::BuildUrl(settings.endpoint, "/error", {}).empty()) {
        eng::Log::Error("report endpoint refused (an https URL is needed): " + settings.endpoint);
        settings.endpoint.clear();
    }
    Current() = std::move(settings);
    if (ReportSender* r = Existing()) {
        // Requests of the old settings are dropped with their client; the next report starts one
        // for the new settings.
        r->StopAllRoutines();
        r->client_.reset();
    }
    // The report point has no way to take a forwarder back: an older one stays registered and
    // does nothing once a newer Install has run.
    int generation = ++Generation();
    SendPointMsg::AddForwarder(
        [generation](const std::string& evt, const std::string& s1, const std::string& s2) {
            if (generation != Generation()) return;
            SDKProxy::getInstance().SendEvent(evt, s1, s2);
            if (!Current().endpoint.empty()) ReportSender::Instance().Send(evt, s1, s2);
        });
}

const ReportSettings& ReportSender::Settings() {
    return Current();
}

void ReportSender::Send(const std::string& evt, const std::string& par1, const std::string& par2) {
    if (Current().endpoint.empty()) return;
    if (!client_) {
        eng::HttpsOptions o;
        o.caFile = Current().caFile;
        o.timeoutSeconds = Current().timeoutSeconds;
        client_ = std::make_unique<eng::HttpsClient>(o);
    }
    StartRoutine(SendRoutine(evt, par1, par2));
}

eng::Routine ReportSender::SendRoutine(std::string evt, std::string par1, std::string par2) {
    SDKProxy& sdk = SDKProxy::getInstance();
    std::string app = sdk.AppName, ver = sdk.Version, channel = sdk.Channel, uid = sdk.UserId;
    eng::Log::Info("发送消息：" + app + " " + ver + " " + channel + " " + uid + " " + evt + " " + par1 + " " +
                   par2);
    std::string url = eng::HttpsClient::BuildUrl(Current().endpoint, "/error",
                                                 {{"app", app},
                                                  {"ver", ver},
                                                  {"channel", channel},
                                                  {"uid", uid},
                                                  {"evt", evt},
                                                  {"par1", par1},
                                                  {"par2", par2}});
    struct Outcome {
        bool done = false;
        eng::HttpsResult result;
    };
    // Shared with the callback: if this routine dies first (its holder destroyed), the client
    // goes with it and the callback never runs.
    auto outcome = std::make_shared<Outcome>();
    bool queued = client_ && client_->Get(url, [outcome](const eng::HttpsResult& r) {
        outcome->done = true;
        outcome->result = r;
    });
    if (!queued) {
        outcome->result.error = "too many reports waiting";
    } else {
        // The frame keeps `outcome` alive for the whole wait. The awaiter is a named local: this
        // compiler mishandles lambda temporaries inside a co_await expression.
        Outcome* o = outcome.get();
        auto finished = eng::WaitUntil([o] { return o->done; });
        co_await finished;
    }
    if (!outcome->result.ok) {
        lastFailure_ = outcome->result.error;
        eng::Log::Error("error");
    }
}

void ReportSender::Update() {
    if (client_) client_->Poll();
}

void ReportSender::OnDestroy() {
    client_.reset();
}
