#pragma once

#include "Content/Builder/Figures/Pen.h"

// The pieces that effects and their icons are made of. `time` runs from 0 to 1 over an effect.
namespace Builder::Effects {

using namespace Figures;

inline constexpr Rgb kFire = 0xff7a24;
inline constexpr Rgb kAmber = 0xffc83c;
inline constexpr Rgb kFrost = 0x62c8ff;
inline constexpr Rgb kLeaf = 0x62f0a0;
inline constexpr Rgb kViolet = 0xb478ff;
inline constexpr Rgb kBlood = 0xff4a4a;

inline constexpr const char* kFlameOutline =
    "M0 17 C-21 14 -15 -4 -9 -10 Q-8 -2 -4 -2 Q-6 -14 3 -22 C3 -10 15 -7 15 5 Q13 16 0 17 Z";

/// A circle on the ground is drawn this much flatter.
inline constexpr double kGroundSquash = 0.42;

/// Looks random, in [0, 1), but is the same on every machine.
double Scatter(int index, int salt = 0);
/// Fast at first, then settling.
double EaseOut(double time);
/// An opacity that rises quickly, holds, and fades towards the end.
double Envelope(double time);

/// A stroke with a white-hot core and a halo.
void Beam(Pen& pen, const Path& path, double width, Rgb color, double alpha = 1);
void Twinkle(Pen& pen, Point center, double radius, Rgb color, double alpha = 1);
void GroundRing(Pen& pen, double radius, double width, Rgb color, double alpha);
/// A circle of runes on the ground, turned by `degrees`. It repeats every 60.
void Sigil(Pen& pen, double radius, double degrees, Rgb color, double alpha);
/// The same round a figure: effects are drawn over it, so the part behind its legs is left out.
void SigilUnderfoot(Pen& pen, double radius, double degrees, Rgb color, double alpha);
/// A shaft of light that stands on the origin and fades upwards.
void Column(Pen& pen, double radius, double height, Rgb color, double alpha);
/// Specks that rise from a circle on the ground; seamless when looped.
void Motes(Pen& pen, double time, double radius, double height, Rgb color, double alpha);
/// Streaks that fly out from the origin.
void Sparks(Pen& pen, double time, double radius, Rgb color);
/// The trail of a blade round the origin, thickest near `toDegrees`.
void Crescent(Pen& pen, double radius, double fromDegrees, double toDegrees, double width, Rgb color, double alpha);
/// A ball of flame at the origin whose tail points to -x; seamless when looped.
void Comet(Pen& pen, double time, double radius, Rgb color);
/// Its point is at the origin and it flies towards +x.
void Arrow(Pen& pen, Rgb trail);
/// A shard of ice or rock that stands on the origin.
void Shard(Pen& pen, double height, Rgb color);

}  // namespace Builder::Effects
