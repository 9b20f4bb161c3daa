#include "engine/host/HostMessages.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/HostLog.h"

namespace eng {
namespace {
struct Message {
    std::string object, method;
    HostArg arg;
    double firstSeen = -1;  // real time of the first delivery attempt (main thread)
    size_t Bytes() const { return object.size() + method.size() + (arg ? arg->size() : 0); }
};

struct Queue {
    std::mutex mutex;
    std::deque<Message> posted;  // guarded by mutex
    size_t droppedFull = 0;      // guarded by mutex
    size_t bytes = 0;            // guarded by mutex: of the posted and the held messages
    // Main thread only.
    std::vector<Message> held;   // at most kMaxQueued; beyond, new ones are dropped (and counted)
    bool installed = false;
    bool resetHookAdded = false;
};
Queue& Q() {
    static Queue q;
    return q;
}

void FrameSystem() {
    HostBridge::Current().Tick(Time::unscaledDeltaTime);
    HostMessages::Deliver();
}

// False when the object is not there (yet).
bool DeliverOne(const Message& m) {
    Object* target = World::Get().Find(m.object);
    if (!target) return false;
    bool known = false, missingArg = false;
    for (HostReceiver* r : target->GetComponents<HostReceiver>()) {
        if (!r->isActiveAndEnabled()) continue;  // a switched-off receiver hears nothing
        switch (r->ReceiveHostMessage(m.method, m.arg)) {
            case HostReceiver::Result::Delivered:
                known = true;
                break;
            case HostReceiver::Result::MissingArgument:
                missingArg = true;
                break;
            case HostReceiver::Result::UnknownMethod:
                break;
        }
        if (target->IsDestroyed()) break;
    }
    if (missingArg && !known)
        HostLog::Error("host message ignored: " + HostLog::Shown(m.object) + "." + HostLog::Shown(m.method) +
                       " needs an argument");
    else if (!known)
        HostLog::Error("host message ignored: " + HostLog::Shown(m.object) + " has no method " +
                       HostLog::Shown(m.method));
    return true;
}
}  // namespace

void HostMessages::Post(std::string object, std::string method, HostArg arg) {
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    Message m{std::move(object), std::move(method), std::move(arg)};
    const size_t bytes = m.Bytes();
    if (q.posted.size() >= kMaxQueued || bytes > kMaxQueuedBytes - std::min(q.bytes, kMaxQueuedBytes)) {
        ++q.droppedFull;
        return;
    }
    q.bytes += bytes;
    q.posted.push_back(std::move(m));
}

void HostMessages::Deliver() {
    Queue& q = Q();
    size_t dropped = 0;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        for (Message& m : q.posted) q.held.push_back(std::move(m));
        q.posted.clear();
        std::swap(dropped, q.droppedFull);
    }
    if (dropped) HostLog::Error("host messages dropped: " + std::to_string(dropped) + " beyond the queue limit");
    // A receiver may post again or make the missing object while we walk: take the list first.
    std::vector<Message> batch;
    batch.swap(q.held);
    std::vector<Message> keep;
    size_t overflow = 0;
    for (Message& m : batch) {
        if (m.firstSeen < 0) m.firstSeen = Time::unscaledTime;
        if (DeliverOne(m)) continue;
        if (Time::unscaledTime - m.firstSeen >= kHoldSeconds)
            HostLog::Error("host message dropped: no object " + HostLog::Shown(m.object) + " for " +
                           HostLog::Shown(m.method));
        else if (keep.size() >= kMaxQueued)
            ++overflow;  // the oldest wait on: they are the host's first words (its identity values)
        else
            keep.push_back(std::move(m));
    }
    if (overflow)
        HostLog::Error("host messages dropped: " + std::to_string(overflow) + " waiting for objects beyond the limit");
    q.held.insert(q.held.begin(), std::make_move_iterator(keep.begin()), std::make_move_iterator(keep.end()));
    {
        // What is still held, plus what was posted while this frame delivered.
        std::lock_guard<std::mutex> lock(q.mutex);
        size_t bytes = 0;
        for (const Message& m : q.held) bytes += m.Bytes();
        for (const Message& m : q.posted) bytes += m.Bytes();
        q.bytes = bytes;
    }
    HostLog::Tick();
}

void HostMessages::EnsureInstalled() {
    Queue& q = Q();
    if (!q.resetHookAdded) {
        q.resetHookAdded = true;
        // A fresh world starts with an empty queue and gets the system again.
        World::AddResetHook([] {
            Queue& qq = Q();
            {
                std::lock_guard<std::mutex> lock(qq.mutex);
                qq.posted.clear();
                qq.droppedFull = 0;
                qq.bytes = 0;
            }
            qq.held.clear();
            qq.installed = false;
            HostLog::Reset();
            EnsureInstalled();
        });
    }
    if (q.installed) return;
    q.installed = true;
    World::Get().AddSystem(Stage::Input, FrameSystem);
}

size_t HostMessages::Waiting() {
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.posted.size() + q.held.size();
}

HostReceiver::HostReceiver() {
    HostMessages::EnsureInstalled();
}

HostReceiver::Result HostReceiver::ReceiveHostMessage(const std::string& method, const HostArg& arg) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return Result::UnknownMethod;
    // Copy: the handler may replace the method table.
    Method m = it->second;
    if (m.noArg) {
        m.noArg();
        return Result::Delivered;
    }
    if (!arg) return Result::MissingArgument;
    m.withArg(*arg);
    return Result::Delivered;
}

void HostReceiver::OnHostMessage(const std::string& method, std::function<void()> fn) {
    methods_[method] = {std::move(fn), {}};
}
void HostReceiver::OnHostMessage(const std::string& method, std::function<void(const std::string&)> fn) {
    methods_[method] = {{}, std::move(fn)};
}

}  // namespace eng
