#pragma once

#include "Engine/Base/Geometry.h"

namespace Engine {

/// An affine map of the plane, given by the images of the two unit vectors and of the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    static constexpr Transform Translation(Point offset) { return {{1, 0}, {0, 1}, offset}; }

    constexpr Point ApplyToVector(Point v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Point Apply(Point p) const { return ApplyToVector(p) + origin; }

    /// The upright box around the mapped rectangle.
    Rect Apply(const Rect& rect) const {
        const Point corner = Apply(rect.origin);
        const Point across = xAxis * rect.size.width;
        const Point up = yAxis * rect.size.height;
        return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
                std::abs(across.y) + std::abs(up.y)};
    }

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    /// Zero when the plane is squashed into a line or a point.
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A transform that has no inverse gives one that maps everything to the origin.
    constexpr Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Transform inverse{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }
};

}  // namespace Engine
