/*
 * Keeps the current bridge in one process-wide slot and builds CallStatic on that bridge's own
 * lookups. With nothing installed, Current fills the slot with a NoHost, whose FindClass gives 0
 * and so ends a CallStatic at its first step.
 */
#include "engine/host/HostBridge.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/host/HostMessages.h"

namespace eng {
namespace {
std::unique_ptr<HostBridge>& Slot() {
    static std::unique_ptr<HostBridge> bridge;
    return bridge;
}
}  // namespace

bool HostBridge::CallStatic(const std::string& className, const std::string& field, const std::string& method,
                            const HostArgs& args) {
    HostRef cls = FindClass(className);
    if (!cls) return false;
    HostRef obj = GetStaticObject(cls, field);
    bool ok = obj && CallVoid(obj, method, args);
    // Also reached with obj 0 when the field lookup failed, so Release must accept 0.
    Release(obj);
    Release(cls);
    return ok;
}

void HostBridge::Install(std::unique_ptr<HostBridge> bridge) {
    // This destroys the previous bridge; a reference kept from Current() dangles afterwards.
    Slot() = std::move(bridge);
    if (Slot()) Log::Info(std::string("host bridge: ") + Slot()->kind());
    // The bridge ticks and its messages arrive through the frame system.
    HostMessages::EnsureInstalled();
}

HostBridge& HostBridge::Current() {
    if (!Slot()) Slot() = std::make_unique<NoHost>();
    return *Slot();
}

HostRef HostBridge::NewRef() {
    static std::atomic<HostRef> next{1};
    return next++;
}

HostRef NoHost::FindClass(const std::string& className) {
    if (std::find(logged_.begin(), logged_.end(), className) == logged_.end()) {
        logged_.push_back(className);
        Log::Info("host: no host application; calls to " + className + " are dropped");
    }
    return 0;
}

std::string JoinHostArgs(const HostArgs& args, const char* separator) {
    std::string out;
    for (const HostArg& a : args) {
        if (a) out += *a;
        // The separator follows the last argument too: "a" and an absent argument with "," give
        // "a,,".
        out += separator;
    }
    return out;
}

}  // namespace eng
