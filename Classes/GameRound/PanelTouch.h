/// The touch rule of a wheel's bet panel, heard on its board. While the panel is up it takes every touch that reaches
/// it, so that none passes to what it covers, and a touch on the strip above its areas slides it away. Sent away so, it
/// goes on taking touches until every finger has lifted and half a second has passed since the tap that sent it ended:
/// a player who taps a stack there to read its amount, and taps again, reaches neither the store nor the crate that
/// the panel uncovers under that finger. A tap after that opens them.
#pragma once

#include "engine/Node.h"

#include <functional>

/// Where the strip above the areas lies across the panel.
struct PanelStrip {
    float left = 0;
    float right = 0;
};

/// `shown` says whether the panel is up; `hide` slides it away, in `slideSeconds`.
void addPanelTouch(engine::Node* board, PanelStrip strip, float slideSeconds, std::function<bool()> shown,
                   std::function<void()> hide);
