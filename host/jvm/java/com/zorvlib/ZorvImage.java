package com.zorvlib;

import gamehall.Engine;

/** Photos and pictures. */
public final class ZorvImage {
    private ZorvImage() {}

    public static void TakePhoto(int width, int height) {
        Engine.platform().pickImage(true, width, height);
    }

    public static void SelectImage(int width, int height) {
        Engine.platform().pickImage(false, width, height);
    }

    public static native void OnSelectResult(String path);
}
