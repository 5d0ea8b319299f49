/// The SDL window, on screen or off, with its GL context current for as long as it lives.
#pragma once

#include "engine/Application.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    /// Throws, with one clear line, when there is no display or no GL.
    Window(const ViewOptions& options, const GlAttributes& attributes);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Pixels.
    Size frameSize() const;
    /// From a point as the mouse reports it to pixels from the frame's bottom-left corner.
    Vec2 toFrame(int x, int y) const;
    void present();

private:
    void open(const ViewOptions& options, const GlAttributes& attributes);
    void close();

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

} // namespace engine
