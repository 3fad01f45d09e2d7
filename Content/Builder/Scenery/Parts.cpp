/*
 * Draws small pieces of scenery that larger pictures can be put together from. Most move the pen
 * to a given point and draw in coordinates of their own around it, with negative y pointing up, so
 * one set of numbers serves every size. Shapes are laid from back to front, and light and dark
 * parts are mostly derived from the one colour passed in.
 */
#include "Content/Builder/Scenery/Scenery.h"

namespace Builder::Scenery {

Path Box(double left, double top, double width, double height) {
    return Path::Polygon({{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}});
}

// A unit circle stretched to both radii. With radiusX 40 the shade is even for 26 pixels and fades
// out at 40.
void GroundShadow(Pen& pen, double radiusX, double radiusY) {
    constexpr Color kShade = Hex(0x14122a, 0.36);
    const auto flattened = pen.At({}, 0, radiusX, radiusY);
    pen.Fill(Path::Circle(0, 0, 1), Paint::Radial({}, 1, {{0.65, kShade}, {1, kShade.WithAlpha(0)}}));
}

void Lantern(Pen& pen, Point center, double scale, Rgb color) {
    const auto placed = pen.At(center, 0, scale);
    pen.Glow({}, 30, Lighter(color, 0.4), 0.6);
    pen.Line("M0 16 L0 27", 2.5, 0xd8483a);
    pen.Flat(Path::Oval(0, 0, 14, 15), color);
    pen.Glow({0, 1}, 14, 0xfffbd8);
    pen.Line(Path::Oval(0, 0, 7, 15), 0.8, Darker(color, 0.4), 0.5);
    pen.Flat(Box(-7, -18, 14, 5), kDarkWood);
    pen.Flat(Box(-6, 13, 12, 4), kDarkWood);
}

void Flames(Pen& pen, Point base, double scale) {
    // The flame rises from `base` to 46 units above it, so a scale of 2 makes it 92 high. The
    // three tongues go from large to small, as each covers the one before.
    const auto placed = pen.At(base, 0, scale);
    pen.Glow({0, -16}, 31, 0xff9a3c, 0.65);
    pen.Fill("M-14 0 Q-22 -14 -11 -28 Q-9 -20 -5 -20 Q-8 -34 3 -46 Q3 -32 10 -26 Q13 -28 13 -33 Q23 -14 14 0 Z",
             0xf2662b);
    pen.Fill("M-9 0 Q-13 -12 -4 -17 Q-2 -24 1 -30 Q3 -20 9 -15 Q13 -7 9 0 Z", kFlame);
    pen.Fill("M-4 0 Q-6 -8 0 -15 Q6 -7 4 0 Z", 0xfff6cf);
}

void Blossom(Pen& pen, Point center, double radius, Rgb color) {
    for (int petal = 0; petal < 5; ++petal) {
        // Five petals 72 degrees apart, starting at -90. They leave a gap of 0.14 of the radius in
        // the middle, which the disc drawn last covers.
        const Point at = center + Polar(petal * 72 - 90, radius * 0.62);
        pen.Fill(Path::Circle(at.x, at.y, radius * 0.48), color);
    }
    pen.Fill(Path::Circle(center.x, center.y, radius * 0.32), 0xf0a830);
}

// Takes its numbers from the caller's dice, so adding or moving a throw changes whatever is drawn
// from them later.
void Foliage(Pen& pen, Point center, double radius, Rgb color, Dice& dice) {
    constexpr int kLobes = 11;
    const auto placed = pen.At(center, 0, 1, 0.86);
    const double turned = dice.Between(0, 360), step = 360.0 / kLobes;
    Path edge = Path::Through({Polar(turned, radius * 0.88)});
    for (int lobe = 1; lobe <= kLobes; ++lobe) {
        // Each lobe bulges between two points at 0.88 of the radius. The last one ends a full turn
        // on, at the starting point, so the edge closes without a step.
        edge.Curve(Polar(turned + (lobe - 0.5) * step, radius * dice.Between(1.04, 1.2)),
                   Polar(turned + lobe * step, radius * 0.88));
    }
    pen.Shape(edge.Close(), color);
    for (int leaf = 0; leaf < radius * 0.45; ++leaf) {
        const double bearing = dice.Between(0, 360);
        const Point at = Polar(bearing, radius * dice.Between(0.15, 0.74));
        // Leaves towards the upper left catch the light, the others lie in shade.
        const Rgb shade = at.x + 2 * at.y < 0 ? Lighter(color, 0.34) : Darker(color, 0.26);
        pen.Line(Path::Through({at - Point{4, 0}}).Curve(at + Point{0, 5}, at + Point{4, 0}), 2, shade, 0.75);
    }
}

void Rock(Pen& pen, Point base, double scale, Rgb color) {
    const auto placed = pen.At(base, 0, scale);
    const Path body = "M-25 2 L-22 -16 L-9 -31 L10 -29 L23 -14 L26 3 Q0 12 -25 2 Z";
    pen.Fill(body, color);
    pen.Fill("M-22 -16 L-9 -31 L10 -29 L7 -17 L-9 -12 Z", Lighter(color, 0.28));
    pen.Fill("M10 -29 L23 -14 L26 3 Q16 7 6 7 L12 -7 L7 -17 Z", Darker(color, 0.26));
    // Dividing by the scale keeps the outline 1.4 wide at any size.
    pen.Line(body, 1.4 / scale, Darker(color, 0.72));
}

void Masonry(Pen& pen, Rect area, Rgb color) {
    constexpr double kLength = 26, kCourse = 14;
    const Path wall = Box(area.MinX(), area.MinY(), area.size.width, area.size.height);
    {
        // Cuts the stones off at the wall's edges. The block ends before the outline is drawn,
        // which would otherwise lose its outer half.
        const auto inside = pen.Within(wall);
        pen.Fill(wall, Darker(color, 0.42));
        Dice dice(5);
        for (int course = 0; course * kCourse < area.size.height; ++course) {
            // Odd courses start half a stone, 13 units, further left. The dark fill shows as
            // mortar between stones of 24.5 by 12.5.
            for (double x = area.MinX() - course % 2 * kLength / 2; x < area.MaxX(); x += kLength) {
                pen.Fill(Box(x + 1, area.MinY() + course * kCourse + 1, kLength - 1.5, kCourse - 1.5),
                         Darker(color, dice.Between(0, 0.2)));
            }
        }
    }
    pen.Outline(wall, color);
}

}  // namespace Builder::Scenery
