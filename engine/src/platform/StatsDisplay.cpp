/*
 * Sums frame times until half a second has passed, then shows the averages and starts the sums
 * again.
 */
#include "platform/StatsDisplay.h"

#include <cstdio>

namespace engine {
namespace {

constexpr float kFontSize = 18;
constexpr Vec2 kPlace{8, 6};
constexpr float kOutline = 2;
constexpr float kSecondsAveraged = 0.5f;

} // namespace

StatsDisplay::StatsDisplay() : Label("measuring", kFontSize)
{
    setAnchor({});
    setPosition(kPlace);
    setOutline(kBlack, kOutline);
}

void StatsDisplay::count(float seconds, const FrameStats& frame)
{
    mSeconds += seconds;
    mMilliseconds += frame.totalMilliseconds;
    ++mFrames;
    // Past this line mSeconds is at least 0.5, so neither division is by zero: 30 frames in 0.5 s
    // show 60.0 fps. Draw calls are the latest frame's alone.
    if (mSeconds < kSecondsAveraged)
        return;

    char line[128];
    std::snprintf(line, sizeof line, "%.1f fps   %.1f ms   %d draw calls   %d nodes", float(mFrames) / mSeconds,
                  mMilliseconds / mFrames, frame.drawCalls, liveCount());
    setText(line);
    mSeconds = 0;
    mMilliseconds = 0;
    mFrames = 0;
}

} // namespace engine
