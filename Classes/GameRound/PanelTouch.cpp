#include "GameRound/PanelTouch.h"

#include "Audio.h"
#include "velk_engine2dx/Loaders.h"

#include <memory>

namespace {

/// The strip lies above this.
constexpr float kStripBottom = 550;
constexpr const char* kSlidTimer = "PanelSlidAway";

/// Why a panel that has gone down still takes touches.
struct Hold {
    bool sliding = false;
    /// Those of its touches that have not ended.
    int fingers = 0;

    bool holds() const { return sliding || fingers > 0; }
};

} // namespace

void addPanelTouch(engine::Node* board, PanelStrip strip, float slideSeconds, std::function<bool()> shown,
                   std::function<void()> hide)
{
    auto hold = std::make_shared<Hold>();
    auto began = [board, strip, slideSeconds, hold, shown = std::move(shown),
                  hide = std::move(hide)](const engine::Touch& touch) {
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
        if (!shown()) {
            hold->sliding = true;
            board->scheduleOnce(kSlidTimer, slideSeconds, [hold] { hold->sliding = false; });
        }
        return true;
    };
    velk::engine2d_helper::AddOneByOneTouch(board, true, std::move(began), {},
                                            [hold](const engine::Touch&) { --hold->fingers; });
}
