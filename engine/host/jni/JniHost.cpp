/*
 * Calls Java objects from native code through JNI and takes messages from Java back in. The
 * process-wide VM is adopted from whoever loaded the library or created by StartVm, and Env yields
 * the calling thread's JNIEnv, attaching the thread when needed. Classes and objects are kept as
 * global references in refs_ and handed out as numeric handles, which the calls and field reads
 * look up. Those work inside a local frame and turn Java exceptions into log lines. In the other
 * direction, RegisterMessageEntry binds a Java native method to NativeSendMessage, which posts to
 * HostMessages.
 */
#include "engine/host/jni/JniHost.h"

#include <mutex>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/HostMessages.h"

namespace eng {
namespace {
// Null until AdoptVm or StartVm sets it; until then FromRunningVm returns null and Env finds no
// environment.
JavaVM* g_vm = nullptr;
jobject g_loader = nullptr;  // global ref: class loader of the thread that loaded us (Android)
std::mutex g_vmMutex;

// Detaches a thread we attached when it ends (a JVM refuses to shut down with attached threads).
struct ThreadAttachment {
    // Set when Env did the attaching. A thread that was already attached, such as a Java thread,
    // is left for its owner to detach.
    bool attached = false;
    ~ThreadAttachment() {
        if (attached && g_vm) g_vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

// FindClass and JNI signatures want java/lang/String, while ClassLoader.loadClass wants
// java.lang.String; LoadClass needs both forms.
std::string Slashed(std::string name) {
    for (char& c : name)
        if (c == '.') c = '/';
    return name;
}

// UTF-8 to UTF-16; malformed bytes become U+FFFD.
std::u16string Utf16(const std::string& s) {
    std::u16string out;
    size_t i = 0, n = s.size();
    // The bounds test comes first, so a sequence cut off at the end of the string is not read past
    // it.
    auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < n) {
        unsigned char c = s[i];
        // The default for a byte that fits no pattern: one U+FFFD, one byte consumed. Decoding
        // resumes at the next byte and the loop moves on by at least one.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && cont(i + 1)) {
            cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            // An overlong form such as C0 80 decodes to a value below 0x80. The lead byte alone is
            // consumed, and the 80 after it is then malformed in its own right, so the pair gives
            // two U+FFFD.
            len = cp >= 0x80 ? 2 : 1;
            if (len == 1) cp = 0xFFFD;
        } else if ((c >> 4) == 14 && cont(i + 1) && cont(i + 2)) {
            cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
            // Overlong forms and encoded surrogates are replaced as a whole: ED A0 80 would be
            // D800 and gives a single U+FFFD.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if ((c >> 3) == 30 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp =
                ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        i += len;
        if (cp >= 0x10000) {
            // Above the 16-bit range a code point becomes a surrogate pair. U+1F600 leaves F600
            // after the subtraction; its upper bits, 3D, give D83D and its lower ten bits, 200,
            // give DE00.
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
        // A high surrogate is joined with the low one after it: D83D DE00 gives 10000 + F400 + 200
        // = 1F600. The extra increment skips the second half.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // U+20AC, for instance, splits into 2, 02 and 2C and comes out as E2 82 AC.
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
    // A null argument leaves this as nullopt, which is distinct from an empty string, so a method
    // that needs an argument can be told that none came.
    if (arg) a = JniHost::FromJava(env, arg);
    HostMessages::Post(object ? JniHost::FromJava(env, object) : std::string(),
                       method ? JniHost::FromJava(env, method) : std::string(), std::move(a));
}

// The Class of a primitive type, from its box class's static TYPE (local reference).
jclass PrimitiveClass(JNIEnv* env, const char* box) {
    // FindClass has no name for a primitive such as int; its Class object is reached through the
    // box class. When a lookup fails the result is null and the Java exception is still pending.
    jclass b = env->FindClass(box);
    jfieldID f = b ? env->GetStaticFieldID(b, "TYPE", "Ljava/lang/Class;") : nullptr;
    return f ? static_cast<jclass>(env->GetStaticObjectField(b, f)) : nullptr;
}

// The value kinds a member may have (what the general calls read and return).
enum class JavaType { Void, Boolean, Int, Long, Object, Unsupported };

// Sorts a declared return or field type into the kinds the bridge can read. Arrays are not
// primitive, so a long[] result counts as Object and reaches the caller as a handle, while float
// or double ends as Unsupported.
JavaType TypeOf(JNIEnv* env, jclass type) {
    if (!type) return JavaType::Unsupported;
    struct Primitive {
        const char* box;
        JavaType type;
    };
    // Compared with IsSameObject because two references to one class need not be equal as
    // pointers.
    for (Primitive p : {Primitive{"java/lang/Void", JavaType::Void}, Primitive{"java/lang/Boolean", JavaType::Boolean},
                        Primitive{"java/lang/Integer", JavaType::Int}, Primitive{"java/lang/Long", JavaType::Long}})
        if (env->IsSameObject(type, PrimitiveClass(env, p.box))) return p.type;
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID isPrimitive = env->GetMethodID(classClass, "isPrimitive", "()Z");
    return env->CallBooleanMethod(type, isPrimitive) ? JavaType::Unsupported : JavaType::Object;
}

// java.lang.reflect.Modifier.STATIC
constexpr jint kStaticModifier = 0x0008;

// Callers check this before using a member's ID: JNI has separate functions for static and
// instance members, and using an ID with the wrong set is undefined. The reflection classes Method
// and Field both offer getModifiers.
bool IsStaticMember(JNIEnv* env, jobject member, const char* memberClass) {
    jclass c = env->FindClass(memberClass);
    jmethodID getModifiers = env->GetMethodID(c, "getModifiers", "()I");
    return (env->CallIntMethod(member, getModifiers) & kStaticModifier) != 0;
}

// Parameter kinds for logs: "vibrate(long[], int)".
std::string Signature(const std::string& method, const HostValues& args) {
    // The kinds come from the values passed in, not from a Java method, so a failed lookup logs
    // what was searched for.
    std::string out = method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        struct Name {
            const char* operator()(std::monostate) const { return "nothing"; }
            const char* operator()(bool) const { return "boolean"; }
            const char* operator()(int32_t) const { return "int"; }
            const char* operator()(int64_t) const { return "long"; }
            const char* operator()(const std::optional<std::string>&) const { return "String"; }
            const char* operator()(const std::vector<int64_t>&) const { return "long[]"; }
            const char* operator()(const HostValue::Object&) const { return "object"; }
        };
        out += (i ? ", " : "") + std::string(std::visit(Name{}, args[i].data));
    }
    return out + ")";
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
    // The local reference ends with the native call that loaded the library, but LoadClass needs
    // the loader later and from other threads.
    if (loader) g_loader = env->NewGlobalRef(loader);
}
}  // namespace

JavaVM* JniHost::Vm() {
    std::lock_guard<std::mutex> lock(g_vmMutex);
    return g_vm;
}

// A null env adopts the VM without looking for a class loader, and a loader kept earlier is not
// replaced.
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
    // The result does not decide the install: when the binding fails it has been logged, and calls
    // from native code to Java are still available.
    host->RegisterMessageEntry(hostClass, entry);
    Install(std::move(host));
    return true;
}

std::unique_ptr<JniHost> JniHost::FromRunningVm() {
    if (!Vm()) return nullptr;
    return std::unique_ptr<JniHost>(new JniHost());
}

// A process holds one JVM, so the check and the creation share one lock. When a VM already exists,
// started or adopted, classPath is ignored and the new host simply uses that VM.
std::unique_ptr<JniHost> JniHost::StartVm(const std::string& classPath) {
    {
        std::lock_guard<std::mutex> lock(g_vmMutex);
        if (!g_vm) {
            // A named string because the option keeps a pointer into it, which must stay valid
            // until JNI_CreateJavaVM returns.
            std::string cp = "-Djava.class.path=" + classPath;
            std::vector<JavaVMOption> opts(2);
            opts[0].optionString = cp.data();
            opts[1].optionString = const_cast<char*>("-Xrs");  // leave SIGINT/SIGTERM to the program
            JavaVMInitArgs args{};
            args.version = JNI_VERSION_1_8;
            args.nOptions = static_cast<jint>(opts.size());
            args.options = opts.data();
            // An option the VM does not know makes the start fail instead of being skipped.
            args.ignoreUnrecognized = JNI_FALSE;
            JNIEnv* env = nullptr;
            // This attaches the creating thread by itself. Env then finds it attached, so
            // t_attachment does not detach it at thread end.
            jint rc = JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args);
            if (rc != JNI_OK) {
                // Whatever the failed start left in the pointer is wiped, so Vm() goes on
                // reporting that there is none.
                g_vm = nullptr;
                Log::Error("host: the Java VM did not start (" + std::to_string(rc) + ")");
                return nullptr;
            }
        }
    }
    return std::unique_ptr<JniHost>(new JniHost());
}

// A JNIEnv is valid on its own thread alone, so the bridge methods ask for it on each call instead
// of storing it. A native thread is attached on its first call here and stays attached until it
// ends.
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

// Fetches and clears the pending exception, then asks it for its text. The clearing comes first
// because very few JNI functions may be called while an exception is pending. Callers read an
// empty result as no exception.
std::string JniHost::TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return {};
    jthrowable t = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "a Java exception";
    jclass cls = env->FindClass("java/lang/Object");
    jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString && t) {
        auto s = static_cast<jstring>(env->CallObjectMethod(t, toString));
        // toString is Java code and can throw as well; that second exception is dropped and the
        // general text stays.
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else if (s)
            text = FromJava(env, s);
    }
    return text;
}

