#pragma once
// Messages from the host to the game: (object name, method name, at most one string argument).
// The host may post from any thread; the messages wait in a locked queue and are delivered on
// the main thread by a frame system of stage Input, that is at the start of a frame before any
// gameplay hook runs, so the whole frame sees their effect. Within that system the installed
// bridge ticks first (HostBridge::Tick), then the messages are delivered in the order they were
// posted.
//
// Delivery: the first active object with the name receives the message in every HostReceiver
// component on it that knows the method. Bad messages never reach the game: an unknown method,
// or a method that needs an argument arriving without one, is logged and ignored. A message for
// an object that does not exist yet (the host announcing itself before the game made the
// receiver) waits up to kHoldSeconds of real time for it, then is logged and dropped; at most
// kMaxQueued messages and kMaxQueuedBytes wait. Those lines go through HostLog: the host's names are cut short and a flood of
// the same bad message is one line and a count, not one line each.
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/host/HostBridge.h"

namespace eng {

class HostMessages {
  public:
    static constexpr double kHoldSeconds = 10;
    // Bounds the queue, and the messages waiting for their object, against a runaway host; beyond
    // it new messages are dropped (and counted).
    static constexpr size_t kMaxQueued = 1024;
    // And by the bytes they hold (names and arguments, queued and held together): a host that
    // posts huge arguments is bounded in memory too, not only in count. Far above any real
    // message (identity values, advertisement results are a few dozen bytes).
    static constexpr size_t kMaxQueuedBytes = 8u << 20;

    // Any thread. Never logs (the log belongs to the main thread).
    static void Post(std::string object, std::string method, HostArg arg = std::nullopt);
    // Main thread: delivers what has arrived. The frame system calls this; tests may too.
    static void Deliver();
    // Adds the frame system to the current world (again after World::Reset). Idempotent.
    static void EnsureInstalled();
    // Messages posted and not yet delivered or dropped (queued and held).
    static size_t Waiting();
};

// A component that accepts host messages. Derived classes declare their methods, usually in the
// constructor. A method without parameter ignores an argument the host sends along.
class HostReceiver : public Component {
  public:
    HostReceiver();
    enum class Result { Delivered, UnknownMethod, MissingArgument };
    Result ReceiveHostMessage(const std::string& method, const HostArg& arg);
    bool KnowsHostMethod(const std::string& method) const { return methods_.count(method) != 0; }

  protected:
    void OnHostMessage(const std::string& method, std::function<void()> fn);
    void OnHostMessage(const std::string& method, std::function<void(const std::string&)> fn);

  private:
    struct Method {
        std::function<void()> noArg;
        std::function<void(const std::string&)> withArg;
    };
    std::map<std::string, Method> methods_;
};

}  // namespace eng
