/*
 * Runs the program: it owns the window, the GL device and the renderer, and drives the stage
 * through them. launch prepares and calls the delegate, and run then repeats runFrame and sleeps
 * until the next frame is due, handling events meanwhile. A frame updates the stage, visits its
 * nodes to fill the renderer's list, and draws that list if asked. Window and device are made on
 * first need, so an offscreen application can update without them. One Application may exist at a
 * time, and it is reached through get.
 */
#include "engine/Application.h"

#include "engine/Audio.h"
#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "platform/Events.h"
#include "platform/StatsDisplay.h"
#include "platform/Window.h"
#include "render/GlDevice.h"
#include "render/Renderer.h"
#include "text/GlyphAtlas.h"
#include "texture/ImageFile.h"
#include "texture/TextureData.h"

#include <SDL.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// How often a stopped loop looks whether it is to go on.
constexpr std::chrono::milliseconds kStoppedPoll{100};

// Not an owner: set at the end of the constructor and cleared by the destructor.
Application* gApplication = nullptr;

// Never destroyed: a delegate may itself be a static.
std::vector<ApplicationDelegate*>& delegates()
{
    static auto* list = new std::vector<ApplicationDelegate*>;
    return *list;
}

// Events go to the delegate constructed last among those still alive, and to none when the list is
// empty.
void tellDelegate(void (ApplicationDelegate::*event)())
{
    if (!delegates().empty())
        contain([&] { (delegates().back()->*event)(); });
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Processor time of the calling thread: on a busy machine the frame's own cost, without the time it waited its turn.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

ApplicationDelegate::ApplicationDelegate()
{
    delegates().push_back(this);
}

// Leaves the list, which holds bare pointers, so that no event reaches a destroyed delegate.
ApplicationDelegate::~ApplicationDelegate()
{
    std::erase(delegates(), this);
}

// The order of the members matters: they are destroyed from the last to the first, so the renderer
// and the device go while the window still exists.
struct Application::State {
    ViewOptions options;
    GlAttributes attributes;
    std::optional<Window> window;
    std::optional<GlDevice> device;
    Renderer renderer;
    Ref<StatsDisplay> stats;
    std::function<bool()> backHandler;

    float frameInterval = 1.0f / 60;
    Clock::time_point lastFrame;
    bool stopped = false;
    bool inBackground = false;
    // Atomic, so the flag may be raised on another thread while the loop reads it.
    std::atomic<bool> quitting = false;

    Size frameSize() const { return window ? window->frameSize() : options.frameSize; }
    bool hasScreen() const { return window && !options.offscreen; }

    // Does nothing once there is a window, so callers may ask before any drawing. The options and
    // attributes must be set by then, as they are read just this once. Sound is opened only along
    // with a visible window.
    void requireGl()
    {
        if (window)
            return;
        window.emplace(options, attributes);
        device.emplace();
        if (hasScreen())
            audio::openDevice();
    }

    // Later visits lie on top: the curtain darkens the scene but not the overlay or the
    // statistics. Without drawing, the nodes are visited all the same.
    void visit(bool drawing)
    {
        Stage& stage = engine::stage();
        const Transform identity(1.0f);
        renderer.beginFrame(frameSize(), stage.designSize(), stage.projection(), drawing);
        contain([&] {
            if (Scene* scene = stage.runningScene())
                scene->visit(renderer, identity);
            // A curtain of 0.5 gives an alpha of 128, and 0 leaves the scene as it is.
            const Color curtain{0, 0, 0, uint8_t(std::lround(stage.curtain() * 255))};
            renderer.drawRect({}, identity, Rect({}, stage.designSize()), {}, curtain);
            stage.overlay()->visit(renderer, identity);
            if (stats)
                stats->visit(renderer, identity);
        });
        renderer.dropUnseenMeshes();
    }

    /// Draws what was visited, and counts what that took.
    DrawCounts draw()
    {
        DrawCounts counts;
        contain([&] { counts = device->draw(renderer.finishList()); });
        renderer.endFrame();
        return counts;
    }

    // Shows the stage as it stands, without moving time on.
    void redraw()
    {
        requireGl();
        visit(true);
        draw();
    }

    /// Handles events until then, and at least once.
    void sleepUntil(Application& application, Clock::time_point deadline)
    {
        if (!hasScreen())
            return std::this_thread::sleep_until(deadline);

        bool exposed = false;
        do {
            // Rounded up, since 0.4 milliseconds cut to 0 would make the loop spin. A deadline
            // already past gives a wait of 0, so waiting events are still handled once.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            exposed |= handleEvents(application, *window, std::max(left, left.zero()));
        } while (Clock::now() < deadline && !quitting);

        // A stopped loop draws no frames, so an uncovered window is painted here; a running loop
        // paints it with its next frame.
        if (exposed && stopped) {
            redraw();
            window->present();
        }
    }
};

Application::Application(ViewOptions options) : mState(std::make_unique<State>())
{
    if (gApplication)
        throw std::logic_error("there is an application already");
    // Read from options before the move below empties them.
    textures::setDecodingAtOnce(!options.offscreen || options.decodesOnLoad);
    mState->options = std::move(options);
    gApplication = this;
}

Application::~Application()
{
    // First, so that the worker queues no task after the stage has dropped them.
    textures::shutDown();
    // The statistics node and the handler go before the stage, since both may hold on to nodes.
    // The pool is drained after the stage is cleared, and State with its window goes after them,
    // so that whatever they release still finds the GL device. SDL_Quit has to follow the end of
    // the window.
    mState->stats = nullptr;
    mState->backHandler = nullptr;
    audio::shutDown();
    stage().clear();
    RefCounted::drainPool();
    textures::shutDown();
    GlyphAtlas::shared().clear();

    gApplication = nullptr;
    mState.reset();
    SDL_Quit();
}

Application& Application::get()
{
    if (!gApplication)
        throw std::logic_error("there is no application");
    return *gApplication;
}

// Offscreen, the window waits until a frame is drawn or a screenshot is taken.
void Application::openView()
{
    if (!mState->options.offscreen)
        mState->requireGl();
}

Size Application::frameSize() const
{
    return mState->frameSize();
}

void Application::setFrameInterval(float seconds)
{
    mState->frameInterval = seconds;
}

float Application::frameInterval() const
{
    return mState->frameInterval;
}

void Application::setStatsShown(bool shown)
{
    // Asking for the present state changes nothing, so a display already shown keeps its counts.
    if (shown != areStatsShown())
        mState->stats = shown ? new StatsDisplay : nullptr;
}

bool Application::areStatsShown() const
{
    return mState->stats != nullptr;
}

// The loop keeps turning and handling events, at the slower kStoppedPoll, but runFrame returns at
// once.
void Application::stopLoop()
{
    mState->stopped = true;
}

void Application::startLoop()
{
    // Otherwise the first frame would also count the time since the loop last looked. When the
    // loop is already running, the clock is left alone.
    if (std::exchange(mState->stopped, false))
        mState->lastFrame = Clock::now();
}

void Application::quit()
{
    mState->quitting = true;
}

bool Application::isQuitting() const
{
    return mState->quitting;
}

Language Application::deviceLanguage() const
{
    // The first variable that is not empty decides: "zh_CN.UTF-8" is Chinese, "C.UTF-8" English
    // and "de_DE" Other, whatever the later ones say. With none set it is English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (locale.starts_with("zh"))
            return Language::Chinese;
        if (!locale.empty())
            return locale.starts_with("en") || locale.starts_with("C") || locale == "POSIX" ? Language::English
                                                                                            : Language::Other;
    }
    return Language::English;
}

