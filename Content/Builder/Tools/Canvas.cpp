/*
 * Draws shapes and pictures through a Cairo context and reads or changes the resulting pixels
 * directly. Shape methods build up the context's current path and return the canvas for chaining,
 * and the painting methods then consume that path. The pixel methods work on the same surface
 * through Row, where colours are premultiplied by alpha.
 */
#include "Content/Builder/Tools/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Builder {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

cairo_t* CreateContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference, so the surface now lives exactly as long as the context
    // needs it.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    return context;
}

using Rgb = std::array<double, 3>;

/// Hue in turns, saturation, lightness.
Rgb ToHsl(const Rgb& rgb) {
    const auto [r, g, b] = rgb;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double chroma = high - low;
    const double lightness = (high + low) / 2;
    // Greys have no hue, and leaving here also keeps black and white from dividing by zero below.
    if (chroma < 0.001) return {0, 0, lightness};
    // Red is 0, green 2 and blue 4. The result can be negative, as -0.5 for (1, 0, 0.5); ToRgb
    // wraps it.
    const double sixths = high == r ? (g - b) / chroma : high == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    return {sixths / 6, chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

Rgb ToRgb(const Rgb& hsl) {
    const auto [hue, saturation, lightness] = hsl;
    Rgb rgb;
    for (size_t i = 0; i < rgb.size(); ++i) {
        // fmod keeps the sign of its input, so 6 is added and the remainder taken again to land in
        // [0, 6).
        const double sixths = std::fmod(std::fmod(hue * 6 + std::array{0, 4, 2}[i], 6) + 6, 6);
        // At hue 0 the three channels get 0, 4 and 2 sixths, hence shares of 1, 0 and 0: pure red.
        const double share = std::clamp(std::abs(sixths - 3) - 1, 0.0, 1.0);
        rgb[i] = lightness + saturation * (share - 0.5) * (1 - std::abs(2 * lightness - 1));
    }
    return rgb;
}

/// Of a premultiplied 0xAARRGGBB pixel, as the tint shader computes it.
uint32_t ShiftedColor(uint32_t pixel, double degrees, double saturation, double lightness) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return pixel;
    Rgb rgb;
    // Undoes the premultiplication: red 64 under alpha 128 is 0.5. The limit holds a channel that
    // exceeds its alpha to 1.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::min((pixel >> (16 - 8 * i) & 0xff) / double(alpha), 1.0);
    Rgb hsl = ToHsl(rgb);
    hsl[0] += degrees / 360;
    // Relative to the present saturation: -1 gives grey, and 0.5 raises 0.4 to 0.6.
    hsl[1] = std::clamp(hsl[1] * (1 + saturation), 0.0, 1.0);
    rgb = ToRgb(hsl);
    // Lightness moves each channel part of the way to black or white: 0.25 takes 0.6 to 0.7.
    const double toward = lightness < 0 ? 0 : 1;
    const double share = std::min(std::abs(lightness), 1.0);
    uint32_t shifted = alpha << 24;
    for (size_t i = 0; i < rgb.size(); ++i) {
        const double channel = std::clamp(rgb[i] + (toward - rgb[i]) * share, 0.0, 1.0);
        // Premultiplied again; as the channel is at most 1, the product never exceeds alpha or
        // spills into the next byte.
        shifted |= static_cast<uint32_t>(std::lround(channel * alpha)) << (16 - 8 * i);
    }
    return shifted;
}

}  // namespace

Canvas::Canvas(int width, int height) : m_Context(CreateContext(width, height), cairo_destroy) {}

int Canvas::Width() const {
    return cairo_image_surface_get_width(Surface());
}

int Canvas::Height() const {
    return cairo_image_surface_get_height(Surface());
}

std::span<const uint32_t> Canvas::Row(int y) const {
    // The stride is in bytes and may include padding, so the row is found before the cast to
    // pixels. `y` must be in [0, Height()), and the span is valid only while the surface lives.
    const unsigned char* row = cairo_image_surface_get_data(Surface()) + y * cairo_image_surface_get_stride(Surface());
    return {reinterpret_cast<const uint32_t*>(row), static_cast<size_t>(Width())};
}

