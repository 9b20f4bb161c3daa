/*
 * Tests an HTTPS client from its string helpers up to real transfers. The helper tests compare
 * encoded text and built URLs with tables of expected output. The fixture tests send requests
 * either to one local server shared by the suite or to bare loopback sockets that fail in a chosen
 * way. A request is started with Get, and its result arrives in a callback only while the test
 * keeps calling Poll.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/host/HttpsClient.h"
#include "tests/support/HttpsTestServer.h"

namespace {
using eng::HttpsClient;
using eng::HttpsResult;
using testing_support::HttpsTestServer;

TEST(PercentEncodeTest, KeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string in, out;
    };
    // Encoding works byte by byte, so one Chinese character becomes three escapes: 发 is E5 8F 91
    // in UTF-8. The last case passes its length explicitly, because a string built from the bare
    // literal would end at the NUL byte and come out empty.
    std::vector<Case> cases = {
        {"abcXYZ019-._~", "abcXYZ019-._~"}, {"a b&c=d?e/f+g#h%", "a%20b%26c%3Dd%3Fe%2Ff%2Bg%23h%25"},
        {"发送", "%E5%8F%91%E9%80%81"},     {"", ""},
        {std::string("\0\n", 2), "%00%0A"},
    };
    for (auto& c : cases) EXPECT_EQ(HttpsClient::PercentEncode(c.in), c.out) << c.in;
}

TEST(BuildUrlTest, HttpsBaseWithPathAndQueryInOrder) {
    struct Case {
        std::string base, out;
    };
    // Scheme, host and port survive, while the base's own path, query and fragment are replaced by
    // the given path. Parameters keep the order given, b before a, and are not sorted. A base that
    // is not https yields an empty string.
    std::vector<Case> cases = {
        {"https://reports.example:8443", "https://reports.example:8443/error?b=2&a=x%20y"},
        {"https://reports.example/old/path?q=1#frag", "https://reports.example/error?b=2&a=x%20y"},
        {"http://reports.example", ""},
        {"ftp://reports.example", ""},
        {"not a url", ""},
        {"", ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(HttpsClient::BuildUrl(c.base, "/error", {{"b", "2"}, {"a", "x y"}}), c.out) << c.base;
}

class HttpsClientTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server = new HttpsTestServer(); }
    static void TearDownTestSuite() { delete server; }
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a server
    // that failed to start.
    void SetUp() override { ASSERT_TRUE(server->ok()) << "the local HTTPS test server did not start"; }

    // Runs one GET to completion, polling like the frame does.
    static HttpsResult Fetch(HttpsClient& client, const std::string& url) {
        bool done = false;
        HttpsResult got;
        std::thread::id ranOn;
        EXPECT_TRUE(client.Get(url, [&](const HttpsResult& r) {
            done = true;
            got = r;
            ranOn = std::this_thread::get_id();
        }));
        // Poll is run between checks of the flag, since without it the callback would not be
        // delivered and the wait would run out.
        EXPECT_TRUE(HttpsTestServer::WaitFor([&] { return done; }, [&] { client.Poll(); }));
        EXPECT_EQ(ranOn, std::this_thread::get_id());  // results come back on the polling thread
        return got;
    }
    static inline HttpsTestServer* server = nullptr;
};

TEST_F(HttpsClientTest, GetReachesTheServerWithTheExactQuery) {
    HttpsClient client({server->caFile()});
    std::string url = HttpsClient::BuildUrl(server->url(), "/error", {{"evt", "pick honey"}, {"par1", "发"}});
    HttpsResult r = Fetch(client, url);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    // The server is shared by the suite and may hold requests of earlier tests, so only the last
    // entry is compared.
    auto req = server->Requests();
    ASSERT_FALSE(req.empty());
    EXPECT_EQ(req.back(), "/error?evt=pick%20honey&par1=%E5%8F%91");
}

TEST_F(HttpsClientTest, FailuresAreResultsNotErrors) {
    // A status of 0 stands for a transfer that ended before any HTTP response came; only the first
    // case gets as far as a status.
    struct Case {
        const char* name;
        std::string caFile;
        std::string url;
        long status;
    };
    // A port nobody listens on: bind one and close it again.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system for a free one, and getsockname then writes the chosen port
    // back into the same struct.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    int closedPort = ntohs(a.sin_port);
    ::close(s);
    std::vector<Case> cases = {
        {"server error status", server->caFile(), server->url() + "/error?evt=fail", 500},
        {"certificate not trusted (system store)", "", server->url() + "/error?evt=x", 0},
        {"nobody listening", server->caFile(), "https://127.0.0.1:" + std::to_string(closedPort) + "/error",
         0},
        {"plain http refused", server->caFile(), "http://127.0.0.1:" + std::to_string(closedPort) + "/error",
         0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpsClient client({c.caFile});
        // Fetch itself expects Get to return true, so even the plain http URL must be accepted
        // first and then fail through the callback.
        HttpsResult r = Fetch(client, c.url);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.error.empty());
    }
}

TEST_F(HttpsClientTest, QueueLimitAndShutdownWithWorkInFlight) {
    // A listener that never accepts: the transfer hangs in its handshake until the client goes.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::listen(s, 4);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    std::string url = "https://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/error";
    // Declared outside the block so that it outlives the client and can still be read after the
    // destructor has run.
    int called = 0;
    {
        eng::HttpsOptions o;
        o.maxQueued = 2;
        HttpsClient client(o);
        EXPECT_TRUE(client.Get(url, [&](const HttpsResult&) { ++called; }));
        // The first one runs once its connection waits in the listener's backlog.
        pollfd pending{s, POLLIN, 0};
        // A listening socket turns readable once a connection is waiting. Without this wait the
        // first request might still occupy a queue place, and the third Get could be refused.
        ASSERT_EQ(::poll(&pending, 1, 10000), 1);
        EXPECT_TRUE(client.Get(url, [&](const HttpsResult&) { ++called; }));
        EXPECT_TRUE(client.Get(url, [&](const HttpsResult&) { ++called; }));
        // One request is running and two fill the queue of maxQueued = 2, so the fourth is refused
        // and Outstanding stays at 3.
        EXPECT_FALSE(client.Get(url, [&](const HttpsResult&) { ++called; }));
        client.Poll();
        EXPECT_EQ(client.Outstanding(), 3u);
    }  // the destructor aborts the hanging transfer instead of waiting for its time-out
    // Requests dropped by the destructor, running or queued, never have their callbacks called.
    EXPECT_EQ(called, 0);
    ::close(s);
}

}  // namespace
