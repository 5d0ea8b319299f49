package com.zorvlib;

import gamehall.Engine;

/** The device's identity and clipboard. */
public final class ZorvBundle {
    private ZorvBundle() {}

    public static String GetDeviceID() {
        return Engine.platform().deviceId();
    }

    public static String GetIMEI() {
        return Engine.platform().imei();
    }

    public static void CopyPasteBoard(String text) {
        Engine.platform().copy(text);
    }
}
