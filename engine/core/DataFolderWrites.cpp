// The data folder's background writes and its written hook (DataFolder.h).
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/DataFolder.h"

// The browser build has no threads: its writes run inside the call, as tests' do.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define MEADOWHIVE_WRITES_INLINE 1
#endif

namespace eng {
namespace {

// A write that waits for the worker. The key says which jobs replace each other while waiting.
struct Job {
    std::string key;
    DataFolder::WriteJob run;
    DataFolder::WriteDone done;
};
// The outcome of a job, held until FinishWrites runs its done callback on the calling thread.
struct Result {
    DataFolder::WriteDone done;
    bool ok;
    std::string reason;
};

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

bool background = false;

#if !defined(MEADOWHIVE_WRITES_INLINE)
// One worker, started at the first background write. It is a function-local static so that a
// normal exit (return from main, exit) joins it after it has run what was given.
class Worker {
public:
    // The flag is set under the lock, or the worker could miss the wake-up between its test and
    // its sleep. The join comes after unlocking, because Run needs the mutex to finish.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    // A waiting job with the same key is replaced in its place in the queue, and its done callback
    // is never called. With A1 running and A2 waiting, giving A3 drops A2, and A3 runs after A1.
    void Give(Job job) {
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            for (Job& waiting : queue_)
                if (waiting.key == job.key) {
                    waiting = std::move(job);
                    return;
                }
            queue_.push_back(std::move(job));
        }
        wake_.notify_all();
    }
    std::deque<Result> TakeResults() {
        std::lock_guard lock(mutex_);
        return std::exchange(results_, {});
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        // running_ counts too, since the job being written has already left the queue.
        idle_.wait(lock, [this] { return queue_.empty() && !running_; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and everything given was written
            Job job = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
            // Unlocked while the job runs, so Give and TakeResults do not wait for the disk.
            lock.unlock();
            std::string reason;
            bool ok = job.run(reason);
            lock.lock();
            running_ = false;
            // Stored before idle_ is signalled, so whoever returns from Wait finds the results of
            // all finished jobs.
            results_.push_back({std::move(job.done), ok, std::move(reason)});
            if (queue_.empty()) idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::deque<Result> results_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}
#endif

}  // namespace

// Inline, the job, done and the hook have all run on return. In the background, done and the hook
// wait for FinishWrites.
void DataFolder::Write([[maybe_unused]] const std::string& key, WriteJob job, WriteDone done) {
#if !defined(MEADOWHIVE_WRITES_INLINE)
    if (background) {
        TheWorker().Give({key, std::move(job), std::move(done)});
        return;
    }
#endif
    std::string reason;
    bool ok = job(reason);
    if (done) done(ok, reason);
    if (ok) NotifyWritten();
}

void DataFolder::SetBackgroundWrites(bool on) {
    // Must come before the flag changes: with background off, WaitForWrites and FinishWrites
    // return at once and would leave results uncollected.
    if (!on) WaitForWrites();
    background = on;
}

void DataFolder::FinishWrites() {
#if !defined(MEADOWHIVE_WRITES_INLINE)
    if (!background) return;
    bool wrote = false;
    // The results were moved out under the lock, so a done callback may call Write. The hook runs
    // once for the whole batch, if at least one job succeeded.
    for (Result& r : TheWorker().TakeResults()) {
        if (r.done) r.done(r.ok, r.reason);
        wrote = wrote || r.ok;
    }
    if (wrote) NotifyWritten();
#endif
}

void DataFolder::WaitForWrites() {
#if !defined(MEADOWHIVE_WRITES_INLINE)
    if (!background) return;
    TheWorker().Wait();
    FinishWrites();
#endif
}

void DataFolder::SetWrittenHook(std::function<void()> hook) {
    Hook() = std::move(hook);
}

void DataFolder::NotifyWritten() {
    if (Hook()) Hook()();
}

}  // namespace eng
