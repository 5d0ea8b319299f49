#include "GameRound/PanelTouch.h"

#include "Audio.h"
#include "velk_engine2dx/Loaders.h"

#include <algorithm>
#include <memory>

namespace {

/// The strip lies above this.
constexpr float kStripBottom = 550;
/// Longer than a player takes to tap a stack twice to read it, and shorter than anyone takes to see what the panel
/// uncovered and reach for it.
constexpr float kUncoveredRestSeconds = 0.5f;
constexpr const char* kRestTimer = "PanelSlidAway";

/// Why a panel that has gone down still takes touches.
struct Hold {
    /// The tap that slid the panel away has yet to end.
    bool slideTapDown = false;
    bool resting = false;
    /// Those of its touches that have not ended.
    int fingers = 0;

    bool holds() const { return slideTapDown || resting || fingers > 0; }
};

} // namespace

void addPanelTouch(engine::Node* board, PanelStrip strip, float slideSeconds, std::function<bool()> shown,
                   std::function<void()> hide)
{
    auto hold = std::make_shared<Hold>();
    auto began = [board, strip, hold, shown = std::move(shown), hide = std::move(hide)](const engine::Touch& touch) {
        if (!shown() && !hold->holds())
            return false;
        ++hold->fingers;
        if (!shown())
            return true;
        // In the panel's own space: a wide screen shows the panel in its middle, strip and all.
        const engine::Vec2 at = board->parent()->toLocal(touch.location);
        if (at.y <= kStripBottom || at.x <= strip.left || at.x >= strip.right)
            return true;
        Audio::getInstance()->play("sound_press_1.mp3");
        if (hide)
            hide();
        if (!shown())
            hold->slideTapDown = true;
        return true;
    };
    // A tap ends when its finger lifts, and the uncovered buttons rest from then on, for as long as the slide at least.
    const float restSeconds = std::max(slideSeconds, kUncoveredRestSeconds);
    auto ended = [board, hold, restSeconds](const engine::Touch&) {
        if (--hold->fingers > 0 || !hold->slideTapDown)
            return;
        hold->slideTapDown = false;
        hold->resting = true;
        board->scheduleOnce(kRestTimer, restSeconds, [board, hold] {
            // A touch that comes in the frame that the rest runs out in is still within it.
            board->scheduleOnce(kRestTimer, 0, [hold] { hold->resting = false; });
        });
    };
    velk::engine2d_helper::AddOneByOneTouch(board, true, std::move(began), {}, std::move(ended));
}
