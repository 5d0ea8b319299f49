/*
 * Sends groups of fish along random curves across the screen. genNormal draws the group size and
 * two points beyond the edges, and the path type picks a builder, which may replace the end point
 * so that the route crosses the middle. launch turns the route's length into a duration, and
 * AddFish releases the group either as a trail, one after another on one curve, or as a school,
 * all at once on shifted curves. Every fish carries its own copy of its curve.
 */
#include "GameFish2/FishGenerater.h"

#include "Config/DesignScreen.h"
#include "GameFish2/FishDraw.h"
#include "GameFish2/FishGameDataMng.h"

#include <algorithm>
#include <cmath>

using velk::Point2;

namespace {

/// Fish enter and leave this many of their sizes beyond the edge.
constexpr float kMarginSizes = 4;
/// Type 0 mirrors below this angle between start and end, seen from the centre.
constexpr double kQuadraticBend = 1.6;
/// Types 1 and 2 keep their end only between these angles.
constexpr double kSweepLow = 1.0;
constexpr double kSweepHigh = 1.7;
/// A fish longer than this follows the one before an eighth of the crossing behind.
constexpr float kLargeFish = 80;
constexpr float kLargeStep = 0.125f;
constexpr float kSchoolSlant = 0.2f;

Point2 centre()
{
    return {{ccex::P::width() / 2, ccex::P::height() / 2}};
}

float lengthOf(const Point2& p)
{
    return std::sqrt(p.dot(p));
}

/// The angle at the centre between the start and the end; 0 when either lies on the centre.
double angleAt(const Point2& s, const Point2& e)
{
    // Both vectors point towards the centre, so points in the same direction give 0 and opposite
    // ones give pi.
    const Point2 ds = centre() - s;
    const Point2 de = centre() - e;
    const float lengths = lengthOf(ds) * lengthOf(de);
    if (lengths == 0)
        return 0;
    // Rounding can carry the cosine of nearly opposite points past -1.
    return std::acos(std::clamp(double(ds.dot(de)) / double(lengths), -1.0, 1.0));
}

Point2 mirrored(const Point2& s)
{
    // With the centre at (400, 300), the point (-50, 100) becomes (850, 500), so the straight line
    // between them runs through the centre.
    return centre() * 2.0f - s;
}

/// The route through the centre, in screen fractions, scaled by the screen's height.
float routeLength(const Point2& s, const Point2& e)
{
    const float w = ccex::P::width();
    const float h = ccex::P::height();
    const Point2 m = centre();
    // Each leg is measured in fractions of width and height, so crossing from the middle of one
    // side to the middle of the opposite one counts as one screen height, whichever way it goes.
    // The two legs are straight; bends in the actual curve do not lengthen the duration.
    return h * (std::hypot((s.x() - m.x()) / w, (s.y() - m.y()) / h) +
                std::hypot((m.x() - e.x()) / w, (m.y() - e.y()) / h));
}

int speedOf(const FishData::Data& row)
{
    // A range of 60 to 100 gives 60 to 99. A spread below 2 takes no draw and uses speedMin, which
    // also keeps the modulus above zero.
    const int spread = row.speedMax - row.speedMin;
    const int speed = row.speedMin + (spread >= 2 ? int(FishDraw::next() % uint32_t(spread)) : 0);
    // A speed of 0 would keep a fish on the screen for ever.
    return std::max(speed, 1);
}

template <unsigned N>
velk::Bezier<2, N> curveThrough(const std::array<Point2, N>& anchors)
{
    velk::Bezier<2, N> curve;
    for (unsigned i = 0; i < N; ++i)
        curve.setAnchor(i, anchors[i]);
    return curve;
}

void startFish(const FishKind::Path& path, const FishGenerater::OnCreate& onCreate, const FishKind::EndOfLife& onDie,
               int kind, float duration, float wait)
{
    auto* fish = new FishKind(kind, onDie);
    // The run is set up before onCreate receives the fish, so the receiver gets one that already
    // has its route. No pointer is kept here afterwards.
    fish->beginRun(path, duration, wait);
    onCreate(fish);
}

} // namespace

