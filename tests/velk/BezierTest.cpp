/*
 * Checks curve points and tangents against values worked out by hand for two to five anchors, then
 * the index limits and shifting. The curves are built by `curveOf` and compared through
 * `expectNear`, which allows for float rounding.
 */
#include "velk/Bezier.h"

#include <gmock/gmock.h>

using namespace velk;

namespace {

template <unsigned N>
Bezier<2, N> curveOf(const std::array<Point2, N>& anchors)
{
    Bezier<2, N> curve;
    for (unsigned i = 0; i < N; ++i)
        curve.setAnchor(i, anchors[i]);
    return curve;
}

void expectNear(const Point2& actual, const Point2& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4f);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4f);
}

} // namespace

TEST(Bezier, ASegmentRunsEvenlyAndKeepsItsEndsAsTangent)
{
    const auto line = curveOf<2>({{{{10, 20}}, {{110, -80}}}});
    // A quarter of the way: 10 + 0.25 * 100 = 35 and 20 - 0.25 * 100 = -5.
    expectNear(line.getPoint(0.25f), {{35, -5}});
    expectNear(line(1), {{110, -80}});
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        const auto [a, b] = line.getTangent(t);
        expectNear(a, {{10, 20}});
        expectNear(b, {{110, -80}});
    }
}

TEST(Bezier, FollowsDeCasteljauForThreeToFiveAnchors)
{
    const auto quadratic = curveOf<3>({{{{0, 0}}, {{100, 200}}, {{200, 0}}}});
    // (1 - t)^2 p0 + 2t(1 - t) p1 + t^2 p2 at t = 0.5
    expectNear(quadratic.getPoint(0.5f), {{100, 100}});
    // The tangent comes as the two points of the last De Casteljau step. Here they are the
    // midpoints of the two sides, and halfway between them lies the curve point (100, 100).
    const auto [a, b] = quadratic.getTangent(0.5f);
    expectNear(a, {{50, 100}});
    expectNear(b, {{150, 100}});

    const auto cubic = curveOf<4>({{{{0, 0}}, {{0, 300}}, {{300, 300}}, {{300, 0}}}});
    // Weights 1 3 3 1 over 8: x = (3 * 300 + 300) / 8 = 150 and y = (3 * 300 + 3 * 300) / 8 = 225.
    expectNear(cubic.getPoint(0.5f), {{150, 225}});
    expectNear(cubic.getPoint(0), {{0, 0}});
    expectNear(cubic.getPoint(1), {{300, 0}});

    const auto quartic = curveOf<5>({{{{0, 0}}, {{0, 160}}, {{80, 160}}, {{160, 160}}, {{160, 0}}}});
    // Binomial weights 1 4 6 4 1 over 16 at t = 0.5.
    expectNear(quartic.getPoint(0.5f), {{80, 140}});
}

TEST(Bezier, AnIndexPastTheAnchorsIsRefused)
{
    Bezier<2, 3> curve;
    EXPECT_EQ(curve.getAnchorCount(), 3u);
    EXPECT_THROW(curve.setAnchor(3, {}), Exception);
    EXPECT_THROW((void)curve.getAnchor(5), Exception);
    // An anchor that was never set reads as the origin, and the refused write has not touched it.
    EXPECT_EQ(curve.getAnchor(2), Point2{});
}

TEST(Bezier, AShiftMovesTheWholeCurve)
{
    auto curve = curveOf<3>({{{{0, 0}}, {{100, 200}}, {{200, 0}}}});
    curve.shift({{5, -7}});
    expectNear(curve.getPoint(0.5f), {{105, 93}});
}
