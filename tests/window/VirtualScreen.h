/// An X server of our own with no window manager, and what a person does to the windows on it: look, and close.
#pragma once

#include "engine/Geometry.h"
#include "window/ChildProcess.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

class VirtualScreen {
public:
    using WindowId = unsigned long;

    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<engine::Color> pixels;

        /// A window that has drawn nothing yet is one colour.
        bool isBlank() const;
        bool save(const std::string& path) const;
    };

    /// Starts the server on a free display number, or throws.
    VirtualScreen(int width, int height);
    ~VirtualScreen();

    /// For DISPLAY.
    const std::string& name() const { return mName; }

    /// The shown top-level window of that title, if there is one.
    std::optional<WindowId> findWindow(const std::string& title) const;
    engine::Size windowSize(WindowId window) const;
    Picture grab(WindowId window) const;
    /// Asks the window to close, as a window manager does for its close button.
    void close(WindowId window) const;

private:
    std::unique_ptr<ChildProcess> mServer;
    std::string mName;
    _XDisplay* mDisplay = nullptr;
};
