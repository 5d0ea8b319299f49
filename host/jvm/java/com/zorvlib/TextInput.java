package com.zorvlib;

import gamehall.Engine;

/** The text-input dialog. */
public final class TextInput {
    private static final int SECRET = 1;

    private TextInput() {}

    public static void InputString(String title, String text, String confirmText, String cancelText, int mode) {
        Engine.platform().askText(title, text, confirmText, cancelText, mode == SECRET);
    }

    public static native void OnInputResult(boolean confirmed, String text);
}
