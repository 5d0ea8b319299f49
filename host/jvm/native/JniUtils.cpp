/*
 * Offers JNI conveniences on top of `jvm`: a string built by Java's own decoder, and a shared
 * helper that hands out the calling thread's environment.
 */
#include "JniUtils.h"

#include "JniSide.h"
#include "shared/android/Device.h"
#include "velk/Log.h"

jstring Zorv::JniUtils::stoJstring(JNIEnv* env, const char* text)
{
    const jclass string = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    // The length is found by the terminating zero, so `text` must not be null.
    const jbyteArray bytes = jvm::toJavaBytes(env, text);
    const jstring charset = jvm::toJava(env, "utf-8");
    const jobject result = env->NewObject(string, constructor, bytes, charset);
    // Released by hand, as no `LocalFrame` is open here. The result stays a local reference of the
    // caller's.
    for (const jobject reference : std::initializer_list<jobject>{string, bytes, charset})
        env->DeleteLocalRef(reference);
    return static_cast<jstring>(result);
}

namespace velk {

Helper::Helper()
{
    Log::Verbose(kTraceTag, "%s %d", "GetShared", Zorv::getThreadID());
}

Helper* Helper::GetShared()
{
    static Helper helper;
    return &helper;
}

JNIEnv* Helper::getEnv() const
{
    return jvm::environment();
}

} // namespace velk
