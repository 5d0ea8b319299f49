package com.zorvlib;

import gamehall.Engine;

/** Alerts with up to four buttons. */
public final class VelkAlert {
    private VelkAlert() {}

    public static void ShowAlert(String title, String text) {
        Engine.platform().alert(title, text);
    }

    public static void ShowAlert(String title, String text, String first) {
        Engine.platform().alert(title, text, first);
    }

    public static void ShowAlert(String title, String text, String first, String second) {
        Engine.platform().alert(title, text, first, second);
    }

    public static void ShowAlert(String title, String text, String first, String second, String third) {
        Engine.platform().alert(title, text, first, second, third);
    }

    public static void ShowAlert(String title, String text, String first, String second, String third, String fourth) {
        Engine.platform().alert(title, text, first, second, third, fourth);
    }

    public static native void OnAlertCallBack(int index);
}
