// The library's load entry and the client's eight callbacks. No C++ exception may unwind into Java.

#include "AppDelegate.h"
#include "JniSide.h"
#include "engine/Diagnostics.h"
#include "shared/android/JavaCallbacks.h"

using namespace Zorv;
using engine::contain;
using jvm::fromJava;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*)
{
    // The Java side is installed before the delegate starts, so that whatever the delegate calls
    // in Java can find it. `JniSide` is built here because this is the thread that loads the
    // library.
    const bool loaded = contain([machine] {
        engine::setJavaSide(std::make_shared<jvm::JniSide>(machine));
        startAppDelegate();
    });
    // With JNI_ERR the machine refuses the library, and the Java code that loads it gets an
    // UnsatisfiedLinkError.
    return loaded ? JNI_VERSION_1_4 : JNI_ERR;
}

JNIEXPORT void Java_com_zorv_data_NxInterface_OnResult(JNIEnv* env, jclass, jstring command, jstring result)
{
    // The texts are converted inside `contain`, as in the callbacks below, because the conversion
    // allocates and may throw too.
    contain([&] { Callbacks::OnResult(fromJava(env, command), fromJava(env, result)); });
}

JNIEXPORT void Java_com_zorvlib_ZorvImage_OnSelectResult(JNIEnv* env, jclass, jstring path)
{
    contain([&] { Callbacks::OnSelectResult(fromJava(env, path)); });
}

JNIEXPORT void Java_com_zorvlib_ZorvLocation_OnLocateResult(JNIEnv* env, jclass, jstring place)
{
    contain([&] { Callbacks::OnLocateResult(fromJava(env, place)); });
}

JNIEXPORT void Java_com_zorvlib_MainStatic_init(JNIEnv* env, jclass, jstring packageName)
{
    // `fromJava` would turn a null name into an empty text, and `init` would run with it.
    if (packageName)
        contain([&] { Callbacks::init(fromJava(env, packageName)); });
}

JNIEXPORT jboolean Java_com_zorvlib_MainStatic_onBack(JNIEnv*, jclass)
{
    // The answer that Java gets when the callback throws.
    bool handled = false;
    contain([&] { handled = Callbacks::onBack(); });
    return handled;
}

JNIEXPORT void Java_com_zorvlib_Net_OnCloseWebView(JNIEnv*, jclass)
{
    contain(Callbacks::OnCloseWebView);
}

JNIEXPORT void Java_com_zorvlib_TextInput_OnInputResult(JNIEnv* env, jclass, jboolean confirmed, jstring text)
{
    // A null text reaches the callback as an empty one.
    contain([&] { Callbacks::OnInputResult(confirmed, fromJava(env, text)); });
}

JNIEXPORT void Java_com_zorvlib_VelkAlert_OnAlertCallBack(JNIEnv*, jclass, jint index)
{
    contain([&] { Callbacks::OnAlertCallBack(index); });
}

} // extern "C"
