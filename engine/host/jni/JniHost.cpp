#include "engine/host/jni/JniHost.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/HostMessages.h"

namespace eng {
namespace {
JavaVM* g_vm = nullptr;
jobject g_loader = nullptr;  // global ref: class loader of the thread that loaded us (Android)
std::mutex g_vmMutex;

// Detaches a thread we attached when it ends (a JVM refuses to shut down with attached threads).
struct ThreadAttachment {
    bool attached = false;
    ~ThreadAttachment() {
        if (attached && g_vm) g_vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

std::string Slashed(std::string name) {
    for (char& c : name)
        if (c == '.') c = '/';
    return name;
}

// UTF-8 to UTF-16; malformed bytes become U+FFFD.
std::u16string Utf16(const std::string& s) {
    std::u16string out;
    size_t i = 0, n = s.size();
    auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < n) {
        unsigned char c = s[i];
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && cont(i + 1)) {
            cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = cp >= 0x80 ? 2 : 1;
            if (len == 1) cp = 0xFFFD;
        } else if ((c >> 4) == 14 && cont(i + 1) && cont(i + 2)) {
            cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if ((c >> 3) == 30 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp =
                ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        i += len;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf8(const jchar* p, jsize n) {
    std::string out;
    for (jsize i = 0; i < n; ++i) {
        uint32_t cp = p[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// The message entry: static native void sendMessage(String object, String method, String arg).
void JNICALL NativeSendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring arg) {
    // Only queue here: this may run on any Java thread, and the log belongs to the main thread.
    // Messages without object or method are passed on empty and rejected at delivery.
    HostArg a;
    if (arg) a = JniHost::FromJava(env, arg);
    HostMessages::Post(object ? JniHost::FromJava(env, object) : std::string(),
                       method ? JniHost::FromJava(env, method) : std::string(), std::move(a));
}

void KeepLoader(JNIEnv* env) {
    // The thread running System.loadLibrary sees the app's classes; native threads later do not.
    jclass thread = env->FindClass("java/lang/Thread");
    if (!thread) return void(JniHost::TakeException(env));
    jmethodID current = env->GetStaticMethodID(thread, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getLoader = env->GetMethodID(thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    if (!current || !getLoader) return void(JniHost::TakeException(env));
    jobject t = env->CallStaticObjectMethod(thread, current);
    jobject loader = t ? env->CallObjectMethod(t, getLoader) : nullptr;
    JniHost::TakeException(env);
    if (loader) g_loader = env->NewGlobalRef(loader);
}
}  // namespace

JavaVM* JniHost::Vm() {
    std::lock_guard<std::mutex> lock(g_vmMutex);
    return g_vm;
}

void JniHost::AdoptVm(JavaVM* vm, JNIEnv* env) {
    {
        std::lock_guard<std::mutex> lock(g_vmMutex);
        g_vm = vm;
    }
    if (env && !g_loader) KeepLoader(env);
}

bool JniHost::InstallRunning(const std::string& hostClass, const std::string& entry) {
    std::unique_ptr<JniHost> host = FromRunningVm();
    if (!host) {
        Log::Error("host: no Java VM to reach " + hostClass);
        return false;
    }
    host->RegisterMessageEntry(hostClass, entry);
    Install(std::move(host));
    return true;
}

std::unique_ptr<JniHost> JniHost::FromRunningVm() {
    if (!Vm()) return nullptr;
    return std::unique_ptr<JniHost>(new JniHost());
}

std::unique_ptr<JniHost> JniHost::StartVm(const std::string& classPath) {
    {
        std::lock_guard<std::mutex> lock(g_vmMutex);
        if (!g_vm) {
            std::string cp = "-Djava.class.path=" + classPath;
            std::vector<JavaVMOption> opts(2);
            opts[0].optionString = cp.data();
            opts[1].optionString = const_cast<char*>("-Xrs");  // leave SIGINT/SIGTERM to the program
            JavaVMInitArgs args{};
            args.version = JNI_VERSION_1_8;
            args.nOptions = static_cast<jint>(opts.size());
            args.options = opts.data();
            args.ignoreUnrecognized = JNI_FALSE;
            JNIEnv* env = nullptr;
            jint rc = JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args);
            if (rc != JNI_OK) {
                g_vm = nullptr;
                Log::Error("host: the Java VM did not start (" + std::to_string(rc) + ")");
                return nullptr;
            }
        }
    }
    return std::unique_ptr<JniHost>(new JniHost());
}

JNIEnv* JniHost::Env() {
    JavaVM* vm = Vm();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
        t_attachment.attached = true;
    } else if (rc != JNI_OK) {
        return nullptr;
    }
    return env;
}

std::string JniHost::TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return {};
    jthrowable t = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "a Java exception";
    jclass cls = env->FindClass("java/lang/Object");
    jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString && t) {
        auto s = static_cast<jstring>(env->CallObjectMethod(t, toString));
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else if (s)
            text = FromJava(env, s);
    }
    return text;
}

jstring JniHost::ToJava(JNIEnv* env, const std::string& utf8) {
    std::u16string u = Utf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

std::string JniHost::FromJava(JNIEnv* env, jstring s) {
    if (!s) return {};
    jsize n = env->GetStringLength(s);
    const jchar* p = env->GetStringChars(s, nullptr);
    if (!p) return {};
    std::string out = Utf8(p, n);
    env->ReleaseStringChars(s, p);
    return out;
}

JniHost::~JniHost() {
    JNIEnv* env = Env();
    if (!env) return;
    for (auto& [id, ref] : refs_) env->DeleteGlobalRef(ref);
}

jclass JniHost::LoadClass(JNIEnv* env, const std::string& dottedName) {
    auto cls = static_cast<jclass>(env->FindClass(Slashed(dottedName).c_str()));
    if (cls || !g_loader) return cls;
    TakeException(env);
    // A native thread's FindClass only sees system classes: ask the app's loader.
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID load = loaderClass
                         ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
                         : nullptr;
    if (!load) return nullptr;
    jstring name = ToJava(env, dottedName);
    return static_cast<jclass>(env->CallObjectMethod(g_loader, load, name));
}

HostRef JniHost::FindClass(const std::string& className) {
    JNIEnv* env = Env();
    if (!env) {
        Log::Error("host: no Java VM for " + className);
        return 0;
    }
    if (env->PushLocalFrame(16) != JNI_OK) return void(TakeException(env)), 0;
    jclass cls = LoadClass(env, className);
    std::string ex = TakeException(env);
    HostRef id = 0;
    if (cls) {
        id = NewRef();
        refs_[id] = env->NewGlobalRef(cls);
    } else {
        Log::Error("host: no class " + className + (ex.empty() ? "" : ": " + ex));
    }
    env->PopLocalFrame(nullptr);
    return id;
}

HostRef JniHost::GetStaticObject(HostRef cls, const std::string& field) {
    JNIEnv* env = Env();
    auto it = refs_.find(cls);
    if (!env || it == refs_.end()) {
        Log::Error("host: unknown class handle for field " + field);
        return 0;
    }
    if (env->PushLocalFrame(16) != JNI_OK) return void(TakeException(env)), 0;
    auto jc = static_cast<jclass>(it->second);
    HostRef id = 0;
    // The field's declared type is the class itself for a singleton; fall back to Object.
    jclass classClass = env->GetObjectClass(jc);
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    std::string name = getName ? FromJava(env, static_cast<jstring>(env->CallObjectMethod(jc, getName))) : "";
    TakeException(env);
    jfieldID f = env->GetStaticFieldID(jc, field.c_str(), ("L" + Slashed(name) + ";").c_str());
    if (!f) {
        TakeException(env);
        f = env->GetStaticFieldID(jc, field.c_str(), "Ljava/lang/Object;");
    }
    std::string ex = TakeException(env);
    jobject obj = f ? env->GetStaticObjectField(jc, f) : nullptr;
    if (ex.empty()) ex = TakeException(env);
    if (obj) {
        id = NewRef();
        refs_[id] = env->NewGlobalRef(obj);
    } else {
        Log::Error("host: static object " + field + " of " + name + " is missing" +
                   (ex.empty() ? "" : ": " + ex));
    }
    env->PopLocalFrame(nullptr);
    return id;
}

bool JniHost::CallVoid(HostRef obj, const std::string& method, const HostArgs& args) {
    JNIEnv* env = Env();
    auto it = refs_.find(obj);
    if (!env || it == refs_.end()) {
        Log::Error("host: unknown object handle for " + method);
        return false;
    }
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 16) != JNI_OK)
        return void(TakeException(env)), false;
    std::string sig = "(";
    for (size_t i = 0; i < args.size(); ++i) sig += "Ljava/lang/String;";
    sig += ")V";
    jclass cls = env->GetObjectClass(it->second);
    jmethodID m = env->GetMethodID(cls, method.c_str(), sig.c_str());
    bool ok = false;
    if (!m) {
        TakeException(env);
        Log::Error("host: no method " + method + " taking " + std::to_string(args.size()) + " strings");
    } else {
        std::vector<jvalue> values(args.size());
        for (size_t i = 0; i < args.size(); ++i) values[i].l = args[i] ? ToJava(env, *args[i]) : nullptr;
        env->CallVoidMethodA(it->second, m, values.data());
        std::string ex = TakeException(env);
        if (ex.empty())
            ok = true;
        else
            Log::Error("host: " + method + " threw " + ex);
    }
    env->PopLocalFrame(nullptr);
    return ok;
}

void JniHost::Release(HostRef ref) {
    auto it = refs_.find(ref);
    if (it == refs_.end()) return;
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(it->second);
    refs_.erase(it);
}

bool JniHost::RegisterMessageEntry(const std::string& className, const std::string& methodName) {
    JNIEnv* env = Env();
    if (!env) return false;
    if (env->PushLocalFrame(16) != JNI_OK) return void(TakeException(env)), false;
    jclass cls = LoadClass(env, className);
    bool ok = false;
    if (cls) {
        JNINativeMethod entry{const_cast<char*>(methodName.c_str()),
                              const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                              reinterpret_cast<void*>(&NativeSendMessage)};
        ok = env->RegisterNatives(cls, &entry, 1) == JNI_OK;
    }
    std::string ex = TakeException(env);
    if (!ok) Log::Error("host: cannot bind " + className + "." + methodName + (ex.empty() ? "" : ": " + ex));
    env->PopLocalFrame(nullptr);
    return ok;
}

}  // namespace eng

#ifndef MEADOWHIVE_NO_JNI_ONLOAD
// Android: the activity loads our library into its JVM.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    eng::JniHost::AdoptVm(vm, env);
    return JNI_VERSION_1_6;
}
#endif