Point2 GetPos(int side, float margin)
{
    const float u = FishDraw::unit();
    const float w = ccex::P::width();
    const float h = ccex::P::height();
    // Sides 0 and 1 lie beyond the left and right edges, 2 and 3 beyond the two ends of the
    // height. The margin moves the point outwards and the draw places it along the edge.
    switch (side) {
    case 0: return {{-margin, h * u}};
    case 1: return {{w + margin, h * u}};
    case 2: return {{w * u, -margin}};
    case 3: return {{w * u, h + margin}};
    default: return {};
    }
}

std::pair<Point2, Point2> GetLine(float margin)
{
    // Both draws may name the same side; the builders deal with ends that lie too close together
    // by mirroring the start.
    const int first = int(FishDraw::next() % 4);
    const int second = int(FishDraw::next() % 4);
    const Point2 start = GetPos(first, margin);
    return {start, GetPos(second, margin)};
}

template <unsigned N>
void AddFish(const velk::Bezier<2, N>& curve, const FishGenerater::OnCreate& onCreate, const FishKind::EndOfLife& onDie,
             int kind, float duration, int count)
{
    const FishData::Data* row = FishData::GetShared()->getInfo(kind);
    if (!row)
        return;
    const float size = row->size;
    // Half of the groups swim as a trail, the other half as a school.
    if (FishDraw::unit() < 0.5f) {
        if (count < 1)
            return;
        // The divisor grows as fish get smaller: size 50 follows a ninth of the crossing behind,
        // size 20 a thirteenth, and size 80 a fifth. The test for large fish keeps the divisor
        // from falling below 5.
        const float step = size > kLargeFish ? kLargeStep * duration : duration / ((kLargeFish - size) / 60 * 8 + 5);
        for (int i = 0; i < count; ++i)
            startFish([curve](float t) { return curve.getTangent(t); }, onCreate, onDie, kind, duration,
                      float(i) * step);
        return;
    }
    const auto& formation = FishGenerater::sSchoolOffsets[FishDraw::next() % FishGenerater::sSchoolOffsets.size()];
    // Drawn once for the whole school: from 1.25 up to 1.75 fish sizes per formation unit.
    const float spread = (FishDraw::unit() + 2.5f) * 0.5f;
    velk::Bezier<2, N> moved = curve;
    // The cap bounds the index into the formation; the trail above has no such cap.
    for (int i = 0; i < std::min(count, FishGenerater::kMaxGroup); ++i) {
        const float k = spread * size;
        Point2 step = formation[size_t(i)] * k;
        if (i > 0) {
            // Splits a fifth of the spacing at random between x and y: with k at 100 and v at
            // 0.05, the fish moves 5 more in x and 15 more in y.
            const float v = kSchoolSlant * FishDraw::unit();
            step += Point2{{k * v, k * (kSchoolSlant - v)}};
        }
        // The shifts add up, so each offset is relative to the previous fish and not to the first.
        moved.shift(step);
        startFish([moved](float t) { return moved.getTangent(t); }, onCreate, onDie, kind, duration, 0);
    }
}

// The template's body is in this source file, so other sources can link only the sizes
// instantiated here. A curve with another number of anchors needs its own line.
template void AddFish<3>(const velk::Bezier<2, 3>&, const FishGenerater::OnCreate&, const FishKind::EndOfLife&, int,
                         float, int);
template void AddFish<4>(const velk::Bezier<2, 4>&, const FishGenerater::OnCreate&, const FishKind::EndOfLife&, int,
                         float, int);
template void AddFish<5>(const velk::Bezier<2, 5>&, const FishGenerater::OnCreate&, const FishKind::EndOfLife&, int,
                         float, int);

FishGenerater::FishGenerater(OnCreate create, FishKind::EndOfLife die)
    : onCreate(std::move(create)), onDie(std::move(die))
{}

void FishGenerater::genNormal(int kind, int count) const
{
    const FishData::Data* row = FishData::GetShared()->getInfo(kind);
    if (!row)
        return;
    if (count <= 0) {
        // A base of 3 with 2 extra gives 3 to 5 fish. The cap applies only to drawn sizes; a
        // positive count from the caller passes unchanged.
        const int extra = row->groupExtra + 1 >= 2 ? int(FishDraw::next() % uint32_t(row->groupExtra + 1)) : 0;
        count = std::min(row->groupBase + extra, kMaxGroup);
    }
    // A fish of size 50 starts and ends 200 points beyond the edge.
    const auto [start, end] = GetLine(kMarginSizes * row->size);
    const int type = FishGameDataMng::TestLine ? 2 : row->pathType;
    if (type == 1)
        _genFishPoint1(*row, start, end, count);
    else if (type == 2)
        _genFishPoint2(*row, start, end, count);
    else
        _genFishPoint0(*row, start, end, count);
}

