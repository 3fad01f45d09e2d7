#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "Content/Builder/Figures/Pen.h"

namespace Builder::Scenery {

using Figures::Darker;
using Figures::Lighter;
using Figures::Path;
using Figures::Pen;
using Figures::Polar;
using Figures::Rgb;

/// The side of a map's cell, in pixels.
inline constexpr int kCell = 64;
/// Of the picture of a map that the mini map shows.
inline constexpr int kOverviewWidth = 864;

inline constexpr Rgb kWood = 0x9a6a3e;
inline constexpr Rgb kDarkWood = 0x5e3d28;
inline constexpr Rgb kStone = 0x9b9aa3;
inline constexpr Rgb kIron = 0x474552;
inline constexpr Rgb kBrass = 0xd9a441;
inline constexpr Rgb kFlame = 0xffc85a;
inline constexpr Rgb kCanvas = 0xf3e6c8;
inline constexpr Rgb kLeaf = 0x4f9a45;

/// One tile of a tileset.
struct Picture {
    /// The origin is where the thing stands: centred, and `Sheet::footing` above the tile's lower edge.
    std::function<void(Pen&)> draw;
    /// The colour of the pool of light that it throws on the ground; 0 for none.
    Rgb light = 0;
};

/// The picture of the tileset `Maps/<name>.tsx`. Maps refer to tiles by their place, so new ones go at the end.
struct Sheet {
    static constexpr int kColumns = 4;

    std::string_view name;
    int tileWidth;
    int tileHeight;
    int footing;
    std::vector<Picture> pictures;
};

Sheet Details();
Sheet Floors();
Sheet Props();
Sheet Posts();
Sheet Fixtures();
Sheet Trees();
Sheet Buildings();

/// Gives the same numbers on every machine, which the standard distributions do not.
class Dice {
public:
    explicit Dice(unsigned seed) : m_Engine(seed) {}

    double Between(double low, double high) { return low + (high - low) * m_Engine() / std::mt19937::max(); }

private:
    std::mt19937 m_Engine;
};

// Parts that many pictures share.
Path Box(double left, double top, double width, double height);
void GroundShadow(Pen& pen, double radiusX, double radiusY);
/// A round paper lantern.
void Lantern(Pen& pen, Point center, double scale, Rgb color);
void Flames(Pen& pen, Point base, double scale);
void Blossom(Pen& pen, Point center, double radius, Rgb color);
/// A rounded mass of leaves.
void Foliage(Pen& pen, Point center, double radius, Rgb color, Dice& dice);
void Rock(Pen& pen, Point base, double scale, Rgb color);
/// Courses of dressed stone that fill `area`.
void Masonry(Pen& pen, Rect area, Rgb color);

}  // namespace Builder::Scenery
