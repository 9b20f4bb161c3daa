/*
 * Runs HTTPS GET requests through libcurl on one worker thread per client. Get puts a job in
 * queue_; the worker takes it out, performs it without holding the mutex and moves it with its
 * result to finished_; Poll empties that list and runs the callbacks on its own caller's thread.
 * One mutex guards both lists and the two flags, and the condition variable wakes the worker for a
 * new job or for the stop.
 */
#include "engine/host/HttpsClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace eng {
namespace {
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning the full count tells curl the bytes were taken; a smaller number would fail the
// transfer with a write error.
size_t Discard(char*, size_t size, size_t n, void*) {
    return size * n;
}

struct Progress {
    std::mutex* mutex;
    const bool* stop;
};
// Curl calls this again and again during a transfer, and a nonzero return aborts it, so the
// destructor's join need not wait out the timeout. It takes the client's mutex, so Perform must
// run without that lock held.
int Abort(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* pr = static_cast<Progress*>(p);
    std::lock_guard<std::mutex> lock(*pr->mutex);
    return *pr->stop ? 1 : 0;
}
}  // namespace

struct HttpsClient::Transport {
    struct Job {
        std::string url;
        Done done;
        HttpsResult result;
    };
    void Run();
    HttpsResult Perform(const std::string& url);

    HttpsOptions options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;      // guarded
    std::vector<Job> finished_;  // guarded
    bool busy_ = false;          // guarded: a job is running
    bool stop_ = false;          // guarded (also read by the transfer's progress callback)
    std::thread worker_;
};

HttpsClient::HttpsClient(HttpsOptions options) : transport_(std::make_unique<Transport>()) {
    GlobalInit();
    Transport& t = *transport_;
    t.options_ = std::move(options);
    // Started last, because the worker reads options_ without the lock.
    t.worker_ = std::thread([&t] { t.Run(); });
}

HttpsClient::~HttpsClient() {
    Transport& t = *transport_;
    {
        std::lock_guard<std::mutex> lock(t.mutex_);
        // Set under the mutex so the worker cannot miss it between testing its wait condition and
        // falling asleep.
        t.stop_ = true;
        t.queue_.clear();
    }
    t.wake_.notify_all();
    t.worker_.join();
}

bool HttpsClient::Get(std::string url, Done done) {
    Transport& t = *transport_;
    {
        std::lock_guard<std::mutex> lock(t.mutex_);
        // Counts waiting jobs alone: with a limit of 64, one more may be running and others may
        // await Poll.
        if (t.queue_.size() >= t.options_.maxQueued) return false;
        t.queue_.push_back({std::move(url), std::move(done), {}});
    }
    t.wake_.notify_one();
    return true;
}

void HttpsClient::Poll() {
    Transport& t = *transport_;
    std::vector<Transport::Job> done;
    {
        std::lock_guard<std::mutex> lock(t.mutex_);
        // Swapped out so the callbacks run unlocked: a callback may call Get or Outstanding, which
        // take the same mutex.
        done.swap(t.finished_);
    }
    for (Transport::Job& j : done)
        if (j.done) j.done(j.result);
}

size_t HttpsClient::Outstanding() const {
    const Transport& t = *transport_;
    std::lock_guard<std::mutex> lock(t.mutex_);
    return t.queue_.size() + t.finished_.size() + (t.busy_ ? 1 : 0);
}

void HttpsClient::Transport::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        job.result = Perform(job.url);
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared under the same lock that adds the job to finished_, so Outstanding does not lose
        // sight of it in between.
        busy_ = false;
        if (stop_) return;
        finished_.push_back(std::move(job));
    }
}

HttpsResult HttpsClient::Transport::Perform(const std::string& url) {
    HttpsResult r;
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = "could not start a transfer";
        return r;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    Progress progress{&mutex_, &stop_};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // A 302 therefore ends as the error "HTTP status 302".
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options_.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::min(options_.timeoutSeconds, 10L));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM games on a worker thread
    curl_easy_setopt(c, CURLOPT_USERAGENT, options_.userAgent.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    // Curl leaves progress calls off by default; without this line Abort would not run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Abort);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &progress);
    CURLcode code = curl_easy_perform(c);
    // Read after a failure too: a transfer cut off after its headers can report status 200 with ok
    // still false.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK)
        r.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
    else if (r.status < 200 || r.status >= 300)
        r.error = "HTTP status " + std::to_string(r.status);
    else
        r.ok = true;
    curl_easy_cleanup(c);
    return r;
}

std::string HttpsClient::BuildUrl(const std::string& base, const std::string& path,
                                  const std::vector<std::pair<std::string, std::string>>& query) {
    GlobalInit();
    CURLU* u = curl_url();
    if (!u) return {};
    std::string out;
    char* scheme = nullptr;
    if (curl_url_set(u, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && std::string_view(scheme) == "https") {
        char* full = nullptr;
        if (curl_url_set(u, CURLUPART_PATH, path.c_str(), 0) == CURLUE_OK &&
            curl_url_set(u, CURLUPART_QUERY, nullptr, 0) == CURLUE_OK &&
            curl_url_set(u, CURLUPART_FRAGMENT, nullptr, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_URL, &full, 0) == CURLUE_OK) {
            // The query is appended as encoded here: the URL parser would rewrite its escapes.
            out = full;
            for (size_t i = 0; i < query.size(); ++i)
                out += (i ? "&" : "?") + PercentEncode(query[i].first) + "=" + PercentEncode(query[i].second);
        }
        curl_free(full);
    }
    curl_free(scheme);
    curl_url_cleanup(u);
    return out;
}

}  // namespace eng
