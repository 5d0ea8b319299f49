/*
 * Brings up SDL's video, a window and an OpenGL ES 2.0 context, in that order, and takes them down
 * in reverse. The hints must be set before video starts and the GL attributes before the window is
 * created, since SDL reads them at those moments. A missing display, window or context throws, and
 * the constructor then releases whatever was already open.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <dlfcn.h>
#include <link.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr Size kSmallestWindow{320, 180};
/// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.94f;

std::string describeVariable(const char* name)
{
    const char* value = SDL_getenv(name);
    return std::string(name) + (value && *value ? std::string("=") + value : " unset");
}

std::runtime_error noDisplay(const std::string& reason = "")
{
    return std::runtime_error("no display to open a window on (" + describeVariable("DISPLAY") + ", " +
                              describeVariable("WAYLAND_DISPLAY") + ")" + reason);
}

void startVideo(bool offscreen)
{
    // The override outranks the environment. On screen it hands back the environment's own value,
    // or null, so that an earlier offscreen hint does not linger.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // With no window nobody reads the event that SDL would turn an interrupt into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // A driver named in SDL_VIDEODRIVER is taken as asked for, even one that shows nothing, so the
    // display checks apply only without it.
    const bool wantsDesktop = !offscreen && !SDL_getenv("SDL_VIDEODRIVER");
    if (wantsDesktop && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw noDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw noDisplay(std::string(": ") + SDL_GetError());

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (wantsDesktop && (driver == "offscreen" || driver == "dummy"))
        throw noDisplay();
}

void requestGl(const GlAttributes& attributes)
{
    const std::pair<SDL_GLattr, int> settings[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.redBits},
        {SDL_GL_GREEN_SIZE, attributes.greenBits},
        {SDL_GL_BLUE_SIZE, attributes.blueBits},
        {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
        {SDL_GL_DEPTH_SIZE, attributes.depthBits},
        {SDL_GL_STENCIL_SIZE, attributes.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.samples},
    };
    for (const auto& [attribute, value] : settings)
        SDL_GL_SetAttribute(attribute, value);
}

// A 2000 x 1000 window on a 1000 x 800 desktop has scale min(0.5, 0.8) = 0.5 and opens at 0.5 *
// 0.94 = 0.47 of its size, 940 x 470. One that just fits keeps its size, as does any when SDL
// cannot tell the desktop's.
Size fitToDesktop(Size size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const float scale = std::min(float(desktop.w) / size.width, float(desktop.h) / size.height);
    return scale < 1 ? size * (scale * kMostOfDesktop) : size;
}

/// GL drivers keep state in globals that they never free. Unloading one with the window would leak it all.
void keepDriverLoaded()
{
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD loads nothing new; RTLD_NODELETE pins what is already there. The names are
    // gathered first, so that dlopen does not run inside the walk.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

Window::Window(const ViewOptions& options, const GlAttributes& attributes)
{
    try {
        open(options, attributes);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the cleanup happens here; pointers
        // still null are skipped.
        close();
        throw;
    }
}

Window::~Window()
{
    close();
}

Size Window::frameSize() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &height);
    return {width, height};
}

// The mouse counts y down from the top, the frame up from the bottom. With a window of 800 x 600
// and a frame of 1600 x 1200, (100, 150) becomes (100 * 1600 / 800, (600 - 150) * 1200 / 600) =
// (200, 900).
Vec2 Window::toFrame(int x, int y) const
{
    int width = 1, height = 1;
    SDL_GetWindowSize(mWindow, &width, &height);
    const Size frame = frameSize();
    return {float(x) * frame.width / float(width), float(height - y) * frame.height / float(height)};
}

void Window::present()
{
    SDL_GL_SwapWindow(mWindow);
}

void Window::open(const ViewOptions& options, const GlAttributes& attributes)
{
    startVideo(options.offscreen);
    requestGl(attributes);

    const Size size = options.offscreen ? options.frameSize : fitToDesktop(options.frameSize);
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                               int(size.height), SDL_WINDOW_OPENGL | flags);
    mContext = mWindow ? SDL_GL_CreateContext(mWindow) : nullptr;
    // The driver comes in with the window and its context, so it is pinned only now, before
    // close() could unload it.
    keepDriverLoaded();
    // Without a window there is no context either, so one check covers both failures.
    if (!mContext) {
        throw std::runtime_error(std::string("no OpenGL ES 2.0 from the ") + SDL_GetCurrentVideoDriver() +
                                 " video driver (are libegl1 and Mesa installed?): " + SDL_GetError());
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(mWindow, int(kSmallestWindow.width), int(kSmallestWindow.height));
        SDL_GL_SetSwapInterval(1);
    }
}

void Window::close()
{
    if (mContext)
        SDL_GL_DeleteContext(mContext);
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
