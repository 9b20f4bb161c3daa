#pragma once
// The host bridge inside a Java virtual machine. On Android the activity's JVM is the one that
// loaded our library (JNI_OnLoad keeps it, with the loading thread's class loader so that app
// classes are found from native threads too). On the desktop StartVm creates a JVM through the
// invocation interface (tests, tools); a process holds at most one JVM, ever.
//
// Handles are JNI global references. Strings cross as UTF-16 both ways (not the JVM's modified
// UTF-8), so every Unicode text arrives intact. Every call checks for a pending Java exception,
// logs it and clears it; nothing thrown on the Java side reaches the game. Calls come from the
// main thread, which is attached to the JVM on first use.
//
// Host messages come back through a static native method that RegisterMessageEntry binds on a
// host class: `static native void <name>(String object, String method, String arg)`; it may be
// called from any Java thread and only queues the message (HostMessages.h).
#include <jni.h>

#include <map>
#include <memory>
#include <string>

#include "engine/host/HostBridge.h"

namespace eng {

class JniHost : public HostBridge {
  public:
    // Uses the JVM that loaded this library, or the one StartVm made; null when there is none.
    static std::unique_ptr<JniHost> FromRunningVm();
    // Desktop: the process's JVM with `classPath`, created on the first call. Null (logged) when
    // it cannot start. Later calls reuse the JVM (their class path is ignored).
    static std::unique_ptr<JniHost> StartVm(const std::string& classPath);
    static JavaVM* Vm();
    // Takes the JVM that loaded us. JNI_OnLoad calls it; a build whose library already has a
    // JNI_OnLoad (SDL linked in statically) defines MEADOWHIVE_NO_JNI_ONLOAD and calls it
    // itself from a Java thread (the loader of that thread's context is kept for FindClass).
    static void AdoptVm(JavaVM* vm, JNIEnv* env);
    // Android start-up in one call: the running JVM as the bridge, and the message entry bound on
    // `hostClass`. False (logged, the silent bridge stays) when there is no JVM.
    static bool InstallRunning(const std::string& hostClass, const std::string& entry = "sendMessage");

    ~JniHost() override;
    const char* kind() const override { return "jni"; }
    HostRef FindClass(const std::string& className) override;
    HostRef GetStaticObject(HostRef cls, const std::string& field) override;
    bool CallVoid(HostRef obj, const std::string& method, const HostArgs& args) override;
    void Release(HostRef ref) override;
    // Members are found by reflection (Class.getMethod / getField), so their declared types need
    // not be known here; an object argument matches a parameter of exactly its own class. The
    // kinds a member may give are void, boolean, int, long and objects (a String arrives as a
    // string); another type gives nothing (logged). Android has no haptic feedback package:
    // HapticFeedback stays the default (nothing), the vibrator answers the game's own calls.
    HostValue Call(HostRef obj, const std::string& method, const HostValues& args) override;
    HostValue GetStaticField(HostRef cls, const std::string& field) override;
    HostValue GetField(HostRef obj, const std::string& field) override;

    // Binds the message entry on `className`. False (logged) when the class or the declared
    // native method is missing.
    bool RegisterMessageEntry(const std::string& className, const std::string& methodName = "sendMessage");

    // The calling thread's environment, attaching the thread when needed; null without a JVM.
    static JNIEnv* Env();
    // Clears a pending exception; returns its text ("" when none was pending).
    static std::string TakeException(JNIEnv* env);
    static jstring ToJava(JNIEnv* env, const std::string& utf8);
    static std::string FromJava(JNIEnv* env, jstring s);

  private:
    JniHost() = default;
    jclass LoadClass(JNIEnv* env, const std::string& dottedName);
    HostValue ReadField(HostRef holder, const std::string& field, bool isStatic);
    // The argument's Java parameter type and value (local references in the caller's frame);
    // false for a value that cannot be an argument (nothing, an unknown handle).
    bool ToJava(JNIEnv* env, const HostValue& v, jclass& type, jvalue& value);
    // A result object as a value: null is nothing, a String its text, else a new handle.
    HostValue FromJavaObject(JNIEnv* env, jobject o);
    std::map<HostRef, jobject> refs_;
};

}  // namespace eng
