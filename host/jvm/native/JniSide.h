/// The Java side as a real virtual machine, reached through JNI.
#pragma once

#include "engine/JavaCall.h"

#include <jni.h>

namespace jvm {

/// Lives as long as the library. An exception in a Java method is logged and counts as a null result.
class JniSide : public engine::JavaSide {
public:
    /// Call it on the thread that loads the library: the app's classes are those that this thread sees.
    explicit JniSide(JavaVM* machine);

    engine::JavaFunction find(const engine::JavaMethod& method) override;

private:
    jclass loadClass(JNIEnv* env, std::string path) const;

    jobject mClassLoader = nullptr;
    jmethodID mLoadClass = nullptr;
};

/// The calling thread's environment. A thread that Java did not start is attached until it ends.
JNIEnv* environment();

/// By way of UTF-16: JNI's own "UTF" functions use a dialect that garbles emoji and can abort on ill-formed bytes.
jstring toJava(JNIEnv* env, std::string_view text);
/// Null gives an empty text.
std::string fromJava(JNIEnv* env, jstring text);

jbyteArray toJavaBytes(JNIEnv* env, std::string_view bytes);

} // namespace jvm
