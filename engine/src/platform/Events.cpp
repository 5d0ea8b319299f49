/*
 * Switches text input on or off, waits once for SDL, then empties the queue event by event. Mouse
 * positions pass through the window's frame and the letterbox into design coordinates before the
 * stage sees them. Keys and text go to whichever receiver holds the keyboard at that moment, and
 * Escape falls through to the application when nobody takes it. No state is kept here between
 * calls.
 */
#include "platform/Events.h"

#include "engine/Diagnostics.h"
#include "engine/Keyboard.h"
#include "platform/Window.h"
#include "render/Renderer.h"

#include <SDL_events.h>

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

// The box's corner is taken off before scaling. With a design 960 wide and a box 1920 wide that
// starts at x = 100, frame x 1060 becomes (1060 - 100) * 960 / 1920 = 480. A point on the bars
// around the box lands below 0 or beyond the design size.
Vec2 toDesign(const Window& window, int x, int y)
{
    const Size design = stage().designSize();
    const PixelBox box = letterbox(window.frameSize(), design);
    const Vec2 point = window.toFrame(x, y) - Vec2(box.x, box.y);
    return {point.x * design.width / float(box.width), point.y * design.height / float(box.height)};
}

void handleButton(const Window& window, const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 location = toDesign(window, event.x, event.y);
    // A release counts wherever it happens, so that a press that began on the stage still ends
    // after the pointer has left it. A press on the bars is dropped.
    if (event.state == SDL_RELEASED)
        stage().release(location);
    else if (Rect({}, stage().designSize()).contains(location))
        stage().press(location);
}

void handleKey(Application& application, const SDL_KeyboardEvent& event)
{
    KeyReceiver* receiver = keyboard::receiver();
    if (receiver && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        return receiver->onText(keyboard::clipboard());

    for (const auto& [code, key] : kKeys) {
        // Holding a key must not answer one question after another.
        if (code != event.keysym.sym || (event.repeat && (key == Key::Escape || key == Key::Enter)))
            continue;
        // Without a receiver, or when it returns false, Escape alone goes on as a back press.
        // Repeats of other keys, such as Backspace, still reach the receiver.
        if (!(receiver && receiver->onKey(key)) && key == Key::Escape)
            application.pressBack();
    }
}

void handleWindow(Application& application, const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return application.enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return application.enterForeground();
    case SDL_WINDOWEVENT_FOCUS_LOST: return stage().cancelTouch();
    }
}

void handle(Application& application, const Window& window, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return application.quit();
    case SDL_WINDOWEVENT: return handleWindow(application, event.window);
    case SDL_KEYDOWN: return handleKey(application, event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(window, event.button);
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            stage().drag(toDesign(window, event.motion.x, event.motion.y));
        return;
    case SDL_TEXTINPUT:
        if (KeyReceiver* receiver = keyboard::receiver())
            receiver->onText(event.text.text);
        return;
    case SDL_TEXTEDITING:
        if (KeyReceiver* receiver = keyboard::receiver())
            receiver->onComposition(event.edit.text);
        return;
    }
}

/// An input method should pop up only while somebody is listening.
void updateTextInput()
{
    const bool wanted = keyboard::receiver() != nullptr;
    if (wanted != bool(SDL_IsTextInputActive()))
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

} // namespace

bool handleEvents(Application& application, const Window& window, std::chrono::milliseconds longestSleep)
{
    updateTextInput();
    bool exposed = false;
    SDL_Event event;
    // Only the first call may sleep; SDL_PollEvent returns at once, and 0 from either ends the
    // loop.
    for (int got = SDL_WaitEventTimeout(&event, int(longestSleep.count())); got; got = SDL_PollEvent(&event)) {
        exposed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        contain([&] { handle(application, window, event); });
    }
    return exposed;
}

} // namespace engine
