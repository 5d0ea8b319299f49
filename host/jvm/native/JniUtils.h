/// Helpers for native code that talks to JNI by itself.
#pragma once

#include <jni.h>

namespace Zorv::JniUtils {

/// A Java string that Java itself decodes from the bytes, as UTF-8.
jstring stoJstring(JNIEnv* env, const char* text);

} // namespace Zorv::JniUtils

namespace velk {

class Helper {
public:
    static Helper* GetShared();

    /// Keeps neither: an environment belongs to one thread, and an activity may be replaced.
    void init(JNIEnv* /*env*/, jobject /*activity*/) {}

    /// The calling thread's.
    JNIEnv* getEnv() const;

private:
    Helper();
};

} // namespace velk
