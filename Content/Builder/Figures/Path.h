#pragma once

#include <array>
#include <numbers>
#include <vector>

#include "Content/Builder/Tools/Canvas.h"

namespace Builder::Figures {

inline constexpr double kTurn = 2 * std::numbers::pi;

inline Point Lerp(Point from, Point to, double share) {
    return from + (to - from) * static_cast<float>(share);
}

/// Clockwise from the x axis, as y counts down.
inline double DegreesOf(Point direction) {
    return direction.Angle() * 360 / kTurn;
}

inline Point Polar(double degrees, double radius) {
    return {radius * std::cos(degrees * kTurn / 360), radius * std::sin(degrees * kTurn / 360)};
}

/// An outline that can be drawn any number of times.
class Path {
public:
    Path() = default;
    /// From SVG path data, of which only the absolute commands M, L, Q, C and Z are known. Implicit, so that a drawing
    /// can give its shapes as literals.
    Path(const char* data);

    static Path Oval(double x, double y, double radiusX, double radiusY);
    static Path Circle(double x, double y, double radius) { return Oval(x, y, radius, radius); }
    static Path Through(std::initializer_list<Point> points);
    static Path Polygon(std::initializer_list<Point> corners) { return Through(corners).Close(); }
    /// One of its points is straight up.
    static Path Star(Point center, int points, double outerRadius, double innerRadius);

    Path& Move(Point to);
    /// Starts the path when it is empty.
    Path& Line(Point to);
    Path& Curve(Point control, Point to);
    Path& Curve(Point control1, Point control2, Point to);
    Path& Close();

    void AddTo(Canvas& canvas) const;

private:
    enum class Verb { Move, Line, Quad, Cubic, Close };
    struct Segment {
        Verb verb;
        std::array<Point, 3> points;
    };

    Path& Add(Verb verb, std::array<Point, 3> points);

    std::vector<Segment> m_Segments;
};

}  // namespace Builder::Figures
