// The browser's transport for HttpsClient: emscripten_fetch, whose callbacks the page's event loop
// runs between frames on the one thread there is. Finished requests wait for Poll as on the
// desktop, so a completion callback never runs inside a frame's other work.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>

#include "engine/host/HttpsClient.h"

namespace eng {

struct HttpsClient::Transport {
    struct Job {
        HttpsClient::Transport* owner = nullptr;
        Done done;
        HttpsResult result;
        emscripten_fetch_t* fetch = nullptr;  // in flight; null once finished
    };
    HttpsOptions options;
    std::deque<Job> jobs;  // in flight or finished, oldest first (a deque keeps addresses)
    size_t running = 0;

    static void Finished(emscripten_fetch_t* f) {
        auto* job = static_cast<Job*>(f->userData);
        HttpsResult& r = job->result;
        r.status = f->status;
        if (f->status >= 200 && f->status < 300) {
            r.ok = true;
        } else if (f->status == 0) {
            // The browser tells a page nothing more about a refused or failed connection.
            r.error = "no response (network error, refused by the browser, or timed out)";
        } else {
            r.error = "HTTP status " + std::to_string(f->status);
        }
        job->fetch = nullptr;
        --job->owner->running;
        emscripten_fetch_close(f);
    }
};

HttpsClient::HttpsClient(HttpsOptions options) : transport_(std::make_unique<Transport>()) {
    transport_->options = std::move(options);
}

HttpsClient::~HttpsClient() {
    // Closing a fetch in flight aborts it; its callbacks no longer run.
    for (Transport::Job& j : transport_->jobs)
        if (j.fetch) emscripten_fetch_close(j.fetch);
}

bool HttpsClient::Get(std::string url, Done done) {
    Transport& t = *transport_;
    if (t.running >= t.options.maxQueued) return false;
    t.jobs.push_back({&t, std::move(done), {}, nullptr});
    Transport::Job& job = t.jobs.back();
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(std::max(1L, t.options.timeoutSeconds) * 1000);
    attr.userData = &job;
    attr.onsuccess = Transport::Finished;
    attr.onerror = Transport::Finished;
    ++t.running;
    job.fetch = emscripten_fetch(&attr, url.c_str());
    return true;
}

void HttpsClient::Poll() {
    Transport& t = *transport_;
    // Only the finished jobs at the front leave; a callback may queue new requests behind them.
    std::vector<Transport::Job> done;
    while (!t.jobs.empty() && !t.jobs.front().fetch) {
        done.push_back(std::move(t.jobs.front()));
        t.jobs.pop_front();
    }
    for (Transport::Job& j : done)
        if (j.done) j.done(j.result);
}

size_t HttpsClient::Outstanding() const {
    return transport_->jobs.size();
}

std::string HttpsClient::BuildUrl(const std::string& base, const std::string& path,
                                  const std::vector<std::pair<std::string, std::string>>& query) {
    // "https://host[:port]" with anything after the authority dropped; the browser's own URL
    // parser checks the rest when the request is made.
    constexpr std::string_view kScheme = "https://";
    if (base.size() <= kScheme.size()) return {};
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(base[i])) != kScheme[i]) return {};
    size_t end = base.find_first_of("/?#", kScheme.size());
    std::string authority = base.substr(kScheme.size(), end == std::string::npos ? end : end - kScheme.size());
    if (authority.empty() || authority.find_first_of(" \\\"<>@") != std::string::npos) return {};
    std::string out = "https://" + authority + (path.empty() || path[0] != '/' ? "/" : "") + path;
    for (size_t i = 0; i < query.size(); ++i)
        out += (i ? "&" : "?") + PercentEncode(query[i].first) + "=" + PercentEncode(query[i].second);
    return out;
}

}  // namespace eng
