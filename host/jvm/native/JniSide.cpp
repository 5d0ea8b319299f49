/*
 * Lets C++ call static Java methods and converts values both ways. The constructor stores the
 * machine and a class loader; `find` then looks a method up once and returns a function that
 * converts the arguments, makes the call and turns a Java exception into an empty value.
 * `environment` serves whichever thread asks, but needs the machine pointer, so a `JniSide` has to
 * be built before anything else here is used. The conversions leave local references behind, which
 * the `LocalFrame` of the calling function releases.
 */
#include "JniSide.h"

#include "velk/Exception.h"
#include "velk/Log.h"

#include <algorithm>
#include <cstring>

using namespace engine;

namespace jvm {
namespace {

/// Room for the longest argument list and a result.
constexpr jint kLocalReferences = 16;

// Set by the constructor of `JniSide` before its first call of `environment`, and read by every
// thread after that.
JavaVM* theMachine = nullptr;

/// Releases every local reference made during its life. A native thread never returns to Java, which would do that.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : mEnv(env)
    {
        // A failed push leaves an OutOfMemoryError pending, which would bar further JNI calls.
        // Since the constructor throws, the destructor does not run and no frame is popped that
        // was never pushed.
        if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
            env->ExceptionClear();
            throw std::bad_alloc();
        }
    }
    // Nothing local survives this, so a result has to leave the frame as a C++ copy or a global
    // reference.
    ~LocalFrame() { mEnv->PopLocalFrame(nullptr); }

    // A copy would pop a second frame, one that belongs to somebody else.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* mEnv;
};

struct Attachment {
    JNIEnv* env = nullptr;

    Attachment()
    {
        // As a daemon, so that a download in progress does not keep the machine from exiting.
        if (theMachine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
            throw velk::Exception("cannot attach the thread to the Java machine");
    }
    // Runs as the thread ends, because `environment` keeps the attachment in a thread_local.
    ~Attachment() { theMachine->DetachCurrentThread(); }
};

/// Whether Java threw. No other JNI call is allowed until the exception has been cleared.
bool caught(JNIEnv* env)
{
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

// Texts and byte arrays become local references, so the caller needs a `LocalFrame` that lasts
// until the Java call is over.
jvalue toJavaValue(JNIEnv* env, const JavaValue& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value))
        return {.i = *number};
    if (const auto* text = std::get_if<std::string>(&value))
        return {.l = toJava(env, *text)};
    if (const auto* bytes = std::get_if<std::vector<char>>(&value))
        return {.l = toJavaBytes(env, {bytes->data(), bytes->size()})};
    return {.l = nullptr};
}

