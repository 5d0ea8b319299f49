/*
 * Sets one timer that takes the layer off its parent.
 */
#include "Part/AutoRemoveLayer.h"

AutoRemoveLayer::AutoRemoveLayer(float seconds)
{
    scheduleOnce("END", seconds, [this] { removeFromParent(); });
}
