/*
 * Keeps two tables: the registrations per message name, which Send walks, and the callbacks by id,
 * which let a caller register one again by id alone. Removing registrations leaves the second
 * table as it is; only Reset empties it.
 */
#include "frame/MsgDispatcher.h"

std::map<std::string, std::vector<MsgDispatcher::Entry>>& MsgDispatcher::Table() {
    static std::map<std::string, std::vector<Entry>> t;
    return t;
}

std::map<MsgDispatcher::CallbackId, MsgDispatcher::Callback>& MsgDispatcher::Known() {
    static std::map<CallbackId, Callback> k;
    return k;
}

MsgDispatcher::CallbackId MsgDispatcher::Register(const std::string& msgName, Callback fn) {
    // Ids start at 1 and the counter survives Reset, so an old id never comes to mean another
    // callback.
    static CallbackId next = 0;
    CallbackId id = ++next;
    Known()[id] = fn;
    Table()[msgName].push_back({id, std::move(fn)});
    return id;
}

void MsgDispatcher::Register(const std::string& msgName, CallbackId id) {
    auto it = Known().find(id);
    if (it == Known().end()) return;
    Table()[msgName].push_back({id, it->second});
}

void MsgDispatcher::UnRegister(const std::string& msgName, CallbackId id) {
    auto it = Table().find(msgName);
    if (it == Table().end()) return;
    auto& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
        if (r->id == id) {
            // base() of a reverse iterator points one past its element, hence the next: [5, 7, 5]
            // without its last 5 becomes [5, 7].
            list.erase(std::next(r).base());
            return;
        }
    }
}

void MsgDispatcher::UnRegisterAll(const std::string& msgName) { Table().erase(msgName); }

void MsgDispatcher::Send(const std::string& msgName, const std::string& data) {
    auto it = Table().find(msgName);
    if (it == Table().end() || it->second.empty()) return;
    auto snapshot = it->second;  // registrations made or removed by a callback count from the next send
    for (auto& e : snapshot) e.fn(data);
}

void MsgDispatcher::Reset() {
    Table().clear();
    Known().clear();
}
