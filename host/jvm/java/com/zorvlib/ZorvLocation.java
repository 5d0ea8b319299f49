package com.zorvlib;

import gamehall.Engine;

/** Where the device is. */
public final class ZorvLocation {
    private ZorvLocation() {}

    public static boolean Locate() {
        return Engine.platform().locate();
    }

    public static native void OnLocateResult(String place);
}
