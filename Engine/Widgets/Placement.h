#pragma once

#include <optional>

#include "Engine/Base/Geometry.h"

namespace Engine {

/// Distances from the edges of a rectangle. A side without one is free.
struct Margins {
    std::optional<float> left;
    std::optional<float> top;
    std::optional<float> right;
    std::optional<float> bottom;
};

/// `rect` moved and stretched to keep `margins` from the edges of `area`.
Rect KeepMargins(const Rect& rect, const Margins& margins, const Rect& area);

/// The point of `area` at the given fractions of its width and height.
constexpr Point SpotOf(const Rect& area, Point fractions) {
    return area.origin + Point(area.size.width * fractions.x, area.size.height * fractions.y);
}

constexpr Rect CenteredAt(Point center, Size size) {
    return {center - Point(size.width, size.height) / 2, size};
}

}  // namespace Engine
