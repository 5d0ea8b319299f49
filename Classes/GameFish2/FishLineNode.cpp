/*
 * Draws a path's points as a closed outline and removes itself on a timer.
 */
#include "GameFish2/FishLineNode.h"

#include "velk_engine2dx/Kit.h"

namespace {

constexpr float kLineWidth = 2;
constexpr Color kBlue{0, 0, 255};
constexpr Color kRed{255, 0, 0};
/// The share of the crossing for which the lines stay.
constexpr float kShownShare = 0.2f;

Vec2 toVec(const velk::Point2& p)
{
    return {p.x(), p.y()};
}

} // namespace

FishLineNode::FishLineNode(const std::vector<velk::Point2>& points, float duration)
{
    auto* lines = addChild(new ShapeNode);
    for (size_t i = 0; i + 1 < points.size(); ++i)
        lines->addLine(toVec(points[i]), toVec(points[i + 1]), kLineWidth, kBlue);
    // One point or none draws nothing; with two points the red line runs back along the blue one.
    if (points.size() > 1)
        lines->addLine(toVec(points.back()), toVec(points.front()), kLineWidth, kRed);
    // A crossing of 10 seconds shows the lines for 2.
    scheduleOnce("DIe", duration * kShownShare, [this] { removeFromParent(); });
}
