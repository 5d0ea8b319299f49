package com.zorvlib;

import gamehall.Engine;

/** Mail, links and HTTP. */
public final class Net {
    private Net() {}

    public static boolean SendMailOutAppTo(String to, String subject, String body) {
        return Engine.platform().sendMail(to, subject, body);
    }

    public static void OpenLinkInBrowser(String url) {
        Engine.platform().openInBrowser(url);
    }

    public static void OpenLinkInApp(String url, String second) {
        Engine.platform().openInApp(url, second);
    }

    public static String PostData(String form, String url) {
        return Engine.platform().post(url, form);
    }

    public static byte[] GetDataOfURL(String url) {
        return Engine.platform().get(url);
    }

    public static native void OnCloseWebView();
}
