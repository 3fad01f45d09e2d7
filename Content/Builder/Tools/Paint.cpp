/*
 * Wraps Cairo patterns as paints, with solid colours and gradients sharing one private
 * constructor. It takes over the new pattern, which is freed with the last Paint that shares it.
 */
#include "Content/Builder/Tools/Paint.h"

namespace Builder {

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

Paint::Paint(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) : m_Pattern(pattern, cairo_pattern_destroy) {
    // Offsets run from 0 to 1 along the gradient; a solid colour passes no stops.
    for (const auto& [offset, color] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
    }
}

Paint Paint::Linear(Point from, Point to, std::initializer_list<Stop> stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::Radial(Point center, double radius, std::initializer_list<Stop> stops) {
    // The inner circle has radius 0, so offset 0 is the centre and offset 1 the rim.
    return {cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius), stops};
}

}  // namespace Builder
