#pragma once
// Process-wide publish/subscribe by message name, one text argument. Main thread only.
// Registrations of one name are kept in order; the same callback may be registered twice and is
// then called twice. Callbacks are identified by the id Register returns.
#include <functional>
#include <map>
#include <string>
#include <vector>

class MsgDispatcher {
public:
    using Callback = std::function<void(const std::string&)>;
    using CallbackId = uint64_t;

    // Registering the same id again (a callback kept by the caller) adds a second registration.
    static CallbackId Register(const std::string& msgName, Callback onMessageReceived);
    static void Register(const std::string& msgName, CallbackId id);
    // Removes the last registration of the callback under the name; the name's entry stays.
    static void UnRegister(const std::string& msgName, CallbackId onMsgReceived);
    static void UnRegisterAll(const std::string& msgName);
    // Calls the callbacks registered under the name when Send began, in registration order.
    static void Send(const std::string& msgName, const std::string& data);
    static void Reset();

private:
    struct Entry {
        CallbackId id;
        Callback fn;
    };
    static std::map<std::string, std::vector<Entry>>& Table();
    static std::map<CallbackId, Callback>& Known();
};
