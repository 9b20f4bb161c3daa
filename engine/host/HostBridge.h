#pragma once
// The way out to the host application (the Android activity, or a stand-in on the desktop).
// The game names a host class, takes the object held in one of its static fields, and calls
// void methods of that object by name with string arguments. Answers come back as host messages
// (HostMessages.h), never as return values: a call either reaches the host or is logged and
// dropped, and nothing here ever fails toward the caller.
//
// One bridge is installed at start-up (JNI inside a JVM, the desktop stand-in in the desktop
// program); until then a silent bridge that owns no classes stands in. All calls are made on the
// main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// One string argument; an absent value reaches the host as a null string.
using HostArg = std::optional<std::string>;
using HostArgs = std::vector<HostArg>;
// Handle of a host class or object; 0 is none. Numbers are never reused within a process, so a
// handle kept from an earlier bridge is refused rather than mistaken for another object.
using HostRef = uint64_t;

class HostBridge {
  public:
    virtual ~HostBridge() = default;
    // A short name for logs ("jni", "desktop", "none").
    virtual const char* kind() const = 0;

    // The class with this dotted name ("com.pelmo.MainProxy"); 0 when the host has none.
    virtual HostRef FindClass(const std::string& className) = 0;
    // The object held in a static field of that class; 0 when the field is missing or null.
    virtual HostRef GetStaticObject(HostRef cls, const std::string& field) = 0;
    // Calls the void method `method` of `obj` that takes args.size() strings. False when the
    // method is missing, the handle is unknown or the host threw; the reason is logged.
    virtual bool CallVoid(HostRef obj, const std::string& method, const HostArgs& args) = 0;
    // Gives a handle back; unknown handles and 0 are ignored.
    virtual void Release(HostRef ref) = 0;
    // Once a frame on the main thread, just before host messages are delivered (HostMessages.h).
    // A stand-in host animates its screen and answers here.
    virtual void Tick(float unscaledDeltaTime) {}

    // Class, static field and call in one go, handles given back afterwards.
    bool CallStatic(const std::string& className, const std::string& field, const std::string& method,
                    const HostArgs& args);

    // Installs the bridge for the rest of the run (a later Install replaces it). Null installs
    // the silent bridge.
    static void Install(std::unique_ptr<HostBridge> bridge);
    static HostBridge& Current();
    // Hands out process-wide unique handle numbers (for implementations).
    static HostRef NewRef();
};

// The bridge of a program without a host: it owns no classes, so calls are dropped (logged once
// per class name).
class NoHost : public HostBridge {
  public:
    const char* kind() const override { return "none"; }
    HostRef FindClass(const std::string& className) override;
    HostRef GetStaticObject(HostRef, const std::string&) override { return 0; }
    bool CallVoid(HostRef, const std::string&, const HostArgs&) override { return false; }
    void Release(HostRef) override {}

  private:
    std::vector<std::string> logged_;
};

// "a , b , " style text of an argument list, absent arguments as empty text.
std::string JoinHostArgs(const HostArgs& args, const char* separator);

}  // namespace eng
