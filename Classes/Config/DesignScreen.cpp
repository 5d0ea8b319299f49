#include "Config/DesignScreen.h"

#include <algorithm>

float designWidth(engine::Size frame)
{
    const float aspect = frame.height > 0 ? frame.width / frame.height : 0;
    return std::clamp(kDesignHeight * aspect, kMinDesignWidth, kMaxDesignWidth);
}

float middleShift()
{
    return (ccex::P::width() - kMinDesignWidth) / 2;
}

void ccex::P::resetScreen(float width, float height, float fullWidth, float fullHeight)
{
    mSize = {width, height};
    mFullSize = {fullWidth, fullHeight};
    mEdge = mFullSize.centre() - mSize.centre();
}