Canvas& Canvas::MoveTo(Point point) {
    cairo_move_to(Cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::LineTo(Point point) {
    cairo_line_to(Cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::QuadTo(Point control, Point end) {
    double x = 0, y = 0;
    cairo_get_current_point(Cairo(), &x, &y);
    // The same curve as a cubic, whose controls lie two thirds of the way to the quadratic one:
    // from (0, 0) with control (3, 6), the first is (2, 4).
    return CurveTo((Point{x, y} + control * 2) / 3, (end + control * 2) / 3, end);
}

Canvas& Canvas::CurveTo(Point control1, Point control2, Point end) {
    cairo_curve_to(Cairo(), control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    return *this;
}

Canvas& Canvas::Close() {
    cairo_close_path(Cairo());
    return *this;
}

Canvas& Canvas::Polygon(std::initializer_list<Point> corners) {
    // Drops the current point, so the first LineTo starts the outline instead of joining it to an
    // earlier shape.
    cairo_new_sub_path(Cairo());
    for (Point corner : corners) LineTo(corner);
    return Close();
}

Canvas& Canvas::Rectangle(Rect rect, double cornerRadius) {
    // Limited to half the shorter side, so that corners cannot overlap: a 10 x 4 rectangle gets at
    // most 2.
    const double r = std::min<double>({cornerRadius, rect.size.width / 2, rect.size.height / 2});
    cairo_new_sub_path(Cairo());
    // Cairo joins each arc to the one before with a straight line, which draws the sides.
    cairo_arc(Cairo(), rect.MaxX() - r, rect.MaxY() - r, r, 0, kQuarterTurn);
    cairo_arc(Cairo(), rect.MinX() + r, rect.MaxY() - r, r, kQuarterTurn, 2 * kQuarterTurn);
    cairo_arc(Cairo(), rect.MinX() + r, rect.MinY() + r, r, 2 * kQuarterTurn, 3 * kQuarterTurn);
    cairo_arc(Cairo(), rect.MaxX() - r, rect.MinY() + r, r, 3 * kQuarterTurn, 4 * kQuarterTurn);
    return Close();
}

Canvas& Canvas::Ellipse(Point center, double radiusX, double radiusY) {
    if (radiusX <= 0 || radiusY <= 0) return *this;  // A zero scale would break the context for good.
    // Only the transform is put back; the path keeps its scaled points, so a later stroke has an
    // even width.
    const SavedState saved = Save();
    Translate(center).Scale(radiusX, radiusY);
    cairo_new_sub_path(Cairo());
    cairo_arc(Cairo(), 0, 0, 1, 0, 4 * kQuarterTurn);
    return Close();
}

void Canvas::Fill(const Paint& paint) {
    cairo_set_source(Cairo(), paint.Pattern());
    cairo_fill(Cairo());
}

void Canvas::Stroke(const Paint& paint, double width) {
    cairo_set_source(Cairo(), paint.Pattern());
    cairo_set_line_width(Cairo(), width);
    cairo_stroke(Cairo());
}

void Canvas::FillOutlined(const Paint& fill, const Paint& outline, double width) {
    cairo_set_source(Cairo(), outline.Pattern());
    // A stroke is centred on the path, so half of it falls inside, where an opaque fill covers it:
    // width 3 strokes 6 and leaves 3 showing.
    cairo_set_line_width(Cairo(), 2 * width);
    cairo_stroke_preserve(Cairo());
    Fill(fill);
}

void Canvas::Clip() {
    cairo_clip(Cairo());
}

void Canvas::Draw(const Canvas& picture, Point topLeft, double opacity) {
    // Restoring also brings back the earlier source, so the context does not go on holding the
    // picture's surface.
    const SavedState saved = Save();
    cairo_set_source_surface(Cairo(), picture.Surface(), topLeft.x, topLeft.y);
    cairo_paint_with_alpha(Cairo(), opacity);
}

Canvas& Canvas::Translate(Point offset) {
    cairo_translate(Cairo(), offset.x, offset.y);
    return *this;
}

Canvas& Canvas::Rotate(double radians) {
    cairo_rotate(Cairo(), radians);
    return *this;
}

Canvas& Canvas::Scale(double x, double y) {
    cairo_scale(Cairo(), x, y);
    return *this;
}

Canvas::SavedState Canvas::Save() {
    cairo_save(Cairo());
    // The deleter is cairo_restore, so nested states must end in reverse order, and before the
    // canvas does.
    return {Cairo(), cairo_restore};
}

PixelRect Canvas::DrawnBounds() const {
    // The edges start reversed, so a picture with nothing drawn ends with right <= left and yields
    // an empty rectangle.
    int left = Width(), right = 0, top = Height(), bottom = 0;
    const auto drawn = [](uint32_t pixel) { return pixel != 0; };
    for (int y = 0; y < Height(); ++y) {
        const auto row = Row(y);
        const auto first = std::find_if(row.begin(), row.end(), drawn);
        if (first == row.end()) continue;
        left = std::min<int>(left, first - row.begin());
        // The distance from the reverse end is one past the last drawn pixel: with pixels 2 to 5
        // drawn, it is 6, and the width is 4.
        right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), drawn));
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Canvas Canvas::Cropped(PixelRect area) const {
    Canvas cropped(area.width, area.height);
    // The negative offset brings the area's corner to (0, 0); whatever the area covers outside
    // this picture stays transparent.
    cropped.Draw(*this, {-area.x, -area.y});
    return cropped;
}

void Canvas::ShiftColors(double degrees, double saturation, double lightness) {
    // Cairo must finish pending drawing before its pixels are changed directly, and be told
    // afterwards, so that it does not use stale copies.
    cairo_surface_flush(Surface());
    for (int y = 0; y < Height(); ++y) {
        auto* row = const_cast<uint32_t*>(Row(y).data());
        for (int x = 0; x < Width(); ++x) row[x] = ShiftedColor(row[x], degrees, saturation, lightness);
    }
    cairo_surface_mark_dirty(Surface());
}

}  // namespace Builder
