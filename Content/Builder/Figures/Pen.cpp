/*
 * Turns paths into the shaded, outlined look of the figures. Each drawing call adds its path to
 * the canvas afresh and then fills or strokes it, so a shape with an outline adds the same path
 * twice. Placing and clipping work through saved canvas states, which the caller holds for as long
 * as they should apply.
 */
#include "Content/Builder/Figures/Pen.h"

#include <cmath>

namespace Builder::Figures {
namespace {

constexpr Rgb kShadow = 0x1f0f2a;
constexpr Rgb kLamplight = 0xfffbe8;
constexpr double kOutlineShade = 0.76;

// Blends each 8-bit channel by itself. Half way from white to kShadow, red is (255 + 31) / 2 =
// 143, green 135 and blue 148.5, rounded to 149. A share outside 0 to 1 could push a channel past
// its 8 bits into its neighbour.
Rgb Mix(Rgb from, Rgb to, double share) {
    Rgb mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel = (from >> shift & 0xff) * (1 - share) + (to >> shift & 0xff) * share;
        mixed |= static_cast<Rgb>(std::lround(channel)) << shift;
    }
    return mixed;
}

/// Lights the canvas's current path: an oval of light fitted to its bounds leaves a crescent of shade.
Paint CelShading(Canvas& canvas, Rgb color) {
    // The path must already be on the canvas, as its bounds fit the light. The pattern matrix
    // takes drawing coordinates to a unit square: for an oval of 80 by 17, the light's centre lies
    // 28.8 from the left and 4.42 from the top. The narrow step from 0.59 to 0.63 makes the hard
    // edge of the shade. The floor of 1 avoids dividing by zero for a flat path.
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(canvas.Cairo(), &left, &top, &right, &bottom);
    Paint paint = Paint::Radial({0.36, 0.26}, 1,
                                {{0, Hex(Lighter(color, 0.24))},
                                 {0.36, Hex(color)},
                                 {0.59, Hex(color)},
                                 {0.63, Hex(Darker(color, 0.17))},
                                 {1, Hex(Darker(color, 0.32))}});
    cairo_matrix_t toUnitSquare;
    cairo_matrix_init_scale(&toUnitSquare, 1 / std::max(right - left, 1.0), 1 / std::max(bottom - top, 1.0));
    cairo_matrix_translate(&toUnitSquare, -left, -top);
    cairo_pattern_set_matrix(paint.Pattern(), &toUnitSquare);
    return paint;
}

}  // namespace

Rgb Darker(Rgb color, double share) {
    return Mix(color, kShadow, share);
}

Rgb Lighter(Rgb color, double share) {
    return Mix(color, kLamplight, share);
}

Canvas::SavedState Pen::At(Point origin, double degrees, double scale) {
    return At(origin, degrees, scale, scale);
}

Canvas::SavedState Pen::At(Point origin, double degrees, double scaleX, double scaleY) {
    Canvas::SavedState saved = m_Canvas.Save();
    // The order matters: what is drawn is scaled first, then turned, then moved, so `origin`
    // counts in the units of the surrounding frame.
    m_Canvas.Translate(origin).Rotate(degrees * kTurn / 360).Scale(scaleX, scaleY);
    return saved;
}

Canvas::SavedState Pen::Within(const Path& path) {
    Canvas::SavedState saved = m_Canvas.Save();
    path.AddTo(m_Canvas);
    m_Canvas.Clip();
    return saved;
}

Canvas::SavedState Pen::Outside(const Path& path) {
    // Also the limit of what can be drawn: anything farther than this from the origin is clipped
    // away too.
    constexpr int kFar = 500;
    // Wound against the ovals, so that an oval inside it is a hole.
    return Within(Path(path).Move({-kFar, -kFar}).Line({-kFar, kFar}).Line({kFar, kFar}).Line({kFar, -kFar}).Close());
}

void Pen::Mirrored(const std::function<void(double side)>& draw) {
    for (const double side : {-1.0, 1.0}) {
        const auto flipped = At({}, 0, side, 1);
        draw(side);
    }
}

void Pen::Shape(const Path& path, Rgb color) {
    path.AddTo(m_Canvas);
    // The shading measures the path just added, so this can't come before AddTo.
    m_Canvas.Fill(CelShading(m_Canvas, color));
    Outline(path, color);
}

void Pen::Flat(const Path& path, Rgb color) {
    Fill(path, color);
    Outline(path, color);
}

void Pen::Limb(const Path& path, double width, Rgb color) {
    Line(path, width + 2 * m_Outline, Darker(color, kOutlineShade));
    Line(path, width, Darker(color, 0.17));
    // The lit stroke is narrower and shifted to the upper left. On a level limb 10 wide it spans
    // 6.4, moved up by 1.2, which leaves 0.6 of shade above and 3 below.
    const auto lit = At({-width * 0.12, -width * 0.12});
    Line(path, width * 0.64, color);
}

void Pen::Outline(const Path& path, Rgb color) {
    Line(path, m_Outline, Darker(color, kOutlineShade));
}

void Pen::Fill(const Path& path, Rgb color, double alpha) {
    Fill(path, Hex(color, alpha));
}

void Pen::Fill(const Path& path, const Paint& paint) {
    path.AddTo(m_Canvas);
    m_Canvas.Fill(paint);
}

void Pen::Line(const Path& path, double width, Rgb color, double alpha) {
    path.AddTo(m_Canvas);
    m_Canvas.Stroke(Hex(color, alpha), width);
}

void Pen::Picture(const Canvas& picture, Point topLeft) {
    m_Canvas.Draw(picture, topLeft);
}

void Pen::Glow(Point center, double radius, Rgb color, double alpha) {
    Fill(Path::Circle(center.x, center.y, radius), Paint::Radial(center, radius,
                                                                 {{0, Hex(color, alpha)},
                                                                  {0.45, Hex(color, alpha * 0.5)},
                                                                  {0.75, Hex(color, alpha * 0.14)},
                                                                  {1, Hex(color, 0)}}));
}

Canvas DrawCentered(int width, int height, const std::function<void(Pen&)>& draw, double outline) {
    Canvas canvas(width, height);
    {
        Pen pen(canvas, outline);
        const auto centered = pen.At({width / 2, height / 2});
        draw(pen);
    }
    return canvas;
}

}  // namespace Builder::Figures
