/*
 * Supplies the building blocks of light from which effects and icons are put together, and the
 * timing curves that animate them. Each piece is a pure function of its arguments: it draws at the
 * pen's current origin and keeps nothing between calls, so a frame can be drawn on its own and in
 * any order. Most soft edges come from stacking wide faint shapes under narrow bright ones, which
 * makes the order of the strokes part of the look.
 */
#include "Content/Builder/Effects/Light.h"

#include <algorithm>
#include <cmath>

#include "Content/Builder/Figures/Puppet.h"

namespace Builder::Effects {

double Scatter(int index, int salt) {
    // Unsigned arithmetic wraps, which the mixing relies on. Adding 1 to the index keeps index 0
    // with salt 0 from hashing to plain 0. Calls with the same index and different salts give one
    // item several unrelated traits.
    uint32_t bits = static_cast<uint32_t>(index + 1) * 0x9e3779b1u + static_cast<uint32_t>(salt) * 0x85ebca6bu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    return (bits ^ bits >> 13) % 1024 / 1024.0;
}

double EaseOut(double time) {
    // The clamp lets callers pass a sped-up time such as time * 3, which then stays at 1. Halfway
    // through, the result is already 0.875.
    return 1 - std::pow(1 - std::clamp(time, 0.0, 1.0), 3);
}

double Envelope(double time) {
    // Full from 0.125 (time * 8 reaches 1) to about 0.58 (where the second term drops below 1),
    // and 0 at both ends.
    return std::clamp(std::min(time * 8, (1 - time) * 2.4), 0.0, 1.0);
}

void Beam(Pen& pen, const Path& path, double width, Rgb color, double alpha) {
    // Widest and faintest first, so the core ends on top. A width of 3 gives strokes of 10.8, 6.6,
    // 3.6 and 1.5.
    pen.Line(path, width * 3.6, color, alpha * 0.14);
    pen.Line(path, width * 2.2, color, alpha * 0.3);
    pen.Line(path, width * 1.2, color, alpha);
    pen.Line(path, width * 0.5, Lighter(color, 0.85), alpha);
}

void Twinkle(Pen& pen, Point center, double radius, Rgb color, double alpha) {
    pen.Glow(center, radius * 1.4, color, alpha * 0.85);
    pen.Fill(Path::Star(center, 4, radius, radius * 0.24), Lighter(color, 0.85), alpha);
}

void GroundRing(Pen& pen, double radius, double width, Rgb color, double alpha) {
    Beam(pen, Path::Oval(0, 0, radius, radius * kGroundSquash), width, color, alpha);
}

void Sigil(Pen& pen, double radius, double degrees, Rgb color, double alpha) {
    // The squash is set before the turn, so the pattern spins within a flat ellipse. The other way
    // round, the ellipse itself would tumble.
    const auto flat = pen.At({}, 0, 1, kGroundSquash);
    const auto turned = pen.At({}, degrees);
    pen.Glow({}, radius * 1.25, color, alpha * 0.7);
    Beam(pen, Path::Circle(0, 0, radius), 3, color, alpha);
    Beam(pen, Path::Circle(0, 0, radius * 0.76), 1.6, color, alpha);
    for (int petal = 0; petal < 6; ++petal) {
        const auto spoke = pen.At({}, petal * 60);
        Beam(pen,
             Path().Move({}).Curve(Polar(-34, radius * 0.55), {radius * 0.74, 0}).Curve(Polar(34, radius * 0.55), {}),
             1.4, color, alpha);
        pen.Fill(Path::Star(Polar(30, radius * 0.88), 4, radius * 0.1, radius * 0.04), kWhite, alpha);
    }
}

void SigilUnderfoot(Pen& pen, double radius, double degrees, Rgb color, double alpha) {
    // The clip lasts as long as this guard, so it must outlive the call to Sigil.
    const auto roundLegs = pen.Outside(Path::Oval(0, -20, 17, 24));
    Sigil(pen, radius, degrees, color, alpha);
}

void Column(Pen& pen, double radius, double height, Rgb color, double alpha) {
    for (const double share : {1.0, 0.8, 0.55, 0.25}) {
        // A cubic curve reaches three quarters of the way to its control points, hence 4 / 3: for
        // r = 50 the sag is 28 and the foot dips 21, which is 50 * kGroundSquash.
        const double r = radius * share, sag = r * kGroundSquash * 4 / 3;
        const Rgb tint = Lighter(color, 1 - share);
        pen.Fill(Path::Through({{r, 0}, {r, -height}, {-r, -height}, {-r, 0}}).Curve({-r, sag}, {r, sag}, {r, 0}),
                 Paint::Linear({}, {0, -height},
                               {{0, Hex(tint, alpha * 0.26)}, {0.5, Hex(tint, alpha * 0.15)}, {1, Hex(tint, 0)}}));
    }
}

void Motes(Pen& pen, double time, double radius, double height, Rgb color, double alpha) {
    constexpr int kCount = 12;
    for (int i = 0; i < kCount; ++i) {
        // Each mote has its own phase. Its age wraps from 1 to 0, but Envelope is 0 at both, so
        // the jump back to the ground is not seen.
        const double age = std::fmod(time + Scatter(i), 1);
        const Point foot = Polar(i * 360.0 / kCount, radius * (0.5 + 0.5 * Scatter(i, 1)));
        Twinkle(pen, {foot.x, foot.y * kGroundSquash - age * height}, 3.5 + 4 * Scatter(i, 2), color,
                alpha * Envelope(age));
    }
}

void Sparks(Pen& pen, double time, double radius, Rgb color) {
    constexpr int kCount = 9;
    for (int i = 0; i < kCount; ++i) {
        const double degrees = (i + Scatter(i, 3)) * 360 / kCount, reach = radius * (0.65 + 0.35 * Scatter(i, 4));
        // The tail moves evenly while the head eases out: at time 0.5 they are at 0.5 and 0.875 of
        // the reach. They meet at time 1, so the streak shrinks to nothing.
        Beam(pen, Path::Through({Polar(degrees, reach * time), Polar(degrees, reach * EaseOut(time))}),
             2.8 - 1.6 * time, color, Envelope(time));
    }
}

void Crescent(Pen& pen, double radius, double fromDegrees, double toDegrees, double width, Rgb color, double alpha) {
    constexpr int kSteps = 28;
    const auto band = [&](double outside, double inside) {
        Path path;
        // The outline runs out along the outer edge for negative i and back along the inner edge,
        // with `along` going from 0 to 1 and back to 0. Squaring it moves the thickest point to
        // about 0.71 of the sweep, and the sine closes both tips.
        for (int i = -kSteps; i <= kSteps; ++i) {
            const double along = 1 - std::abs(i) / static_cast<double>(kSteps);
            const double thickness = width * std::sin(along * along * kTurn / 2);
            path.Line(
                Polar(std::lerp(fromDegrees, toDegrees, along), radius + thickness * (i < 0 ? outside : -inside)));
        }
        return path;
    };
    pen.Fill(band(0.3, 1.6), color, alpha * 0.25);
    pen.Fill(band(0.1, 1), color, alpha * 0.75);
    pen.Fill(band(0, 0.42), Lighter(color, 0.9), alpha);
}

void Comet(Pen& pen, double time, double radius, Rgb color) {
    pen.Glow({-radius * 0.4, 0}, radius * 2.4, color, 0.7);
    for (const double share : {1.0, 0.72, 0.42}) {
        // The sine completes one period as time goes from 0 to 1, which makes the tail loop. The
        // share shifts the phase so that the three layers do not sway together.
        const double r = radius * share, flicker = std::sin(kTurn * time + share * 5) * r * 0.3;
        pen.Fill(Path()
                     .Move({0, -r})
                     .Curve({r * 1.35, -r}, {r * 1.35, r}, {0, r})
                     .Curve({-r, r}, {-r * 2.4 - flicker, r * 0.75})
                     .Line({-r * 1.7, r * 0.35})
                     .Line({-r * 3.7, flicker})
                     .Line({-r * 1.7, -r * 0.35})
                     .Line({-r * 2.4 + flicker, -r * 0.75})
                     .Curve({-r, -r}, {0, -r}),
                 share == 1 ? color : Lighter(color == kFire ? kAmber : color, 1.25 - share * 1.2), 0.92);
    }
}

void Arrow(Pen& pen, Rgb trail) {
    pen.Fill("M-12 -3 L-70 0 L-12 3 Z", Paint::Linear({}, {-70, 0}, {{0, Hex(trail, 0.9)}, {1, Hex(trail, 0)}}));
    pen.Flat("M-27 0 L-32 -4.5 L-40 -4.5 L-37 0 L-40 4.5 L-32 4.5 Z", 0xe8553f);
    pen.Limb("M-36 0 L-7 0", 1.5, kCream);
    pen.Flat("M-10 -4 L0 0 L-10 4 L-8 0 Z", kWhite);
}

void Shard(Pen& pen, double height, Rgb color) {
    const double half = 3 + height * 0.15;
    pen.Flat(
        Path::Polygon(
            {{-half * 0.7, 0}, {-half, -height * 0.55}, {0, -height}, {half, -height * 0.5}, {half * 0.7, 0}, {0, 3}}),
        color);
    pen.Fill(Path::Polygon({{-half * 0.6, 0}, {-half * 0.88, -height * 0.55}, {0, -height * 0.96}, {0, 2}}),
             Lighter(color, 0.55));
}

}  // namespace Builder::Effects
