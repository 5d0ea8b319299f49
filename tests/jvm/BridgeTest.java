import static java.nio.charset.StandardCharsets.UTF_8;

import com.zorv.data.NxInterface;
import com.zorvlib.MainStatic;
import com.zorvlib.Net;
import com.zorvlib.TextInput;
import com.zorvlib.VelkAlert;
import com.zorvlib.ZorvImage;
import com.zorvlib.ZorvLocation;
import gamehall.Engine;
import gamehall.Platform;
import java.lang.reflect.Proxy;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;

/** Passes every method and callback through libgamehall.so. Arguments: the case, the assets, a scratch folder. */
public final class BridgeTest {
    /** JNI's own dialect of UTF-8 spells the emoji and the NUL differently. */
    private static final String TEXT = "a好😀\0z";
    private static final String URL = "http://host/😀";

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, Object> results = new HashMap<>();
    private static volatile ClassLoader classes = BridgeTest.class.getClassLoader();
    private static Path documents;

    private static native byte[] run(String request, byte[] argument);

    private static native String decodedByJava();

    public static void main(String[] arguments) throws Exception {
        Thread.currentThread().setContextClassLoader(new ClassLoader() {
            @Override
            public Class<?> loadClass(String name) throws ClassNotFoundException {
                return classes.loadClass(name);
            }
        });
        Engine.load(recordingPlatform());
        System.loadLibrary("bridge_probe");
        documents = Path.of(arguments[2]);
        expect(Engine.open(arguments[1], arguments[2]), true);
        try {
            BridgeTest.class.getDeclaredMethod(arguments[0]).invoke(null);
        } finally {
            Engine.close();
        }
    }

    static void loadingMakesTheDelegateThatLaunchesTheGame() {
        expect(Engine.launch(), true);
    }

    static void methodsCarryArgumentsAndResults() {
        results.putAll(Map.of("deviceId", TEXT, "imei", "35", "locate", true, "sendMail", true, "post", TEXT,
                "get", TEXT.getBytes(UTF_8)));
        String[][] cases = {
            // The request, its argument, its result, and the call that Java sees.
            {"deviceId", "", TEXT, "deviceId[]"},
            {"imei", "", "35", "imei[]"},
            {"copy", TEXT, "", "copy[" + TEXT + "]"},
            {"photo", "", "", "pickImage[true, 80, 60]"},
            {"album", "", "", "pickImage[false, 80, 60]"},
            {"locate", "", "true", "locate[]"},
            {"exit", "", "", "exit[]"},
            {"mail", TEXT, "", "sendMail[to, subject, " + TEXT + "]"},
            {"browser", URL, "true", "openInBrowser[" + URL + "]"},
            {"page", URL, "true", "openInApp[" + URL + ", *]"},
            {"post", URL, TEXT, "post[" + URL + ", page=0&a=1]"},
            {"get", URL, TEXT, "get[" + URL + "]"},
            {"input", TEXT, "", "askText[title, " + TEXT + ", 好, 取消, true]"},
            {"sdk", TEXT, "", "sdk[gp-pay, " + TEXT + "]"},
        };
        for (String[] row : cases) {
            expect(ask(row[0], row[1]), row[2]);
            expectCalls(row[3]);
        }
        expect(decodedByJava(), "好😀");
    }

    static void callbacksReachTheMainThread() throws Exception {
        results.put("locate", true);
        for (String request : List.of("sdk", "album", "locate", "page", "input"))
            ask(request, URL);
        String picture = Files.writeString(documents.resolve("picture"), "JPEG").toString();
        onAnotherThread(() -> {
            NxInterface.OnResult("gp-pay", TEXT);
            ZorvImage.OnSelectResult(picture);
            ZorvLocation.OnLocateResult("Oslo");
            Net.OnCloseWebView();
            TextInput.OnInputResult(true, TEXT);
            MainStatic.init("com.example.hall");
        });
        expect(ask("heard", ""), "");
        expect(heardNextFrame(), "sdk " + TEXT + ";image true JPEG;place Oslo;closed;input true " + TEXT + ";");
        expect(ask("package", ""), "com.example.hall");

        expect(MainStatic.onBack(), false);
        ask("handleBack", "");
        expect(MainStatic.onBack(), true);
    }

