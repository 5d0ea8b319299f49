package com.zorv.data;

import gamehall.Engine;

/** The channel to the store, login and service SDKs. */
public final class NxInterface {
    private NxInterface() {}

    public static void Call(String command, String argument) {
        Engine.platform().sdk(command, argument);
    }

    public static native void OnResult(String command, String result);
}
