package gamehall;

/** The services behind the static methods that the native core calls. Late answers go to the callback named. */
public interface Platform {
    String deviceId();

    String imei();

    void copy(String text);

    /** Answered by ZorvImage.OnSelectResult. */
    void pickImage(boolean camera, int width, int height);

    /** True when the search started; answered by ZorvLocation.OnLocateResult. */
    boolean locate();

    void exit();

    boolean sendMail(String to, String subject, String body);

    void openInBrowser(String url);

    /** Answered by Net.OnCloseWebView. */
    void openInApp(String url, String second);

    /** Blocks, on any thread; null on failure. */
    String post(String url, String form);

    /** Blocks, on any thread; null on failure. */
    byte[] get(String url);

    /** Answered by TextInput.OnInputResult. */
    void askText(String title, String text, String confirmText, String cancelText, boolean secret);

    /** Answered by VelkAlert.OnAlertCallBack, also when it has no buttons. */
    void alert(String title, String message, String... buttons);

    /** Answered by NxInterface.OnResult. */
    void sdk(String command, String argument);
}
