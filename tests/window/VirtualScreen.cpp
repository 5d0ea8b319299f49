#include "window/VirtualScreen.h"

#include "texture/ImageFile.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kDepth = 24;
constexpr int kDisplayNumberDigits = 16;

std::string readLine(int descriptor)
{
    std::string line;
    char c = 0;
    while (line.size() < kDisplayNumberDigits && read(descriptor, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

/// The game makes and drops windows of its own while it starts, so one can close between listing the windows and
/// asking after it. Each call here checks its own result; Xlib's default handler would end the whole test instead.
int failTheCallOnly(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

bool VirtualScreen::Picture::isBlank() const
{
    return std::ranges::all_of(pixels, [&](engine::Color c) { return c == pixels.front(); });
}

bool VirtualScreen::Picture::save(const std::string& path) const
{
    return engine::image::writePng(path, width, pixels);
}

VirtualScreen::VirtualScreen(int width, int height)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the X server");
    // The server writes the number it found free, once it listens.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(kDepth);
    mServer = std::make_unique<ChildProcess>(ChildProcess::Options{
        .command = {"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
        .logFile = "/dev/null",
        .sharedDescriptor = pipeEnds[1]});
    ::close(pipeEnds[1]);
    const std::string number = readLine(pipeEnds[0]);
    ::close(pipeEnds[0]);
    if (number.empty())
        throw std::runtime_error("the X server did not start");
    mName = ":" + number;
    mDisplay = XOpenDisplay(mName.c_str());
    if (!mDisplay)
        throw std::runtime_error("cannot open display " + mName);
    XSetErrorHandler(failTheCallOnly);
}

VirtualScreen::~VirtualScreen()
{
    if (mDisplay)
        XCloseDisplay(mDisplay);
}

std::optional<VirtualScreen::WindowId> VirtualScreen::findWindow(const std::string& title) const
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(mDisplay, DefaultRootWindow(mDisplay), &root, &parent, &children, &count))
        return {};
    std::optional<WindowId> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char* name = nullptr;
        if (XGetWindowAttributes(mDisplay, children[i], &attributes) && attributes.map_state == IsViewable &&
            XFetchName(mDisplay, children[i], &name) && name) {
            if (title == name)
                found = children[i];
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

engine::Size VirtualScreen::windowSize(WindowId window) const
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(mDisplay, window, &attributes))
        return {};
    return {float(attributes.width), float(attributes.height)};
}

VirtualScreen::Picture VirtualScreen::grab(WindowId window) const
{
    const engine::Size size = windowSize(window);
    Picture picture{int(size.width), int(size.height), {}};
    XImage* image =
        XGetImage(mDisplay, window, 0, 0, unsigned(picture.width), unsigned(picture.height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    picture.pixels.reserve(size_t(picture.width) * size_t(picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels.push_back({uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel), 255});
        }
    XDestroyImage(image);
    return picture;
}

void VirtualScreen::close(WindowId window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(mDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(mDisplay, window, False, NoEventMask, &event);
    XFlush(mDisplay);
}