// Goes through UTF-16 because JNI's own NewStringUTF expects modified UTF-8, which encodes
// characters above U+FFFF and the zero character differently. The result is a local reference, or
// null with an exception pending when Java is out of memory.
jstring JniHost::ToJava(JNIEnv* env, const std::string& utf8) {
    std::u16string u = Utf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

std::string JniHost::FromJava(JNIEnv* env, jstring s) {
    if (!s) return {};
    jsize n = env->GetStringLength(s);
    // The characters need not end in a zero, hence the separate length. They must be handed back
    // with ReleaseStringChars once copied.
    const jchar* p = env->GetStringChars(s, nullptr);
    if (!p) return {};
    std::string out = Utf8(p, n);
    env->ReleaseStringChars(s, p);
    return out;
}

JniHost::~JniHost() {
    JNIEnv* env = Env();
    if (!env) return;
    // A global reference keeps its Java object alive until it is deleted, so handles not yet
    // released are given up here.
    for (auto& [id, ref] : refs_) env->DeleteGlobalRef(ref);
}

jclass JniHost::LoadClass(JNIEnv* env, const std::string& dottedName) {
    auto cls = static_cast<jclass>(env->FindClass(Slashed(dottedName).c_str()));
    if (cls || !g_loader) return cls;
    // The failed FindClass left an exception pending, and the lookups below may not run with one.
    // Without a loader it stays pending, so that the caller can log the reason.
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
    // A frame that cannot be pushed leaves an OutOfMemoryError pending. The comma expression
    // clears it and then yields the return value; the other bridge methods do the same.
    if (env->PushLocalFrame(16) != JNI_OK) return void(TakeException(env)), 0;
    jclass cls = LoadClass(env, className);
    std::string ex = TakeException(env);
    HostRef id = 0;
    if (cls) {
        id = NewRef();
        // The local reference ends with PopLocalFrame, so the handle needs a global one. Looking
        // up the same class again creates another, to be released separately.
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
    // JNI matches a field by its exact declared type. For a class com.example.Host the first try
    // looks for "Lcom/example/Host;", the second for a field declared as Object; one declared with
    // another type is not found.
    jfieldID f = env->GetStaticFieldID(jc, field.c_str(), ("L" + Slashed(name) + ";").c_str());
    if (!f) {
        // The failed lookup raised NoSuchFieldError, which must be cleared before JNI is asked
        // again.
        TakeException(env);
        f = env->GetStaticFieldID(jc, field.c_str(), "Ljava/lang/Object;");
    }
    std::string ex = TakeException(env);
    jobject obj = f ? env->GetStaticObjectField(jc, f) : nullptr;
    // The earlier exception wins, since it explains why there was no field to read.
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
    // One local reference for each string argument, plus room for the class and the exception
    // handling.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 16) != JNI_OK)
        return void(TakeException(env)), false;
    // Each parameter is a String and the return type is void, so two arguments give
    // "(Ljava/lang/String;Ljava/lang/String;)V". JNI matches the whole signature: a method of the
    // same name that returns a value is not found here, but Call can reach it.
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
        // An absent argument is passed as Java null, an empty one as an empty string.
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

// An unknown or already released handle is ignored. Call relies on this when it passes the 0 of a
// result that is no object.
void JniHost::Release(HostRef ref) {
    auto it = refs_.find(ref);
    if (it == refs_.end()) return;
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(it->second);
    refs_.erase(it);
}

// Gives both halves of an argument: the class Call searches the method by, and the value it then
// passes. Returns false for a value that holds nothing, which matches no branch and leaves type
// null, and for an unknown object handle.
bool JniHost::ToJava(JNIEnv* env, const HostValue& v, jclass& type, jvalue& value) {
    value = jvalue{};
    type = nullptr;
    if (const bool* b = std::get_if<bool>(&v.data)) {
        type = PrimitiveClass(env, "java/lang/Boolean");
        value.z = *b ? JNI_TRUE : JNI_FALSE;
    } else if (const int32_t* i = std::get_if<int32_t>(&v.data)) {
        type = PrimitiveClass(env, "java/lang/Integer");
        value.i = *i;
    } else if (const int64_t* l = std::get_if<int64_t>(&v.data)) {
        type = PrimitiveClass(env, "java/lang/Long");
        value.j = *l;
    } else if (const auto* s = std::get_if<std::optional<std::string>>(&v.data)) {
        type = env->FindClass("java/lang/String");
        // A null string still has the type String, so the method lookup works the same with it.
        value.l = *s ? ToJava(env, **s) : nullptr;
    } else if (const auto* longs = std::get_if<std::vector<int64_t>>(&v.data)) {
        type = env->FindClass("[J");
        jlongArray a = env->NewLongArray(static_cast<jsize>(longs->size()));
        if (a && !longs->empty()) {
            // Copied because jlong and int64_t may be different C++ types of the same width, such
            // as long and long long.
            std::vector<jlong> copy(longs->begin(), longs->end());
            env->SetLongArrayRegion(a, 0, static_cast<jsize>(copy.size()), copy.data());
        }
        value.l = a;
    } else if (const auto* o = std::get_if<HostValue::Object>(&v.data)) {
        auto it = refs_.find(o->ref);
        if (it == refs_.end()) return false;
        // The object's runtime class, which Class.getMethod compares exactly. Passing an ArrayList
        // looks for a parameter declared as ArrayList, not as List.
        type = env->GetObjectClass(it->second);
        value.l = it->second;
    }
    return type != nullptr;
}

// A String is copied and needs no handle; another object gets a global reference that the caller
// must release. Java null becomes the empty HostValue, so a null result looks the same as that of
// a void method.
HostValue JniHost::FromJavaObject(JNIEnv* env, jobject o) {
    if (!o) return {};
    jclass string = env->FindClass("java/lang/String");
    if (env->IsInstanceOf(o, string)) return HostValue::String(FromJava(env, static_cast<jstring>(o)));
    HostRef id = NewRef();
    refs_[id] = env->NewGlobalRef(o);
    return HostValue::ObjectRef(id);
}

// Finds the method by reflection, because a JNI signature includes the return type and the caller
// gives none. Class.getMethod needs just the name and parameter types and sees public methods,
// inherited ones included. Its answer is turned into a method ID, and the declared return type
// picks the matching JNI call.
HostValue JniHost::Call(HostRef obj, const std::string& method, const HostValues& args) {
    JNIEnv* env = Env();
    auto it = refs_.find(obj);
    if (!env || it == refs_.end()) {
        Log::Error("host: unknown object handle for " + method);
        return {};
    }
    // An argument uses at most two local references here: its type, and a box class, string or
    // array beside it. The rest covers the reflection objects.
    if (env->PushLocalFrame(static_cast<jint>(3 * args.size()) + 32) != JNI_OK) return TakeException(env), HostValue();
    HostValue result;
    jclass classClass = env->FindClass("java/lang/Class");
    jobjectArray params = env->NewObjectArray(static_cast<jsize>(args.size()), classClass, nullptr);
    std::vector<jvalue> values(args.size());
    bool argsOk = true;
    // Stops at the first argument that cannot be passed; the lookup is then skipped, since its
    // parameter list would have a gap.
    for (size_t i = 0; i < args.size() && argsOk; ++i) {
        jclass type = nullptr;
        argsOk = ToJava(env, args[i], type, values[i]);
        if (argsOk) env->SetObjectArrayElement(params, static_cast<jsize>(i), type);
    }
    std::string what = Signature(method, args);
    jobject reflected = nullptr;
    if (argsOk) {
        jmethodID getMethod = env->GetMethodID(classClass, "getMethod",
                                               "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;");
        reflected = env->CallObjectMethod(env->GetObjectClass(it->second), getMethod, ToJava(env, method), params);
    }
    // Taken before the branches: it clears the way for the JNI calls in them and keeps the reason,
    // such as a NoSuchMethodException, for the log.
    std::string ex = TakeException(env);
    if (!argsOk) {
        Log::Error("host: " + what + " has an argument that cannot be passed");
    } else if (!reflected) {
        Log::Error("host: no method " + what + (ex.empty() ? "" : ": " + ex));
    } else if (IsStaticMember(env, reflected, "java/lang/reflect/Method")) {
        Log::Error("host: " + what + " is static, not a method of the object");
    } else {
        jmethodID m = env->FromReflectedMethod(reflected);
        jclass methodClass = env->FindClass("java/lang/reflect/Method");
        jmethodID getReturnType = env->GetMethodID(methodClass, "getReturnType", "()Ljava/lang/Class;");
        JavaType type = TypeOf(env, static_cast<jclass>(env->CallObjectMethod(reflected, getReturnType)));
        jobject self = it->second;
        switch (type) {
            case JavaType::Void:
                env->CallVoidMethodA(self, m, values.data());
                break;
            case JavaType::Boolean:
                result = HostValue::Bool(env->CallBooleanMethodA(self, m, values.data()) == JNI_TRUE);
                break;
            case JavaType::Int:
                result = HostValue::Int(env->CallIntMethodA(self, m, values.data()));
                break;
            case JavaType::Long:
                result = HostValue::Long(env->CallLongMethodA(self, m, values.data()));
                break;
            case JavaType::Object: {
                jobject o = env->CallObjectMethodA(self, m, values.data());
                // After a throw the returned reference has no meaning, and FromJavaObject would
                // make JNI calls with the exception still pending.
                if (!env->ExceptionCheck()) result = FromJavaObject(env, o);
                break;
            }
            case JavaType::Unsupported:
                Log::Error("host: " + what + " returns a type the bridge does not carry");
                break;
        }
        ex = TakeException(env);
        if (!ex.empty()) {
            // A result made before the exception showed up may own a handle. It is released here,
            // since the caller gets the empty value and could not do so.
            Release(result.AsObject());
            result = {};
            Log::Error("host: " + method + " threw " + ex);
        }
    }
    env->PopLocalFrame(nullptr);
    return result;
}

HostValue JniHost::GetStaticField(HostRef cls, const std::string& field) {
    return ReadField(cls, field, true);
}

HostValue JniHost::GetField(HostRef obj, const std::string& field) {
    return ReadField(obj, field, false);
}

// Serves both field reads: holder is a class handle for a static field and an object handle
// otherwise. Class.getField finds public fields, inherited ones included, and the field's declared
// type picks the JNI getter. An object read this way gives the caller a new handle on each read.
HostValue JniHost::ReadField(HostRef holder, const std::string& field, bool isStatic) {
    JNIEnv* env = Env();
    auto it = refs_.find(holder);
    if (!env || it == refs_.end()) {
        Log::Error("host: unknown handle for field " + field);
        return {};
    }
    if (env->PushLocalFrame(32) != JNI_OK) return TakeException(env), HostValue();
    // A static field belongs to the class the handle is; an object's field to its class.
    jclass cls = isStatic ? static_cast<jclass>(it->second) : env->GetObjectClass(it->second);
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getField = env->GetMethodID(classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    // The class serves here as a Java object itself, the Class instance on which getField is
    // called.
    jobject reflected = env->CallObjectMethod(cls, getField, ToJava(env, field));
    std::string ex = TakeException(env);
    HostValue result;
    if (!reflected) {
        Log::Error("host: no public field " + field + (ex.empty() ? "" : ": " + ex));
    } else if (IsStaticMember(env, reflected, "java/lang/reflect/Field") != isStatic) {
        Log::Error("host: field " + field + (isStatic ? " is not static" : " is static"));
    } else {
        // Reached when the field is static exactly as the caller asked, so the ID fits the static
        // or the instance getters chosen below.
        jfieldID f = env->FromReflectedField(reflected);
        jclass fieldClass = env->FindClass("java/lang/reflect/Field");
        jmethodID getType = env->GetMethodID(fieldClass, "getType", "()Ljava/lang/Class;");
        JavaType type = TypeOf(env, static_cast<jclass>(env->CallObjectMethod(reflected, getType)));
        jobject self = it->second;
        switch (type) {
            case JavaType::Boolean:
                result = HostValue::Bool((isStatic ? env->GetStaticBooleanField(cls, f) : env->GetBooleanField(self, f)) ==
                                         JNI_TRUE);
                break;
            case JavaType::Int:
                result = HostValue::Int(isStatic ? env->GetStaticIntField(cls, f) : env->GetIntField(self, f));
                break;
            case JavaType::Long:
                result = HostValue::Long(isStatic ? env->GetStaticLongField(cls, f) : env->GetLongField(self, f));
                break;
            case JavaType::Object:
                result = FromJavaObject(env, isStatic ? env->GetStaticObjectField(cls, f) : env->GetObjectField(self, f));
                break;
            // No field is declared void; the case is there so the switch covers each JavaType.
            case JavaType::Void:
            case JavaType::Unsupported:
                Log::Error("host: field " + field + " has a type the bridge does not carry");
                break;
        }
        TakeException(env);
    }
    env->PopLocalFrame(nullptr);
    return result;
}

// The Java side must declare className.methodName as a static native method that takes three
// Strings and returns void. Until it is bound here, calling it from Java throws
// UnsatisfiedLinkError, unless the VM finds an exported function for it. The binding belongs to
// the Java class, not to this JniHost, and outlives it.
bool JniHost::RegisterMessageEntry(const std::string& className, const std::string& methodName) {
    JNIEnv* env = Env();
    if (!env) return false;
    if (env->PushLocalFrame(16) != JNI_OK) return void(TakeException(env)), false;
    jclass cls = LoadClass(env, className);
    bool ok = false;
    if (cls) {
        // The casts are there because JNINativeMethod has plain char pointers for the name and
        // signature.
        JNINativeMethod entry{const_cast<char*>(methodName.c_str()),
                              const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                              reinterpret_cast<void*>(&NativeSendMessage)};
        ok = env->RegisterNatives(cls, &entry, 1) == JNI_OK;
    }
    // When the class has no such native method, RegisterNatives raises NoSuchMethodError; its text
    // ends up in the log line.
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
    // Returning JNI_ERR makes System.loadLibrary fail in Java with an UnsatisfiedLinkError.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    eng::JniHost::AdoptVm(vm, env);
    // Tells the VM which JNI version the library needs, the same one Env asks for.
    return JNI_VERSION_1_6;
}
#endif