std::vector<char> bytesOf(JNIEnv* env, jbyteArray array)
{
    std::vector<char> bytes(env->GetArrayLength(array));
    env->GetByteArrayRegion(array, 0, std::ssize(bytes), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

/// `resultType` is the first letter of the result in the method's signature.
JavaValue invoke(JNIEnv* env, jclass owner, jmethodID method, char resultType, const jvalue* arguments)
{
    // An object result is read as a string and an array as bytes, so a method called this way has
    // to return void, boolean, int, String or byte[].
    switch (resultType) {
    case 'V': env->CallStaticVoidMethodA(owner, method, arguments); return {};
    case 'Z': return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    case 'I': return env->CallStaticIntMethodA(owner, method, arguments);
    }
    const jobject result = env->CallStaticObjectMethodA(owner, method, arguments);
    // The exception stays pending for the caller's `caught` to find. Reading the result before
    // that would be a forbidden JNI call.
    if (env->ExceptionCheck() || !result)
        return {};
    if (resultType == '[')
        return bytesOf(env, static_cast<jbyteArray>(result));
    return fromJava(env, static_cast<jstring>(result));
}

} // namespace

JniSide::JniSide(JavaVM* machine)
{
    theMachine = machine;
    JNIEnv* env = environment();
    const LocalFrame frame(env);
    const auto checked = [env](auto result) {
        if (caught(env) || !result)
            throw velk::Exception("no class loader");
        return result;
    };

    // Kept, because on an attached thread FindClass sees only the system's classes.
    const jclass thread = checked(env->FindClass("java/lang/Thread"));
    const auto currentThread = checked(env->GetStaticMethodID(thread, "currentThread", "()Ljava/lang/Thread;"));
    const auto getLoader = checked(env->GetMethodID(thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
    const jobject current = checked(env->CallStaticObjectMethod(thread, currentThread));
    // A global reference, because the local one dies with `frame` at the end of the constructor.
    mClassLoader = env->NewGlobalRef(checked(env->CallObjectMethod(current, getLoader)));
    mLoadClass = checked(
        env->GetMethodID(env->GetObjectClass(mClassLoader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"));
}

jclass JniSide::loadClass(JNIEnv* env, std::string path) const
{
    // A class loader wants dots where FindClass wants slashes: "java/lang/Thread" becomes
    // "java.lang.Thread".
    std::ranges::replace(path, '/', '.');
    const jobject found = env->CallObjectMethod(mClassLoader, mLoadClass, toJava(env, path));
    return caught(env) ? nullptr : static_cast<jclass>(found);
}

JavaFunction JniSide::find(const JavaMethod& method)
{
    JNIEnv* env = environment();
    const LocalFrame frame(env);
    const jclass found = loadClass(env, method.classPath);
    const jmethodID id = found ? env->GetStaticMethodID(found, method.name, method.signature) : nullptr;
    // A missing class or method ends here with a null function. The pending NoSuchMethodError is
    // cleared on the way.
    if (caught(env) || !id)
        return nullptr;

    // All copies of the returned function share this global reference, and the last one deletes
    // it. It keeps the class loaded, without which `id` would be invalid. Both the function and
    // the deleter use the `env` of the thread that called `find`, so they belong to that thread.
    const std::shared_ptr<_jclass> owner(static_cast<jclass>(env->NewGlobalRef(found)),
                                         [env](jclass reference) { env->DeleteGlobalRef(reference); });
    // The letter after the parenthesis: "(Ljava/lang/String;I)Z" gives 'Z', and "()[B" gives '['.
    const char resultType = std::strchr(method.signature, ')')[1];
    return [env, owner, id, resultType, name = std::string(method.name)](const JavaArguments& arguments) {
        const LocalFrame frame(env);
        std::vector<jvalue> values;
        for (const JavaValue& argument : arguments)
            values.push_back(toJavaValue(env, argument));
        JavaValue result = invoke(env, owner.get(), id, resultType, values.data());
        if (!caught(env))
            return result;
        // Without the exception's message, which may quote the arguments.
        velk::Log::Error(velk::kErrorTag, "Java exception in %s", name.c_str());
        return JavaValue();
    };
}

JNIEnv* environment()
{
    JNIEnv* env = nullptr;
    // Succeeds on Java's own threads and on those attached before, so a native thread goes past
    // this line only on its first call.
    if (theMachine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK)
        return env;
    thread_local const Attachment attachment;
    return attachment.env;
}

jstring toJava(JNIEnv* env, std::string_view text)
{
    const std::u16string units = toJavaChars(text);
    // The length counts UTF-16 units, not bytes: an emoji of four bytes in UTF-8 counts as two.
    const jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()), std::ssize(units));
    // Callers therefore never see a null string; a failed allocation reaches them as a C++
    // exception.
    if (caught(env))
        throw std::bad_alloc();
    return result;
}

std::string fromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    std::u16string units(env->GetStringLength(text), u'\0');
    // Copies into our own buffer, so there are no characters to hand back to the machine.
    env->GetStringRegion(text, 0, std::ssize(units), reinterpret_cast<jchar*>(units.data()));
    return fromJavaChars(units);
}

jbyteArray toJavaBytes(JNIEnv* env, std::string_view bytes)
{
    const jbyteArray array = env->NewByteArray(std::ssize(bytes));
    if (caught(env))
        throw std::bad_alloc();
    env->SetByteArrayRegion(array, 0, std::ssize(bytes), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

} // namespace jvm
