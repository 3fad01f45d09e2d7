/*
 * Builds vector outlines as lists of segments and replays them onto a canvas. The text parser, the
 * ready-made shapes and the chained calls all end in Add, which appends one segment, and AddTo
 * later walks that list in order. No canvas is touched before then, so one path can be filled,
 * stroked and clipped with in turn.
 */
#include "Content/Builder/Figures/Path.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Builder::Figures {

// White space may part the numbers but a comma may not: in "M1,2" the comma ends the first number,
// is then taken for a command and throws. A repeated command needs its letter again, as "L1 2 3 4"
// throws at the 3.
Path::Path(const char* data) {
    const char* cursor = data;
    const auto read = [&](size_t count) {
        std::array<Point, 3> points;
        for (size_t i = 0; i < count; ++i) {
            char* end = nullptr;
            points[i].x = std::strtof(cursor, &end);
            points[i].y = std::strtof(end, &end);
            cursor = end;
        }
        return points;
    };
    while (*cursor != '\0') {
        switch (*cursor++) {
            case ' ': break;
            case 'M': Add(Verb::Move, read(1)); break;
            case 'L': Add(Verb::Line, read(1)); break;
            case 'Q': Add(Verb::Quad, read(2)); break;
            case 'C': Add(Verb::Cubic, read(3)); break;
            case 'Z': Close(); break;
            default: throw std::invalid_argument(std::string("malformed path data: ") + data);
        }
    }
}

Path Path::Oval(double x, double y, double radiusX, double radiusY) {
    constexpr double kHandle = 0.5523;  // of the Bezier curve nearest to a quarter circle
    const auto at = [&](double u, double v) { return Point{x + u * radiusX, y + v * radiusY}; };
    return Path()
        .Move(at(1, 0))
        .Curve(at(1, kHandle), at(kHandle, 1), at(0, 1))
        .Curve(at(-kHandle, 1), at(-1, kHandle), at(-1, 0))
        .Curve(at(-1, -kHandle), at(-kHandle, -1), at(0, -1))
        .Curve(at(kHandle, -1), at(1, -kHandle), at(1, 0))
        .Close();
}

Path Path::Through(std::initializer_list<Point> points) {
    Path path;
    for (const Point point : points) path.Line(point);
    return path;
}

Path Path::Star(Point center, int points, double outerRadius, double innerRadius) {
    Path path;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners lie on the outer radius and odd ones on the inner. With 4 points the 8
        // corners are 45 degrees apart, starting at -90, which is straight up. The first Line
        // becomes the Move.
        path.Line(center + Polar(180.0 * i / points - 90, i % 2 == 0 ? outerRadius : innerRadius));
    }
    return path.Close();
}

Path& Path::Move(Point to) {
    return Add(Verb::Move, {to});
}

Path& Path::Line(Point to) {
    return Add(m_Segments.empty() ? Verb::Move : Verb::Line, {to});
}

Path& Path::Curve(Point control, Point to) {
    return Add(Verb::Quad, {control, to});
}

Path& Path::Curve(Point control1, Point control2, Point to) {
    return Add(Verb::Cubic, {control1, control2, to});
}

Path& Path::Close() {
    return Add(Verb::Close, {});
}

Path& Path::Add(Verb verb, std::array<Point, 3> points) {
    m_Segments.push_back({verb, points});
    return *this;
}

void Path::AddTo(Canvas& canvas) const {
    for (const auto& [verb, points] : m_Segments) {
        switch (verb) {
            case Verb::Move: canvas.MoveTo(points[0]); break;
            case Verb::Line: canvas.LineTo(points[0]); break;
            case Verb::Quad: canvas.QuadTo(points[0], points[1]); break;
            case Verb::Cubic: canvas.CurveTo(points[0], points[1], points[2]); break;
            case Verb::Close: canvas.Close(); break;
        }
    }
}

}  // namespace Builder::Figures
