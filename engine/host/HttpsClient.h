#pragma once
// One-shot HTTPS GET requests off the frame. On the desktop requests run one after another on a
// worker thread of their own (a TLS handshake alone costs milliseconds, which no frame should pay);
// in the browser they go through its fetch, which never blocks the page's one thread. Either way
// the results wait until the main thread calls Poll, which runs the completion callbacks there.
// Only https is spoken, redirects are not followed, and the peer's certificate and name are
// always verified: against `caFile` when set (a private endpoint), else the system's CA store (the
// browser verifies against its own store and ignores `caFile`). The response body is not read.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct HttpsResult {
    bool ok = false;    // transfer finished with a 2xx status
    long status = 0;    // HTTP status, 0 when no response came
    std::string error;  // why it failed (empty when ok)
};

struct HttpsOptions {
    std::string caFile;        // PEM bundle to trust instead of the system store
    long timeoutSeconds = 15;  // whole transfer
    size_t maxQueued = 64;     // requests waiting beyond this are refused
    std::string userAgent = "meadowhive";
};

class HttpsClient {
  public:
    explicit HttpsClient(HttpsOptions options = {});
    // Aborts the transfer in flight, drops the queue (their callbacks never run) and joins.
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    using Done = std::function<void(const HttpsResult&)>;
    // Queues a GET of `url`. False (done never runs) when the queue is full.
    bool Get(std::string url, Done done);
    // Main thread: runs the callbacks of finished requests. Never blocks on the network.
    void Poll();
    // Requests queued, running, or finished and not yet polled.
    size_t Outstanding() const;

    // RFC 3986 percent-encoding: everything except A-Z a-z 0-9 - . _ ~ becomes %XX (UTF-8 bytes).
    static std::string PercentEncode(std::string_view text);
    // `base` must be an https URL ("https://host[:port]"); its path, query and fragment are replaced
    // by `path` and the encoded `query` pairs in the given order. Empty when base is not usable.
    static std::string BuildUrl(const std::string& base, const std::string& path,
                                const std::vector<std::pair<std::string, std::string>>& query);

  private:
    // The platform's side: curl on a worker thread (HttpsClient.cpp) or the browser's fetch
    // (web/HttpsClientFetch.cpp).
    struct Transport;
    std::unique_ptr<Transport> transport_;
};

}  // namespace eng
