// What the host bridge and the report sender cost the frame. A report handed to the sender costs
// the main thread only the queueing and the routine's start; the HTTPS round trip (handshake
// included) runs on the worker, shown for comparison by a request waited for in full.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostMessages.h"
#include "platform/ReportSender.h"
#include "platform/SDKProxy.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/TestWorld.h"

namespace {
using testing_support::HttpsTestServer;

// Built on first use and kept until the process ends, so both report benchmarks talk to the same
// server.
HttpsTestServer& Server() {
    static HttpsTestServer server;
    return server;
}

// Times one Send plus the frame after it. Waiting for the answer happens with the clock stopped,
// so each timed send starts with no report outstanding.
void BM_ReportSendOnTheFrame(benchmark::State& state) {
    testing_support::ResetEngine("/tmp/mh-bench-host");
    if (!Server().ok()) return state.SkipWithError("no local HTTPS server");
    eng::HostBridge::Install(std::make_unique<eng::DesktopHost>());
    ReportSender::Install({Server().url(), Server().caFile()});
    ReportSender& sender = ReportSender::Instance();
    eng::World::Get().Frame(1.0f / 60.0f);
    for (auto _ : state) {
        sender.Send("pickhoney", "0", "0");
        eng::World::Get().Frame(1.0f / 60.0f);
        state.PauseTiming();
        // Without this drain, unanswered reports would pile up over the iterations and later sends
        // would be timed against a busier sender.
        while (sender.Outstanding() > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            eng::World::Get().Frame(1.0f / 60.0f);
        }
        state.ResumeTiming();
    }
    // Put an empty configuration in place of the test server's address, so benchmarks that run
    // later in this process do not report to it.
    ReportSender::Install({});
    eng::HostBridge::Install(nullptr);
    eng::World::Reset();
}
// The count is fixed because the library would choose it from the timed part alone, while the
// untimed waits make the real run much longer.
BENCHMARK(BM_ReportSendOnTheFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_ReportRoundTripOffTheFrame(benchmark::State& state) {
    if (!Server().ok()) return state.SkipWithError("no local HTTPS server");
    eng::HttpsClient client({Server().caFile()});
    std::string url = eng::HttpsClient::BuildUrl(Server().url(), "/error", {{"evt", "bench"}});
    for (auto _ : state) {
        bool done = false;
        // The callback writes to a local of this iteration, so the loop must not go on before it
        // has run. Polling without a sleep keeps sleep granularity out of the measured time.
        client.Get(url, [&](const eng::HttpsResult&) { done = true; });
        while (!done) client.Poll();
    }
}
BENCHMARK(BM_ReportRoundTripOffTheFrame)->Unit(benchmark::kMillisecond)->Iterations(100);

class Sink : public eng::HostReceiver {
public:
    int count = 0;
    Sink() {
        OnHostMessage("GetUserId", [this](const std::string&) { ++count; });
    }
};

void BM_HostMessagesPerFrame(benchmark::State& state) {
    testing_support::ResetEngine("/tmp/mh-bench-host");
    // The object's name and the handler's message name must match the strings posted below.
    eng::CreateObject("SDKProxy").AddComponent<Sink>();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) eng::HostMessages::Post("SDKProxy", "GetUserId", "u-1");
        eng::HostMessages::Deliver();
    }
    // Time is reported per batch of n messages, the item rate per message.
    state.SetItemsProcessed(state.iterations() * n);
    eng::World::Reset();
}
BENCHMARK(BM_HostMessagesPerFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_BridgeCallToTheDesktopHost(benchmark::State& state) {
    testing_support::ResetEngine("/tmp/mh-bench-host");
    eng::HostBridge::Install(std::make_unique<eng::DesktopHost>());
    SDKProxy& p = SDKProxy::getInstance();
    for (auto _ : state) p.SendEvent("money", "1000", "0");
    eng::HostBridge::Install(nullptr);
    eng::World::Reset();
}
BENCHMARK(BM_BridgeCallToTheDesktopHost)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