template <unsigned N>
void FishGenerater::launch(const FishData::Data& row, const velk::Bezier<2, N>& curve, float length, int count) const
{
    // A length of 640 at speed 80 takes 8 seconds with sSpeed at 1 and 4 seconds with it at 2.
    // speedOf returns at least 1, so its result never divides by zero.
    const float duration = length / float(speedOf(row)) / sSpeed;
    if (onLine) {
        const auto& anchors = curve.anchors();
        onLine(new FishLineNode({anchors.begin(), anchors.end()}, duration));
    }
    // The id cell is passed on as the kind, and AddFish looks it up as a row position, so the two
    // must agree in the table.
    AddFish(curve, onCreate, onDie, row.id, duration, count);
}

void FishGenerater::_genFishPoint0(const FishData::Data& row, Point2 s, Point2 e, int count) const
{
    const Point2 m = centre();
    // A point on the centre gives no angle, which counts as 0.
    if (angleAt(s, e) < kQuadraticBend)
        e = mirrored(s);
    // Pushes the control point past the centre, away from the two ends, by 0 up to 2 times the sum
    // of their offsets. After mirroring the offsets cancel out and it lies on the centre, which
    // makes the path straight.
    const Point2 control = m + ((m - s) + (m - e)) * (2 * FishDraw::unit());
    const auto curve = curveThrough<3>({s, control, e});
    launch(row, curve, std::trunc(routeLength(s, e)), count);
}

void FishGenerater::_genFishPoint1(const FishData::Data& row, Point2 s, Point2 e, int count) const
{
    const Point2 m = centre();
    const double a = angleAt(s, e);
    if (a > kSweepLow && a < kSweepHigh) {
        // The second point lies on the far side of the centre from the end, the third on the far
        // side from the start.
        launch(row, curveThrough<4>({s, m + (m - e) * 0.6f, m + (m - s) * 0.6f, e}), routeLength(s, e), count);
        return;
    }
    e = mirrored(s);
    const Point2 d = e - s;
    // Perpendicular to the crossing and just as long, so each inner point is moved sideways by up
    // to half the crossing's length.
    const Point2 n{{d.y(), -d.x()}};
    const float u1 = FishDraw::unit();
    const float u2 = FishDraw::unit();
    const auto curve = curveThrough<4>({s, s + d * 0.4f + n * (u1 - 0.5f), s + d * 0.6f + n * (u2 - 0.5f), e});
    launch(row, curve, routeLength(s, e), count);
}

void FishGenerater::_genFishPoint2(const FishData::Data& row, Point2 s, Point2 e, int count) const
{
    const Point2 m = centre();
    const double a = angleAt(s, e);
    if (a > kSweepLow && a < kSweepHigh) {
        const float a1 = 0.4f + 0.3f * FishDraw::unit();
        const float a2 = 0.1f + 0.3f * FishDraw::unit();
        const float a3 = 0.4f + 0.3f * FishDraw::unit();
        // The middle point is pushed from the centre away from the midpoint of both ends, by 0.1
        // up to 0.4 of that distance; its neighbours use 0.4 up to 0.7.
        const auto curve = curveThrough<5>({s, m + (m - e) * a1, m + (m - (s + e) * 0.5f) * a2, m + (m - s) * a3, e});
        launch(row, curve, routeLength(s, e), count);
        return;
    }
    e = mirrored(s);
    const float w = ccex::P::width();
    const float h = ccex::P::height();
    const float u1 = FishDraw::unit();
    const float u2 = FishDraw::unit();
    const float u3 = FishDraw::unit();
    const float u4 = FishDraw::unit();
    Point2 nearer{{w * u1, h * u2}};
    Point2 farther{{w * u3, h * u4}};
    // Puts the random point closer to the start before the centre, so that the route does not
    // visit the farther one first.
    if (lengthOf(farther - s) < lengthOf(nearer - s))
        std::swap(nearer, farther);
    launch(row, curveThrough<5>({s, nearer, m, farther, e}), routeLength(s, e), count);
}
