#pragma once

#include <utility>

#include "Engine/Base/Geometry.h"

namespace Engine {

/// An upright rectangle in a node's space, and the texels (y down) that its corners show.
struct Quad {
    Rect rect;
    Point bottomLeft;
    Point bottomRight;
    Point topLeft;
    Point topRight;

    /// Shows the `texels` of a texture the right way up.
    static constexpr Quad Showing(const Rect& texels, const Rect& rect) {
        return {rect,
                {texels.MinX(), texels.MaxY()},
                {texels.MaxX(), texels.MaxY()},
                {texels.MinX(), texels.MinY()},
                {texels.MaxX(), texels.MinY()}};
    }

    // The flips turn the picture over within the rectangle, which stays where it is.
    constexpr void FlipX() {
        std::swap(bottomLeft, bottomRight);
        std::swap(topLeft, topRight);
    }
    constexpr void FlipY() {
        std::swap(bottomLeft, topLeft);
        std::swap(bottomRight, topRight);
    }
    /// About the diagonal from top left to bottom right. A tile map applies this before the other two.
    constexpr void FlipDiagonal() { std::swap(bottomLeft, topRight); }
};

}  // namespace Engine
