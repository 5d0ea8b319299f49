// The program itself, in a real window on an X server of our own, played with real mouse clicks.

#include "support/TempFolder.h"
#include "window/ChildProcess.h"
#include "window/VirtualScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Larger than the window, so that the window keeps its own size.
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 900;
const engine::Size kDesign{1334, 750};
constexpr const char* kTitle = "Game Hall";

// Where the screens put what a new tourist taps, in design units, y up (the driver's `tree` shows them).
constexpr engine::Vec2 kQuickLogin{667, 336};
constexpr engine::Vec2 kCarsMachine{490, 360};
constexpr engine::Vec2 kFirstCarRoom{180, 374};

// The sanitizers slow the start and the end of a program several times over.
#ifdef GAMEHALL_SANITIZED
constexpr std::chrono::milliseconds kQuickLimit = 5s;
#else
constexpr std::chrono::milliseconds kQuickLimit = 1s;
#endif
// The login screen fades in for a second, deaf to touches.
constexpr auto kLoginFadeIn = 1200ms;
constexpr auto kScreenChange = 30s;
// Long enough for a screen to slide in.
constexpr auto kSettle = 1500ms;
constexpr auto kPollInterval = 10ms;
constexpr int kClickTries = 3;
constexpr auto kClickPatience = 6s;

long milliseconds(Clock::duration time)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
}

/// What the program writes to its trace, read as it grows.
class Trace {
public:
    explicit Trace(std::string path) : mPath(std::move(path)) {}

    bool waitFor(const std::string& line, std::chrono::milliseconds patience) const
    {
        for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
            if (text().find(line) != std::string::npos)
                return true;
            std::this_thread::sleep_for(kPollInterval);
        }
        return false;
    }

    std::string text() const
    {
        std::ostringstream content;
        content << std::ifstream(mPath).rdbuf();
        return content.str();
    }

private:
    std::string mPath;
};

class RealWindow : public testing::Test {
protected:
    RealWindow() : mTrace(mFolder.path("trace.txt")) {}

    void start()
    {
        mStarted = Clock::now();
        mGame = std::make_unique<ChildProcess>(
            ChildProcess::Options{.command = {GAMEHALL_PROGRAM, "--data", mFolder.path("data"), "--verbose"},
                                  .environment = {"DISPLAY=" + mScreen.name()},
                                  .logFile = mFolder.path("trace.txt")});
    }

    /// The time from the start to the first picture in the window.
    Clock::duration waitForFirstFrame()
    {
        while (Clock::now() - mStarted < kScreenChange) {
            if (!mWindow)
                mWindow = mScreen.findWindow(kTitle);
            if (mWindow && !mScreen.grab(*mWindow).isBlank())
                return Clock::now() - mStarted;
            std::this_thread::sleep_for(kPollInterval);
        }
        return Clock::duration::max();
    }

    /// A left click at a point of the design, through the letterbox of the window as it is now.
    void click(engine::Vec2 point)
    {
        const engine::Size window = mScreen.windowSize(*mWindow);
        const float scale = std::min(window.width / kDesign.width, window.height / kDesign.height);
        const float left = (window.width - kDesign.width * scale) / 2;
        const float top = (window.height - kDesign.height * scale) / 2;
        const int x = int(left + point.x * scale);
        const int y = int(top + (kDesign.height - point.y) * scale);
        ChildProcess tool({.command = {"xdotool", "mousemove", "--window", std::to_string(*mWindow), std::to_string(x),
                                       std::to_string(y), "click", "1"},
                           .environment = {"DISPLAY=" + mScreen.name()}});
        EXPECT_EQ(tool.waitFor(kScreenChange), 0) << "xdotool failed";
    }

    void shoot(const std::string& name) { mScreen.grab(*mWindow).save(GAMEHALL_SHOTS_DIR + name + ".png"); }

    /// On a busy machine a screen can still be sliding in, deaf to the click. A player clicks again; so does this.
    bool clickUntil(engine::Vec2 point, const std::string& line)
    {
        for (int tries = 1; tries < kClickTries; ++tries) {
            click(point);
            if (mTrace.waitFor(line, kClickPatience))
                return true;
        }
        click(point);
        return waitForTrace(line);
    }

    /// The trace is the one sign from inside of what the program has done.
    bool waitForTrace(const std::string& line)
    {
        const bool seen = mTrace.waitFor(line, kScreenChange);
        if (!seen) {
            shoot("real-failure");
            ADD_FAILURE() << "no \"" << line << "\" in the trace (see real-failure.png):\n" << mTrace.text();
        }
        return seen;
    }

    TempFolder mFolder;
    VirtualScreen mScreen{kScreenWidth, kScreenHeight};
    Trace mTrace;
    std::unique_ptr<ChildProcess> mGame;
    std::optional<VirtualScreen::WindowId> mWindow;
    Clock::time_point mStarted;
};

TEST_F(RealWindow, ANewTouristSignsInEntersACarRoomAndClosesTheWindow)
{
    start();
    const auto firstFrame = waitForFirstFrame();
    ASSERT_TRUE(mWindow) << "no window\n" << mTrace.text();
    std::cout << "first frame after " << milliseconds(firstFrame) << " ms\n";
    EXPECT_LT(firstFrame, kQuickLimit) << "first frame after " << milliseconds(firstFrame) << " ms";
    EXPECT_EQ(mScreen.windowSize(*mWindow), kDesign);

    // The login screen asks for the device's id, as its guest button needs one.
    ASSERT_TRUE(waitForTrace("GetDeviceID ***"));
    std::this_thread::sleep_for(kLoginFadeIn);
    shoot("real-login");
    // The lobby reads the player's record of this device as it builds.
    ASSERT_TRUE(clickUntil(kQuickLogin, "Load localsave.json"));
    std::this_thread::sleep_for(kSettle);
    shoot("real-lobby");

    // The first click selects the machine, the second opens its rooms.
    click(kCarsMachine);
    ASSERT_TRUE(clickUntil(kCarsMachine, "enter game result: 0"));
    std::this_thread::sleep_for(kSettle);
    ASSERT_TRUE(clickUntil(kFirstCarRoom, "enter game casino result: 0"));
    std::this_thread::sleep_for(kSettle);
    shoot("real-cars-room");

    mScreen.close(*mWindow);
    const auto closed = Clock::now();
    EXPECT_EQ(mGame->waitFor(kQuickLimit), 0) << mTrace.text();
    const auto exitTime = Clock::now() - closed;
    std::cout << "ended " << milliseconds(exitTime) << " ms after the window was closed\n";
    EXPECT_LT(exitTime, kQuickLimit) << "ended " << milliseconds(exitTime) << " ms after the window was closed";
}

} // namespace
