#pragma once
// The way out to the host application (the Android activity, or a stand-in on the desktop).
// The game names a host class, takes the object held in one of its static fields, and calls
// void methods of that object by name with string arguments. Answers come back as host messages
// (HostMessages.h), never as return values: a call either reaches the host or is logged and
// dropped, and nothing here ever fails toward the caller.
//
// The device's own classes (the vibrator, the view) are reached the same way with general calls
// (Call, GetStaticField, GetField) that take and give the values of HostValue.h; and the
// platform's haptic feedback package, which is no host class, through HapticFeedback.
//
// One bridge is installed at start-up (JNI inside a JVM, the desktop stand-in in the desktop
// program); until then a silent bridge that owns no classes stands in. All calls are made on the
// main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostValue.h"

namespace eng {

// One string argument; an absent value reaches the host as a null string.
using HostArg = std::optional<std::string>;
using HostArgs = std::vector<HostArg>;
// HostRef (HostValue.h): handle of a host class or object; 0 is none. Numbers are never reused
// within a process, so a handle kept from an earlier bridge is refused rather than mistaken for
// another object.

class HostBridge {
  public:
    HostBridge() : id_(NewRef()) {}
    virtual ~HostBridge() = default;
    // This bridge among all bridges of the process (never reused): whoever keeps handles across
    // frames compares it to learn that a new bridge was installed and its handles are gone.
    HostRef id() const { return id_; }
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

    // General calls. Call runs the public method `method` of `obj` whose parameters are exactly
    // the arguments' kinds (a string is a String, Long a long, Longs a long[], Int an int, Bool a
    // boolean) and gives what it returns, whatever its type. The field reads give a public static
    // field of a class, or a public field of an object. Nothing when the member is missing or the
    // host threw (logged). An object given back is a new handle for the caller to Release.
    // A bridge that owns no such classes gives nothing.
    virtual HostValue Call(HostRef obj, const std::string& method, const HostValues& args) { return {}; }
    virtual HostValue GetStaticField(HostRef cls, const std::string& field) { return {}; }
    virtual HostValue GetField(HostRef obj, const std::string& field) { return {}; }

    // The platform's haptic feedback package: one impact of `type` (1 light, 2 medium). What it
    // feels like is the platform's; where there is no such package it does nothing.
    virtual void HapticFeedback(int type) {}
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

  private:
    HostRef id_;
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
