/// Points and Bezier curves of any number of anchors: the paths that things swim along.
#pragma once

#include "velk/Exception.h"

#include <array>
#include <cstddef>
#include <utility>

namespace velk {

/// A point, or a step between points, of `Dim` coordinates.
template <unsigned Dim, typename T>
struct TPoint {
    std::array<T, Dim> c{};

    constexpr T& operator[](size_t i) { return c[i]; }
    constexpr T operator[](size_t i) const { return c[i]; }
    constexpr T x() const { return c[0]; }
    constexpr T y() const requires(Dim >= 2) { return c[1]; }

    constexpr TPoint& operator+=(const TPoint& other)
    {
        for (unsigned i = 0; i < Dim; ++i)
            c[i] += other.c[i];
        return *this;
    }
    constexpr TPoint& operator-=(const TPoint& other)
    {
        for (unsigned i = 0; i < Dim; ++i)
            c[i] -= other.c[i];
        return *this;
    }
    constexpr TPoint& operator*=(T factor)
    {
        for (T& v : c)
            v *= factor;
        return *this;
    }

    friend constexpr TPoint operator+(TPoint a, const TPoint& b) { return a += b; }
    friend constexpr TPoint operator-(TPoint a, const TPoint& b) { return a -= b; }
    friend constexpr TPoint operator*(TPoint a, T factor) { return a *= factor; }
    friend constexpr TPoint operator*(T factor, TPoint a) { return a *= factor; }
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;

    /// The scalar product.
    constexpr T dot(const TPoint& other) const
    {
        T sum{};
        for (unsigned i = 0; i < Dim; ++i)
            sum += c[i] * other.c[i];
        return sum;
    }
};

using Point2 = TPoint<2u, float>;

/// A curve of `N` anchors, evaluated by de Casteljau's steps, with no correction for arc length: a point moves faster
/// where the anchors lie far apart. Two anchors make a straight segment. All anchors start at the origin.
template <unsigned Dim, unsigned N, typename T = float>
class Bezier {
    static_assert(N >= 2, "a curve needs two anchors");

public:
    using Point = TPoint<Dim, T>;
    /// The two points of the last step at t: the curve's point lies between them, and they give its heading.
    using Tangent = std::pair<Point, Point>;

    virtual ~Bezier() = default;

    /// Throws `velk::Exception` "out of range" for an index not below N.
    virtual void setAnchor(unsigned index, const Point& point)
    {
        if (index >= N)
            throw Exception("out of range");
        mAnchors[index] = point;
    }
    virtual Point getAnchor(unsigned index) const
    {
        if (index >= N)
            throw Exception("out of range");
        return mAnchors[index];
    }
    virtual unsigned getAnchorCount() const { return N; }
    virtual Point operator()(T t) const { return getPoint(t); }
    virtual Point getPoint(T t) const
    {
        const auto [a, b] = getTangent(t);
        return a + (b - a) * t;
    }

    Tangent getTangent(T t) const
    {
        std::array<Point, N> level = mAnchors;
        for (unsigned size = N; size > 2; --size)
            for (unsigned k = 0; k + 1 < size; ++k)
                level[k] = level[k] + (level[k + 1] - level[k]) * t;
        return {level[0], level[1]};
    }

    /// Moves every anchor by the same step.
    void shift(const Point& step)
    {
        for (Point& anchor : mAnchors)
            anchor += step;
    }

    const std::array<Point, N>& anchors() const { return mAnchors; }

private:
    std::array<Point, N> mAnchors{};
};

} // namespace velk
