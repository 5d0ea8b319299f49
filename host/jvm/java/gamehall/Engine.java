package gamehall;

/**
 * Loads libgamehall.so and runs its engine, with no window. The thread that opens the engine is the game's main
 * thread, and makes every other call of this class.
 */
public final class Engine {
    private static volatile Platform platform;

    private Engine() {}

    /** The library looks the app's classes up with the calling thread's context class loader. */
    public static void load(Platform services) {
        platform = services;
        System.loadLibrary("gamehall");
    }

    public static Platform platform() {
        return platform;
    }

    public static native boolean open(String assetsFolder, String documentFolder);

    public static native boolean launch();

    public static native void runFrame();

    public static native void close();
}
