/*
 * Checks the path of a game report from SendMsg to the host and, when an endpoint is set, to a
 * local HTTPS server. The host gets the event in either case, while the web request runs in the
 * background and its outcome is handled as frames pass. ReportSender::Install chooses the
 * endpoint, so a test installs its settings before it sends, and waits for outstanding requests
 * before it looks at the results.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"
#include "platform/ReportSender.h"
#include "platform/SDKProxy.h"
#include "platform/SendPointMsg.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestWorld.h"

namespace {
using testing_support::HttpsTestServer;

// Forwarders are cleared on both sides of a test, because a leftover one would pass reports on
// again and spoil the exact call lists.
class ReportSenderTest : public RecordingHostWorld {
  protected:
    // One server serves the whole suite and its request list carries over between tests, so a test
    // compares with the count it took beforehand.
    static void SetUpTestSuite() { server = new HttpsTestServer(); }
    static void TearDownTestSuite() { delete server; }
    void SetUp() override {
        RecordingHostWorld::SetUp();
        SendPointMsg::ClearForwarders();
    }
    void TearDown() override {
        SendPointMsg::ClearForwarders();
        // Empty settings leave no endpoint behind, so a later test does not send to this one's
        // server.
        ReportSender::Install({});
        RecordingHostWorld::TearDown();
    }
    void Identity() {
        SDKProxy& p = SDKProxy::getInstance();
        p.AppName = "Meadowhive";
        p.Version = "1.0.0";
        // The space is deliberate: it has to be escaped in the request URL.
        p.Channel = "store one";
        p.UserId = "u-1";
    }
    // Frames until every request is back and handled.
    void Settle() {
        // Frames must keep running during the wait, since finished requests are handled on the
        // frame and the count would otherwise not reach zero.
        HttpsTestServer::WaitFor([] { return ReportSender::Instance().Outstanding() == 0; },
                                 [this] { Frames(1); });
        Frames(2);
    }
    static inline HttpsTestServer* server = nullptr;
};

TEST_F(ReportSenderTest, WithoutEndpointReportsGoToTheHostOnly) {
    ReportSender::Install({});
    eng::LogCapture log;
    SendPointMsg::Instance().SendMsg("money", "100", "0");
    EXPECT_EQ(host->calls, std::vector<std::string>{"SendEvent(money, 100, 0)"});
    // This log text goes with a web report, so its absence shows that none was started.
    EXPECT_FALSE(log.Contains("发送消息："));
    Frames(3);
    EXPECT_EQ(ReportSender::Instance().Outstanding(), 0u);
}

TEST_F(ReportSenderTest, SendsTheReportRequestOffTheFrame) {
    ASSERT_TRUE(server->ok());
    ReportSender::Install({server->url(), server->caFile()});
    Identity();
    eng::LogCapture log;
    size_t before = server->Requests().size();
    SendPointMsg::Instance().SendMsg("pickhoney", "发", "a&b");
    EXPECT_EQ(ReportSender::Instance().Outstanding(), 1u);  // SendMsg returned before the request ended
    EXPECT_EQ(host->calls, std::vector<std::string>{"SendEvent(pickhoney, 发, a&b)"});
    EXPECT_TRUE(log.Contains("发送消息：Meadowhive 1.0.0 store one u-1 pickhoney 发 a&b"));
    Settle();
    auto req = server->Requests();
    ASSERT_EQ(req.size(), before + 1);
    // Values are percent-encoded as UTF-8: the space becomes %20 and 发 becomes its three bytes E5
    // 8F 91. The & becomes %26; left as it is, it would end par2 early and start another
    // parameter.
    EXPECT_EQ(req.back(),
              "/error?app=Meadowhive&ver=1.0.0&channel=store%20one&uid=u-1&evt=pickhoney&par1=%E5%8F%91&par2="
              "a%26b");
    EXPECT_FALSE(log.Contains("error", true));
    EXPECT_TRUE(ReportSender::Instance().lastFailure().empty());
}

TEST_F(ReportSenderTest, EachFailedRequestLogsErrorOnce) {
    ASSERT_TRUE(server->ok());
    struct Case {
        const char* name;
        ReportSettings settings;
        std::string evt;
    };
    // Three different stages of failure: an error status from the server, a certificate that
    // cannot be verified because no CA file is given, and a connection that is never made.
    std::vector<Case> cases = {
        {"server answers 500", {server->url(), server->caFile()}, "fail"},
        {"untrusted certificate", {server->url(), ""}, "x"},
        {"nobody listening", {"https://127.0.0.1:1", server->caFile()}, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportSender::Install(c.settings);
        eng::LogCapture log;
        SendPointMsg::Instance().SendMsg(c.evt, "0", "0");
        SendPointMsg::Instance().SendMsg(c.evt, "1", "0");
        Settle();
        EXPECT_EQ(log.Count("error"), 2u);
        size_t errors = 0;
        // The count above goes by text alone; this one also requires the error level and the exact
        // text, adding 1 for each line that fits.
        for (auto& l : log.lines()) errors += l.error && l.text == "error";
        EXPECT_EQ(errors, 2u);
        EXPECT_FALSE(ReportSender::Instance().lastFailure().empty());
    }
}

TEST_F(ReportSenderTest, EndpointMustBeHttps) {
    eng::LogCapture log;
    ReportSender::Install({"http://127.0.0.1:8080", ""});
    EXPECT_TRUE(
        log.Contains("report endpoint refused (an https URL is needed): http://127.0.0.1:8080", true));
    // A refused endpoint is stored as empty, so the send below behaves as if none were set and
    // reaches the host once.
    EXPECT_TRUE(ReportSender::Settings().endpoint.empty());
    SendPointMsg::Instance().SendMsg("gohome", "1", "0");
    EXPECT_FALSE(log.Contains("发送消息："));
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(ReportSenderTest, ALaterInstallReplacesTheEarlierOne) {
    ReportSender::Install({});
    ReportSender::Install({});
    SendPointMsg::Instance().SendMsg("NextLevel", "2", "0");
    EXPECT_EQ(host->calls, std::vector<std::string>{"SendEvent(NextLevel, 2, 0)"});  // forwarded once
}

}  // namespace