    static void alertsHaveUpToFourButtons() throws Exception {
        ask("alerts", "m");
        for (int last = -1; last < 4; ++last) {
            int button = last;
            onAnotherThread(() -> VelkAlert.OnAlertCallBack(button));
            Engine.runFrame();
        }
        expectCalls("alert[0, m, []]", "alert[1, m, [a]]", "alert[2, m, [a, b]]", "alert[3, m, [a, b, c]]",
                "alert[4, m, [a, b, c, d]]");
        expect(ask("heard", ""), "a;b;c;d;");
    }

    static void nullCountsAsEmpty() {
        results.put("locate", false);
        for (String request : List.of("deviceId", "imei", "post", "get", "sdk", "album", "input"))
            expect(ask(request, URL), "");
        expect(ask("locate", ""), "false");
        NxInterface.OnResult(null, null);
        NxInterface.OnResult("gp-pay", null);
        ZorvImage.OnSelectResult(null);
        ZorvLocation.OnLocateResult(null);
        TextInput.OnInputResult(false, null);
        expect(heardNextFrame(), "sdk ;image false ;place ;input false ;");

        MainStatic.init("kept");
        MainStatic.init(null);
        expect(ask("package", ""), "kept");
    }

    static void illFormedTextIsReplaced() {
        run("copy", new byte[] {'a', (byte) 0xFF, 'b', (byte) 0xF0, (byte) 0x9F});
        expectCalls("copy[a\uFFFDb\uFFFD]");
        results.put("imei", "a\uD83D");
        expect(ask("imei", ""), "a\uFFFD");
    }

    static void workerThreadIsAttachedUntilItEnds() {
        results.put("get", TEXT.getBytes(UTF_8));
        int threads = Thread.activeCount();
        expect(ask("getOnWorker", URL), TEXT);
        expect(Thread.activeCount(), threads);
    }

    static void missingClassOrMethodIsAResult() {
        ClassLoader withoutClasses = ClassLoader.getPlatformClassLoader();
        ClassLoader withoutMethods = new ClassLoader() {
            @Override
            public Class<?> loadClass(String name) {
                return Object.class;
            }
        };
        for (ClassLoader loader : List.of(withoutClasses, withoutMethods)) {
            classes = loader;
            for (String request : List.of("deviceId", "imei", "copy", "photo", "album", "locate", "post", "alerts", "sdk"))
                expect(ask(request, URL), "threw Nil");
            expect(ask("input", ""), "threw error");
            expect(ask("browser", URL) + ask("page", URL), "falsefalse");
            expect(ask("getOnWorker", URL) + ask("mail", "") + ask("exit", ""), "");
        }
        expectCalls();
    }

    static void exceptionsDoNotCrossTheBridge() {
        for (String method : List.of("get", "locate", "copy"))
            results.put(method, new IllegalStateException());
        expect(ask("get", URL) + ask("copy", "") + ask("locate", ""), "false");
        ask("throwOnBack", "");
        expect(MainStatic.onBack(), false);
    }

    private static Platform recordingPlatform() {
        return (Platform) Proxy.newProxyInstance(classes, new Class<?>[] {Platform.class}, (self, method, values) -> {
            calls.add(method.getName() + (values == null ? "[]" : Arrays.deepToString(values)));
            Object result = results.get(method.getName());
            if (result instanceof RuntimeException)
                throw (RuntimeException) result;
            return result;
        });
    }

    private static String ask(String request, String argument) {
        return new String(run(request, argument.getBytes(UTF_8)), UTF_8);
    }

    private static String heardNextFrame() {
        Engine.runFrame();
        return ask("heard", "");
    }

    private static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    private static void expectCalls(String... expected) {
        expect(calls, List.of(expected));
        calls.clear();
    }

    private static void expect(Object actual, Object expected) {
        if (!Objects.equals(actual, expected))
            throw new AssertionError("expected <" + expected + "> but got <" + actual + ">");
    }
}
