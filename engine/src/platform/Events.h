/// Passes what happens to the window on to the stage, the keyboard's receiver and the application.
#pragma once

#include <chrono>

namespace engine {

class Application;
class Window;

/// Sleeps until there is an event or the time is up, then handles every event that waits. Returns whether the
/// window has lost its picture.
bool handleEvents(Application& application, const Window& window, std::chrono::milliseconds longestSleep);

} // namespace engine
