package com.zorvlib;

import gamehall.Engine;

/** The app's start, back key and exit. */
public final class MainStatic {
    private MainStatic() {}

    public static void ExitGame() {
        Engine.platform().exit();
    }

    public static native void init(String packageName);

    public static native boolean onBack();
}
