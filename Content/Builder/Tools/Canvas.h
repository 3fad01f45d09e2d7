#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

#include "Content/Builder/Tools/Paint.h"

namespace Builder {

/// Whole pixels, counted from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture, transparent at first, and the Cairo context that draws on it; y counts down. Shapes add to the current
/// path, and Fill, Stroke and Clip use it up: `canvas.Circle({8, 8}, 6).Fill(kBrass)`.
class Canvas {
public:
    Canvas() : Canvas(0, 0) {}
    Canvas(int width, int height);

    int Width() const;
    int Height() const;
    /// For whatever the helpers below do not cover.
    cairo_t* Cairo() const { return m_Context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(Cairo()); }
    /// A row of premultiplied 0xAARRGGBB pixels.
    std::span<const uint32_t> Row(int y) const;

    Canvas& MoveTo(Point point);
    Canvas& LineTo(Point point);
    Canvas& QuadTo(Point control, Point end);
    Canvas& CurveTo(Point control1, Point control2, Point end);
    Canvas& Close();
    Canvas& Polygon(std::initializer_list<Point> corners);
    Canvas& Rectangle(Rect rect, double cornerRadius = 0);
    Canvas& Ellipse(Point center, double radiusX, double radiusY);
    Canvas& Circle(Point center, double radius) { return Ellipse(center, radius, radius); }

    void Fill(const Paint& paint);
    /// Caps and joins are round.
    void Stroke(const Paint& paint, double width);
    /// Fills the path inside an outline that reaches `width` beyond it.
    void FillOutlined(const Paint& fill, const Paint& outline, double width);
    void Clip();
    void Draw(const Canvas& picture, Point topLeft, double opacity = 1);

    Canvas& Translate(Point offset);
    /// Clockwise.
    Canvas& Rotate(double radians);
    Canvas& Scale(double x, double y);

    /// Puts the transform and the clip back when it goes out of scope.
    using SavedState = std::unique_ptr<cairo_t, decltype(&cairo_restore)>;
    [[nodiscard]] SavedState Save();

    /// The smallest rectangle that holds every pixel that is not fully transparent; empty when there is none.
    PixelRect DrawnBounds() const;
    Canvas Cropped(PixelRect area) const;

    /// What the client's tint shader does to a sprite: turns the hue by `degrees`, and moves saturation and lightness
    /// by shares in [-1, 1].
    void ShiftColors(double degrees, double saturation, double lightness);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_Context;
};

}  // namespace Builder
