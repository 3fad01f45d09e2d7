/*
 * Draws the small things that stand or lie on a map and lists them as three tilesets. The drawing
 * functions paint from back to front around an origin at the thing's foot, where negative y is up,
 * so a shadow comes first and later shapes hide the ends of earlier ones. The sheets at the end
 * wrap these functions in pictures, with a lambda where one takes parameters, and nothing is
 * painted until a picture's `draw` is called. Scatter and foliage take their numbers from dice
 * with fixed seeds, so they repeat from run to run.
 */
#include "Content/Builder/Scenery/Scenery.h"

namespace Builder::Scenery {
namespace {

constexpr Rgb kGhostLight = 0x6fe8d0;
constexpr Rgb kCrystal = 0x9c8cff;
constexpr Rgb kEmber = 0xff9040;

// Flowers of 0 mean a bush without blossom, so black cannot be a flower colour. The seed is the
// sum of both colours, and the three masses share one sequence of numbers: reordering them changes
// their leaves.
void Bush(Pen& pen, Rgb leaves, Rgb flowers = 0) {
    Dice dice(leaves + flowers);
    GroundShadow(pen, 31, 13);
    Foliage(pen, {0, -25}, 20, Lighter(leaves, 0.08), dice);
    Foliage(pen, {12, -10}, 17, Darker(leaves, 0.1), dice);
    Foliage(pen, {-11, -9}, 18, leaves, dice);
    if (!flowers) return;
    for (const Point at : {Point{-17, -12}, {-6, -31}, {9, -26}, {17, -9}, {-2, -8}}) Blossom(pen, at, 5, flowers);
}

void Stone(Pen& pen) {
    GroundShadow(pen, 31, 14);
    Rock(pen, {}, 1, kStone);
}

void Barrel(Pen& pen) {
    GroundShadow(pen, 29, 13);
    pen.Shape("M-18 -44 Q-27 -20 -18 2 Q0 11 18 2 Q27 -20 18 -44 Z", kWood);
    pen.Line("M-21 -32 Q0 -23 21 -32 M-21 -9 Q0 0 21 -9", 3, kIron);
    pen.Flat(Path::Oval(0, -44, 18, 7), Lighter(kWood, 0.25));
}

void Crate(Pen& pen) {
    GroundShadow(pen, 32, 14);
    pen.Flat("M-23 -34 L-19 -50 L19 -50 L23 -34 Z", 0xd4a868);
    pen.Shape(Box(-23, -34, 46, 40), 0xb98a50);
    pen.Line("M-20 -31 L20 -31 L20 3 L-20 3 Z M-20 3 L20 -31", 4, 0x8a5e36);
}

void Fence(Pen& pen) {
    // The rails are 68 wide and so pass both edges of the 64 pixel cell, which leaves no gap
    // between fences side by side. Posts at -16 and 16 also keep their distance of 32 from one
    // tile to the next.
    for (const double y : {-32, -15}) pen.Flat(Box(-34, y, 68, 7), kWood);
    for (const double x : {-16, 16}) {
        // Held in a variable so that the shift lasts to the end of the loop's body; the post is
        // drawn around x = 0.
        const auto placed = pen.At({x, 0});
        GroundShadow(pen, 13, 6);
        pen.Shape("M-5 2 L-5 -40 L0 -47 L5 -40 L5 2 Z", Lighter(kWood, 0.2));
    }
}

void Stump(Pen& pen) {
    GroundShadow(pen, 30, 13);
    pen.Shape("M-17 -22 Q-17 -4 -26 4 Q0 13 26 4 Q17 -4 17 -22 Z", 0x7a5236);
    pen.Flat(Path::Oval(0, -22, 17, 8), 0xdcb880);
    pen.Line(Path::Oval(0, -22, 9, 4), 1, kWood);
}

void Reeds(Pen& pen) {
    for (int stem = -3; stem <= 3; ++stem) {
        // The middle stem is the tallest, with its tip at -58; the outermost, 3 steps away, end at
        // x = 24 or -24 and y = -37.
        const Point tip{stem * 8, -58 + std::abs(stem) * 7};
        pen.Limb(Path::Through({{stem * 3, 4}}).Curve({stem * 3, -26}, tip), 2, 0x6f9a50);
        // Only the even stems, -2, 0 and 2, bear a head.
        if (stem % 2 == 0) pen.Shape(Path::Oval(tip.x, tip.y, 3.5, 9), 0x80502e);
    }
}

void Toadstools(Pen& pen, Rgb cap) {
    GroundShadow(pen, 28, 11);
    for (const auto& [x, scale] : {std::pair{-7, 1.0}, {16, 0.6}}) {
        // `x` is an int, so the divisions drop fractions: -7 gives a full-sized one at (-7, -1)
        // turned by -3 degrees, and 16 gives one of 0.6 at (16, 4) turned by 8.
        const auto placed = pen.At({x, x / 4}, x / 2, scale);
        pen.Shape("M-6 2 L-4 -22 L4 -22 L6 2 Q0 6 -6 2 Z", kCanvas);
        pen.Shape("M-20 -20 C-18 -46 18 -46 20 -20 Q0 -13 -20 -20 Z", cap);
        for (const Point spot : {Point{-9, -26}, {2, -33}, {10, -24}})
            pen.Fill(Path::Circle(spot.x, spot.y, 3), kCanvas);
    }
}

void Signpost(Pen& pen) {
    GroundShadow(pen, 18, 8);
    pen.Shape(Box(-4, -72, 8, 75), kDarkWood);
    pen.Shape("M-22 -67 L18 -67 L29 -57 L18 -47 L-22 -47 Z", 0xd4a868);
    pen.Shape("M20 -42 L-18 -42 L-28 -33 L-18 -24 L20 -24 Z", 0xb98a50);
    pen.Line("M-15 -57 L14 -57 M-14 -33 L12 -33", 2, kDarkWood);
}

void Haystack(Pen& pen) {
    GroundShadow(pen, 32, 13);
    pen.Shape("M-28 2 C-30 -70 30 -70 28 2 Q0 12 -28 2 Z", 0xe4be58);
    pen.Line("M-16 -8 L-14 -22 M-2 -2 L-2 -16 M14 -10 L12 -24 M-6 -30 L-4 -42 M7 -30 L5 -40", 1.4, 0xa87c30);
}

void Crystals(Pen& pen) {
    pen.Glow({0, -16}, 32, kCrystal, 0.6);
    for (const auto& [lean, scale] : {std::pair{0, 1.0}, {-28, 0.68}, {30, 0.58}}) {
        // The lean also moves the foot outwards, in whole numbers: -28 stands at x = -7 and 30 at
        // x = 7.
        const auto placed = pen.At({lean / 4, 4}, lean, scale);
        pen.Flat("M-7 0 L-11 -46 L0 -64 L11 -46 L7 0 Z", kCrystal);
        pen.Fill("M-6 -1 L-10 -46 L0 -62 L-1 -1 Z", 0xe4e0ff, 0.6);
    }
}

void Stalagmites(Pen& pen) {
    GroundShadow(pen, 31, 13);
    pen.Shape("M-20 2 Q-10 -26 -4 -70 Q2 -68 4 -40 Q8 -16 16 2 Q0 9 -20 2 Z", 0x7c6874);
    pen.Shape("M6 6 Q14 -10 17 -32 Q22 -12 28 4 Q18 10 6 6 Z", 0x6a5866);
}

void Anvil(Pen& pen) {
    // Brings its own shadow, and its top lies at y = -22, where the anvil's foot begins.
    Stump(pen);
    pen.Shape("M-12 -22 L-6 -33 Q-22 -35 -29 -46 L22 -46 L22 -38 L8 -33 L13 -22 Z", 0x6a6e80);
}

void Campfire(Pen& pen) {
    // Eight stones, since 550 would repeat the bearing 190. A radius of 23 across but 10 in depth
    // flattens the ring.
    for (int bearing = 190; bearing < 550; bearing += 45)
        Rock(pen, {Polar(bearing, 23).x, Polar(bearing, 10).y + 2}, 0.28, kStone);
    pen.Limb("M-14 3 L12 -5 M14 3 L-12 -5", 5, kDarkWood);
    Flames(pen, {0, -2}, 0.95);
}

void LampPost(Pen& pen, Rgb paper) {
    GroundShadow(pen, 22, 10);
    // The post ends at y = -8, inside the base that is drawn over it next.
    pen.Shape(Box(-4, -112, 8, 104), kDarkWood);
    pen.Shape("M-13 3 L-9 -18 L9 -18 L13 3 Q0 9 -13 3 Z", kStone);
    pen.Limb("M-11 -104 L11 -104", 4, kBrass);
    Lantern(pen, {0, -126}, 1.05, paper);
    pen.Shape("M-22 -141 Q-8 -145 0 -158 Q8 -145 22 -141 Q0 -135 -22 -141 Z", 0x3f6a70);
}

void Banner(Pen& pen) {
    GroundShadow(pen, 18, 8);
    pen.Shape(Box(-3, -156, 6, 159), kDarkWood);
    pen.Shape("M-20 -146 L20 -146 L20 -62 L0 -76 L-20 -62 Z", 0xb23a3a);
    pen.Limb("M-24 -147 L24 -147", 3, kBrass);
    pen.Flat(Path::Star({0, -112}, 4, 15, 6), kBrass);
    pen.Shape(Path::Circle(0, -159, 5), kBrass);
}

// The broken top reaches up to 9 above `height`, so the pillar of 140 needs 149 of the 168 pixels
// above the footing of its tile.
void Pillar(Pen& pen, double height) {
    GroundShadow(pen, 32, 14);
    pen.Shape(Box(-25, -12, 50, 19), Darker(kStone, 0.15));
    pen.Shape(
        Path::Polygon({{-18, -10}, {-17, -height}, {-6, -height - 9}, {4, -height + 2}, {17, -height - 4}, {18, -10}}),
        kStone);
    // The grooves stop 6 below the lowest corner of the top, which is at 2 - height. They need a
    // height above 22 to run upwards.
    for (const double x : {-9, 0, 9}) pen.Line(Path::Through({{x, -14}, {x, 8 - height}}), 1.4, Darker(kStone, 0.4));
}

void Brazier(Pen& pen) {
    Pillar(pen, 54);
    // The flames start below the rim at -76, so the bowl has to follow them to hide their foot.
    Flames(pen, {0, -72}, 1);
    pen.Shape("M-26 -76 L26 -76 Q22 -50 0 -50 Q-22 -50 -26 -76 Z", kIron);
    pen.Limb("M-26 -76 L26 -76", 3, kBrass);
}

/// Calls `draw` at a few places within a cell.
void Strew(Pen& pen, unsigned seed, int count, const std::function<void(Dice&)>& draw) {
    // Serves `draw` alone; the places depend only on `seed` and `count`.
    Dice dice(seed);
    for (int index = 0; index < count; ++index) {
        // Turning by the golden angle while the radius grows with the square root spreads the
        // marks evenly. For a count of 3 the radii are about 9.8, 16.1 and 20.5; they stay below
        // 22, which leaves a mark 10 pixels to the edge of the cell.
        const auto placed = pen.At(Polar(seed * 50 + index * 137.5, 22 * std::sqrt((index + 0.6) / count)));
        draw(dice);
    }
}

Picture Flowers(Rgb color, int count) {
    // Copies the colour and count, because the picture is drawn after this function has returned.
    // The inner lambda may use references, as `Strew` calls it before it ends.
    return {[=](Pen& pen) {
        Strew(pen, color % 97, count, [&](Dice& dice) {
            pen.Line("M0 0 L0 8 M-4 4 L0 8 L4 4", 1.5, 0x356f38);
            Blossom(pen, {}, dice.Between(3.8, 5.4), color);
        });
    }};
}

void Tufts(Pen& pen) {
    Strew(pen, 2, 3, [&](Dice&) {
        // Faint dark and light strokes let the ground's own colour show through.
        pen.Fill("M-6 6 L-9 -5 L-3 2 L0 -10 L3 2 L9 -6 L6 6 Z", 0x14301e, 0.3);
        pen.Line("M0 4 L0 -7", 1.2, 0xf0ffc0, 0.3);
    });
}

void Pebbles(Pen& pen) {
    Strew(pen, 3, 3, [&](Dice& dice) { Rock(pen, {0, 3}, dice.Between(0.14, 0.26), 0xa09894); });
}

void LilyPads(Pen& pen) {
    Strew(pen, 4, 3, [&](Dice&) { pen.Flat("M0 0 L10 -3 C6 -10 -11 -9 -11 0 C-11 9 8 9 11 2 Z", 0x62a858); });
    Blossom(pen, {-8, -6}, 6, 0xffc4d8);
}

void FallenLeaves(Pen& pen) {
    Strew(pen, 5, 7, [&](Dice& dice) {
        // Each leaf takes its angle first and its colour second; another draw in between would
        // change all that follow.
        const auto turned = pen.At({}, dice.Between(0, 360));
        pen.Fill("M-6 0 Q0 -6 6 0 Q0 6 -6 0 Z", dice.Between(0, 1) < 0.5 ? 0xcf582c : 0xf0b840);
    });
}

void Cabbages(Pen& pen) {
    Dice dice(6);
    // Places 32 apart, 16 from the cell's edges, so that rows run on evenly across neighbouring
    // tiles.
    for (const Point at : {Point{-16, -15}, {16, -15}, {-16, 15}, {16, 15}}) {
        pen.Fill(Path::Oval(at.x, at.y + 6, 16, 8), 0x4a2c1c, 0.4);
        Foliage(pen, at, 11, 0x7cbc58, dice);
    }
}

void Bones(Pen& pen) {
    pen.Limb("M-20 12 L2 18 M-14 22 L-4 6", 2.5, 0xd8ccb8);
    pen.Shape("M4 0 C-4 -20 28 -20 20 0 L17 5 L7 5 Z", 0xd8ccb8);
    for (const double x : {8, 16}) pen.Fill(Path::Circle(x, -5, 2.6), 0x2c1a20);
}

}  // namespace

// Tiles are 96 high with a footing of 20, which leaves 76 pixels above the origin; the signpost
// uses 72 of them. A picture's second value is its light, left out where it throws none.
Sheet Props() {
    return {"props",
            kCell,
            96,
            20,
            {
                {[](Pen& pen) { Bush(pen, kLeaf); }},
                {[](Pen& pen) { Bush(pen, kLeaf, 0xffc4d8); }},
                {[](Pen& pen) { Bush(pen, 0xc8782f); }},
                {Stone},
                {Barrel},
                {Crate},
                {Fence},
                {Stump},
                {Reeds},
                {[](Pen& pen) { Toadstools(pen, 0xd8483a); }},
                {[](Pen& pen) { Toadstools(pen, kGhostLight); }, kGhostLight},
                {Signpost},
                {Haystack},
                {Crystals, kCrystal},
                {Stalagmites},
                {Anvil},
                {Campfire, kEmber},
            }};
}

// The tallest here is the banner, whose ball ends 164 above the origin, within the 168 that the
// tile offers.
Sheet Posts() {
    return {"posts",
            kCell,
            192,
            24,
            {
                {[](Pen& pen) { LampPost(pen, 0xf2933a); }, kFlame},
                {[](Pen& pen) { LampPost(pen, kGhostLight); }, kGhostLight},
                {Banner},
                {[](Pen& pen) { Pillar(pen, 140); }},
                {[](Pen& pen) { Pillar(pen, 62); }},
                {Brazier, kEmber},
            }};
}

// A footing of half a cell puts the origin in the middle of the tile, around which `Strew` spreads
// its marks.
Sheet Details() {
    return {"details",
            kCell,
            kCell,
            kCell / 2,
            {
                Flowers(0xfffaf0, 4),
                Flowers(0xffdc58, 3),
                Flowers(0xf888a8, 5),
                Flowers(0xa8b4ff, 4),
                {Tufts},
                {Pebbles},
                {LilyPads},
                {FallenLeaves},
                {Cabbages},
                {Bones},
            }};
}

}  // namespace Builder::Scenery
