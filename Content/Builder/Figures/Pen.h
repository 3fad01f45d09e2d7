#pragma once

#include <cstdint>
#include <functional>

#include "Content/Builder/Figures/Path.h"
#include "Content/Builder/Tools/Canvas.h"

namespace Builder::Figures {

/// 0xRRGGBB.
using Rgb = uint32_t;
inline constexpr Rgb kWhite = 0xffffff;

/// Shadows lean to violet and highlights to lamplight, which keeps both from going grey.
Rgb Darker(Rgb color, double share);
Rgb Lighter(Rgb color, double share);

/// Draws in the one style that all figures share: cel-shaded from the upper left, and outlined in a dark shade of the
/// shape's own colour.
class Pen {
public:
    static constexpr double kSpriteOutline = 1.25;

    explicit Pen(Canvas& canvas, double outline = kSpriteOutline) : m_Canvas(canvas), m_Outline(outline) {}

    // Each of these holds until its result goes out of scope.
    [[nodiscard]] Canvas::SavedState At(Point origin, double degrees = 0, double scale = 1);
    [[nodiscard]] Canvas::SavedState At(Point origin, double degrees, double scaleX, double scaleY);
    [[nodiscard]] Canvas::SavedState Within(const Path& path);
    [[nodiscard]] Canvas::SavedState Outside(const Path& path);

    /// Calls `draw` twice: with -1 while x is flipped, then with 1.
    void Mirrored(const std::function<void(double side)>& draw);

    /// Shaded and outlined.
    void Shape(const Path& path, Rgb color);
    /// Outlined, but of one colour.
    void Flat(const Path& path, Rgb color);
    /// A thick outlined stroke.
    void Limb(const Path& path, double width, Rgb color);
    /// The outline that a shape of that colour has.
    void Outline(const Path& path, Rgb color);
    void Fill(const Path& path, Rgb color, double alpha = 1);
    void Fill(const Path& path, const Paint& paint);
    void Line(const Path& path, double width, Rgb color, double alpha = 1);
    /// Its top-left corner at `topLeft`, a pixel to a unit.
    void Picture(const Canvas& picture, Point topLeft);
    /// A soft spot of light.
    void Glow(Point center, double radius, Rgb color, double alpha = 1);

private:
    Canvas& m_Canvas;
    double m_Outline;
};

/// A picture of that size, drawn with the origin at its centre.
Canvas DrawCentered(int width, int height, const std::function<void(Pen&)>& draw, double outline = Pen::kSpriteOutline);

}  // namespace Builder::Figures