void Application::setBackHandler(std::function<bool()> handler)
{
    mState->backHandler = std::move(handler);
}

bool Application::launch()
{
    std::error_code ignored;
    // An empty folder name skips the check.
    if (const std::string assets = files::assetsFolder();
        !assets.empty() && !std::filesystem::is_directory(assets, ignored))
        throw std::runtime_error("no assets folder at " + assets);
    if (delegates().empty())
        return false;

    // Has to come before openView, which hands the attributes to the window.
    mState->attributes = delegates().back()->glAttributes();
    openView();
    return delegates().back()->onLaunch();
}

void Application::run()
{
    // Does nothing after a launch that opened the window, but lets run be called without one.
    openView();
    State& state = *mState;
    Clock::time_point due = state.lastFrame = Clock::now();
    while (!state.quitting) {
        const Clock::time_point now = Clock::now();
        const float seconds = Seconds(now - std::exchange(state.lastFrame, now)).count();
        // In the background the stage is still updated, but not drawn.
        runFrame(seconds, state.hasScreen() && !state.inBackground);

        // Counting from when the frame was due keeps the rate; a late frame is not made up for.
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(state.frameInterval));
        // With 17 milliseconds a frame, one due at 100 and finished at 110 is followed at 117;
        // finished at 130, the next is due at 130 at once.
        due = std::max(due + (state.stopped ? kStoppedPoll : interval), Clock::now());
        state.sleepUntil(*this, due);
    }
}

