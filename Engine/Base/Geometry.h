/*
 * Small value types in floats for points, sizes and rectangles, with no shared state. Rect is
 * built from the other two: its far edges are computed from origin and size on each call, and the
 * tests and combinations work on those edges.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

/// A position or a direction. In the scene, y counts up from the bottom.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Takes any mix of number types, so integer coordinates need no cast even in braces, where
    // narrowing would be refused.
    template <class X, class Y>
    constexpr Point(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    // Exact, with no tolerance: two calculations of the same position may differ in the last bit
    // and compare unequal.
    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    float DistanceTo(Point other) const { return (other - *this).Length(); }
    /// Radians counter-clockwise from the x axis, in [-pi, pi].
    float Angle() const { return std::atan2(y, x); }
    /// The zero vector stays zero.
    Point Normalized() const {
        const float length = Length();
        return length > 0 ? *this / length : Point{};
    }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

/// `origin` is the corner with the smallest coordinates. The edges belong to the rectangle.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float MinX() const { return origin.x; }
    constexpr float MinY() const { return origin.y; }
    constexpr float MaxX() const { return origin.x + size.width; }
    constexpr float MaxY() const { return origin.y + size.height; }
    constexpr Point Center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    // A negative extent counts as empty too. Contains does not ask this: a rectangle of size zero
    // still contains its origin.
    constexpr bool IsEmpty() const { return size.width <= 0 || size.height <= 0; }

    // A point on the edge shared by two neighbours is in both: x = 10 belongs to 0..10 and to
    // 10..20.
    constexpr bool Contains(Point p) const { return p.x >= MinX() && p.x <= MaxX() && p.y >= MinY() && p.y <= MaxY(); }
    // Touching is enough: 0..10 and 10..20 intersect, although their Intersection has width 0 and
    // is empty.
    constexpr bool Intersects(const Rect& other) const {
        return MinX() <= other.MaxX() && other.MinX() <= MaxX() && MinY() <= other.MaxY() && other.MinY() <= MaxY();
    }
    /// The smallest that holds both; an empty one adds nothing.
    constexpr Rect Union(const Rect& other) const {
        // Without these two checks the origin of an empty rectangle would count: joining a default
        // one to one at (50, 50) would stretch the result to (0, 0).
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        const Point low{std::min(MinX(), other.MinX()), std::min(MinY(), other.MinY())};
        return {low, Size{std::max(MaxX(), other.MaxX()) - low.x, std::max(MaxY(), other.MaxY()) - low.y}};
    }
    /// Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Point low{std::max(MinX(), other.MinX()), std::max(MinY(), other.MinY())};
        const Point high{std::min(MaxX(), other.MaxX()), std::min(MaxY(), other.MaxY())};
        // Clamped, since a gap gives a negative extent: 0..10 and 15..20 have low 15 and high 10,
        // and the -5 becomes 0.
        return {low, Size{std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
    }
};

}  // namespace Engine
