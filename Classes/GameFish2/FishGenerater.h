/// Sends one group of a fish kind across the screen: a start and an end point beyond two edges, a curve bent between
/// them by the kind's path type, a crossing time from its speed, and the fish in a train or a school along it.
#pragma once

#include "GameFish2/FishData.h"
#include "GameFish2/FishKind.h"
#include "GameFish2/FishLineNode.h"
#include "velk/Bezier.h"

#include <array>
#include <functional>
#include <utility>

/// A random point just outside one side of the screen: 0 left, 1 right, 2 bottom, 3 top; (0, 0) for any other.
velk::Point2 GetPos(int side, float margin);
/// A start and an end point, each beyond a random side, maybe the same one.
std::pair<velk::Point2, velk::Point2> GetLine(float margin);

class FishGenerater {
public:
    using OnCreate = std::function<void(FishKind*)>;
    using OnLine = std::function<void(FishLineNode*)>;

    /// Divides every crossing time.
    static inline float sSpeed = 0.8f;
    /// The most fish in one group.
    static constexpr int kMaxGroup = 6;
    /// Steps, in units of the school's spacing, that add up from fish to fish.
    static constexpr std::array<std::array<velk::Point2, kMaxGroup>, 3> sSchoolOffsets{{
        {{{{0, 0}}, {{1, -1}}, {{0, -1}}, {{-1, -1}}, {{-1, 0}}, {{-1, 1}}}},
        {{{{0, 0}}, {{1, 1}}, {{1, 0}}, {{1, -1}}, {{0, -1}}, {{-1, 0}}}},
        {{{{0, 0}}, {{-1, 0}}, {{0, -1}}, {{1, 0}}, {{0, 1}}, {{1, 1}}}},
    }};

    /// `onCreate` takes each new fish; `onDie` becomes its end of life.
    FishGenerater(OnCreate onCreate, FishKind::EndOfLife onDie);

    /// Shows every path made from now on.
    void setOnLine(OnLine line) { onLine = std::move(line); }

    /// One group of the kind; a count of 0 or less lets the table decide. A kind missing from the table is not sent.
    void genNormal(int kind, int count) const;

    void _genFishPoint0(const FishData::Data& row, velk::Point2 start, velk::Point2 end, int count) const;
    void _genFishPoint1(const FishData::Data& row, velk::Point2 start, velk::Point2 end, int count) const;
    void _genFishPoint2(const FishData::Data& row, velk::Point2 start, velk::Point2 end, int count) const;

private:
    template <unsigned N>
    void launch(const FishData::Data& row, const velk::Bezier<2, N>& curve, float length, int count) const;

    OnCreate onCreate;
    FishKind::EndOfLife onDie;
    OnLine onLine;
};

/// Makes and starts the `count` fish of one group on copies of the curve, and hands each to `onCreate`.
template <unsigned N>
void AddFish(const velk::Bezier<2, N>& curve, const FishGenerater::OnCreate& onCreate, const FishKind::EndOfLife& onDie,
             int kind, float duration, int count);
