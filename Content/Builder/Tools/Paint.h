#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "Engine/Base/Geometry.h"

namespace Builder {

using Engine::Point;
using Engine::Rect;

/// Straight alpha; every channel is in [0, 1].
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color other, double share) const {
        const double own = 1 - share;
        return {r * own + other.r * share, g * own + other.g * share, b * own + other.b * share,
                a * own + other.a * share};
    }
    constexpr Color Lighter(double share) const { return Mixed({1, 1, 1, a}, share); }
    constexpr Color Darker(double share) const { return Mixed({0, 0, 0, a}, share); }
};

/// From 0xRRGGBB.
constexpr Color Hex(uint32_t rgb, double alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

/// What a shape is filled or stroked with: a colour or a gradient.
class Paint {
public:
    struct Stop {
        double offset;
        Color color;
    };

    Paint(Color color);  // Implicit: a colour is the plainest paint.
    static Paint Linear(Point from, Point to, std::initializer_list<Stop> stops);
    static Paint Radial(Point center, double radius, std::initializer_list<Stop> stops);

    cairo_pattern_t* Pattern() const { return m_Pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, std::initializer_list<Stop> stops);

    std::shared_ptr<cairo_pattern_t> m_Pattern;
};

}  // namespace Builder