// Advances the stage by the given seconds, whatever the clock says, so a caller can step through
// time itself. While stopped it returns empty statistics and touches nothing.
FrameStats Application::runFrame(float seconds, bool draw)
{
    State& state = *mState;
    if (state.stopped)
        return {};
    if (draw)
        state.requireGl();

    FrameStats frame;
    const Clock::time_point start = Clock::now();
    const double startOfWork = threadMilliseconds();
    // The counter runs on from frame to frame, so the difference taken below is what this frame
    // read.
    const unsigned picturesRead = textures::picturesReadByLoad();
    stage().update(seconds);
    state.visit(draw);
    if (draw) {
        const DrawCounts counts = state.draw();
        frame.drawCalls = counts.calls;
        frame.triangles = counts.triangles;
        // The driver may only queue the calls; a software one shades vertices and sets up triangles on this thread
        // at the flush, so the frame's own work ends with the finished picture.
        if (state.hasScreen())
            state.window->present();
        else
            state.device->finish();
    }
    frame.cpuMilliseconds = threadMilliseconds() - startOfWork;
    frame.totalMilliseconds = millisecondsSince(start);
    frame.picturesRead = int(textures::picturesReadByLoad() - picturesRead);

    // The display was visited before these figures existed, so they can show from the next frame
    // on.
    if (state.stats)
        state.stats->count(seconds, frame);
    stage().endFrame();
    return frame;
}

void Application::pressBack()
{
    // A copy, since the handler may replace itself.
    if (const auto handler = mState->backHandler)
        contain(handler);
}

void Application::enterBackground()
{
    // The exchange lets a repeated call pass without effect, so the delegate hears of each change
    // once. A touch under way is cancelled before the delegate is told.
    if (std::exchange(mState->inBackground, true))
        return;
    stage().cancelTouch();
    tellDelegate(&ApplicationDelegate::onBackground);
}

void Application::enterForeground()
{
    if (std::exchange(mState->inBackground, false))
        tellDelegate(&ApplicationDelegate::onForeground);
}

// Draws afresh and reads the pixels back without presenting. It opens the window if need be, so it
// also works before the first frame.
Screenshot Application::takeScreenshot()
{
    mState->redraw();
    return mState->device->readPixels(frameSize());
}

bool Application::saveScreenshot(const std::string& path)
{
    const Screenshot shot = takeScreenshot();
    std::vector<Color> rowsFromTop;
    // The pixels come with the bottom row first, while the picture is written from the top.
    // Walking back a row at a time turns rows a, b, c into c, b, a and keeps the order within
    // each.
    for (auto rowEnd = shot.pixels.end(); rowEnd != shot.pixels.begin(); rowEnd -= shot.width)
        rowsFromTop.insert(rowsFromTop.end(), rowEnd - shot.width, rowEnd);
    return image::writePng(path, shot.width, rowsFromTop);
}

} // namespace engine
