/// The window and the frame loop. A host makes one `Application`, and the game hears of it through its delegate.
#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GlAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int samples = 0;
};

/// The game's side. The newest delegate alive is the one that the application talks to.
class ApplicationDelegate {
public:
    ApplicationDelegate();
    virtual ~ApplicationDelegate();

    virtual GlAttributes glAttributes() const { return {}; }
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

struct ViewOptions {
    std::string title;
    /// Pixels.
    Size frameSize{1334, 750};
    /// No window and no display. The GL context is made only once pixels are asked for.
    bool offscreen = false;
    /// Pictures are decoded as they load, so that no frame that draws one waits for it. A window always has this.
    /// Without it, an offscreen view checks only a file's structure at the load and decodes the picture when it is
    /// first drawn: cheaper for a run that draws few of its frames.
    bool decodesOnLoad = false;
};

struct FrameStats {
    /// The main thread's whole frame in its own processor time: update, traversal, and in a drawn frame the
    /// submission to GL up to the finished picture. A driver that defers its work to the flush does it here too, on
    /// this thread; the time spent waiting for the rasteriser's other threads is not counted.
    double cpuMilliseconds = 0;
    /// From the start of the frame to its finished picture, waiting included.
    double totalMilliseconds = 0;
    int drawCalls = 0;
    /// Drawn, counting each camera that draws them.
    int triangles = 0;
    /// Pictures that the frame's own work read from their files and decoded, the cache holding none of them: what a
    /// screen reads ahead spares it.
    int picturesRead = 0;
};

/// The pixels of one frame.
struct Screenshot {
    int width = 0;
    int height = 0;
    /// Row by row, the bottom row first.
    std::vector<Color> pixels;

    /// From the bottom-left corner, like every other point.
    Color at(int x, int y) const { return pixels.at(size_t(y) * size_t(width) + size_t(x)); }
};

enum class Language { English, Chinese, Other };

class Application {
public:
    explicit Application(ViewOptions options);
    /// Clears the stage and the caches.
    ~Application();

    /// Throws if there is none.
    static Application& get();

    // For the game

    /// Opens the view unless it is open. Throws, with one clear line, when there is no display or no GL.
    void openView();
    Size frameSize() const;
    void setFrameInterval(float seconds);
    float frameInterval() const;
    void setStatsShown(bool shown);
    bool areStatsShown() const;
    /// While the loop is stopped no frame runs and no game time passes.
    void stopLoop();
    void startLoop();
    /// Makes `run` return after this frame.
    void quit();
    Language deviceLanguage() const;
    /// The handler returns whether it took the key.
    void setBackHandler(std::function<bool()> handler);

    // For the host

    /// Asks the delegate for its GL attributes and launches it. Throws when the assets folder or the view is missing.
    bool launch();
    /// Events and frames in real time, sleeping in between, until `quit` or the window closes.
    void run();
    /// One frame of `seconds`. The scene is always visited; pixels are drawn only with `draw`.
    FrameStats runFrame(float seconds, bool draw);
    bool isQuitting() const;
    /// What Escape, minimising and restoring do.
    void pressBack();
    void enterBackground();
    void enterForeground();
    /// Draws the scene as it stands. Throws when there is no GL.
    Screenshot takeScreenshot();
    /// The same, written as a PNG.
    bool saveScreenshot(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace engine
