/*
 * Draws houses, market fixtures and ground pieces for the maps and groups them into three sheets.
 * Small parts such as walls, doors, roofs and gables share one set of coordinates, with x = 0 in
 * the middle of the front and y = 0 at its foot, and negative y pointing up. The larger drawings
 * call these parts from back to front, so the order of calls decides what covers what. Random
 * variation comes from dice with fixed seeds or seeds taken from a colour.
 */
#include "Content/Builder/Scenery/Scenery.h"

namespace Builder::Scenery {
namespace {

constexpr Rgb kPlaster = 0xefdfbd;
// Measured from the middle, so a wall runs from x = -136 to 136.
constexpr double kHalfWall = 136;
// The top of the wall; its height is therefore -kEaves, 138. The roof's lower edge is at -124 and
// hangs 14 units over it.
constexpr double kEaves = -138;

void Window(Pen& pen, Point center, Rgb shutters) {
    const auto placed = pen.At(center);
    pen.Mirrored([&](double) { pen.Flat(Box(18, -20, 11, 40), shutters); });
    pen.Flat(Box(-17, -20, 34, 40), 0xf7bb55);
    pen.Glow({0, 4}, 24, 0xfff6cf);
    // Frame and glazing bars are one path: the box is extended by an upright and a crossbar, then
    // stroked once.
    pen.Line(Box(-17, -20, 34, 40).Move({0, -20}).Line({0, 20}).Move({-17, -2}).Line({17, -2}), 3, kDarkWood);
    for (int x = -18; x <= 18; x += 9) {
        pen.Flat(Path::Circle(x, 20, 6), kLeaf);
        // x runs -18, -9, 0, 9, 18, and the remainder keeps its sign: -9 gives -1 and height 15, 9
        // gives 1 and height 19, even values give 17. That staggers the flowers, while the colour
        // depends just on odd or even.
        Blossom(pen, {x, 17 + x % 2 * 2}, 4, x % 2 ? 0xfff0f2 : 0xf0647a);
    }
    // Comes last so that the box hides the lower part of the leaves.
    pen.Flat(Box(-24, 23, 48, 9), kWood);
}

void Door(Pen& pen, Rgb color) {
    pen.Flat("M-35 0 L-35 -74 C-35 -116 35 -116 35 -74 L35 0 Z", kStone);
    pen.Shape("M-27 0 L-27 -72 C-27 -105 27 -105 27 -72 L27 0 Z", color);
    pen.Line("M-13 0 L-13 -92 M0 0 L0 -96 M13 0 L13 -92", 1.2, Darker(color, 0.5));
    pen.Line("M-26 -22 L-8 -22 M-26 -68 L-8 -68", 3.5, kIron);
    pen.Flat(Path::Circle(18, -44, 3.5), kBrass);
    pen.Shape(Box(-42, -3, 84, 12), Lighter(kStone, 0.2));
}

void Walls(Pen& pen, bool stone) {
    // The shadow has to lie under the wall. It reaches 15 units below the foot and further out on
    // the right than on the left.
    pen.Fill("M-142 -60 L152 -60 L158 6 Q156 15 146 15 L-134 15 Q-144 12 -142 -60 Z", 0x14122a, 0.26);
    if (stone) {
        Masonry(pen, {{-kHalfWall, kEaves}, Engine::Size{2 * kHalfWall, -kEaves}}, 0xb5aea8);
    } else {
        pen.Flat(Box(-kHalfWall, kEaves, 2 * kHalfWall, -kEaves), kPlaster);
        // The outer posts end flush with the wall, the last one at 127 + 9 = 136. The inner two
        // leave x = -41 to 41 free, enough for the door frame of 70.
        for (const double x : {-kHalfWall, -50.0, 41.0, kHalfWall - 9}) pen.Flat(Box(x, kEaves, 9, -kEaves), kDarkWood);
        // Covers the feet of the posts and juts out 2 units on both sides.
        Masonry(pen, {{-kHalfWall - 2, -28}, Engine::Size{2 * kHalfWall + 4, 28}}, kStone);
    }
    // Shade beneath the eaves, fading to nothing over 44 units; the roof later covers the first
    // 14.
    pen.Fill(Box(-kHalfWall, kEaves, 2 * kHalfWall, 44),
             Paint::Linear({0, kEaves}, {0, kEaves + 44}, {{0, Hex(0x2a1630, 0.6)}, {1, Hex(0x2a1630, 0)}}));
}

void Roof(Pen& pen, Rgb color) {
    const Path slope =
        "M-157 -134 Q-132 -190 -118 -284 L118 -284 Q132 -190 157 -134 Q150 -124 140 -124 L-140 -124 Q-150 -124 -157 "
        "-134 Z";
    {
        // The rows of shingles run past both sides of the slope, and this clip trims them to its
        // shape.
        const auto inside = pen.Within(slope);
        pen.Fill(slope, Darker(color, 0.5));
        // Seeded with the colour, so the same roof colour gives the same pattern again.
        Dice dice(color);
        for (int course = 0; course < 10; ++course) {
            // Odd courses are shifted by 11, half a shingle, so the joints do not line up.
            for (int x = -170 + course % 2 * 11; x < 180; x += 22) {
                // Works upwards from y = -140 to -284, the ridge, so the round ends of a course
                // lie over the one below.
                const auto placed = pen.At({x, -140 - course * 16});
                const Path shingle = "M-11 -8 L-11 7 C-11 18 11 18 11 7 L11 -8 Z";
                // The roof darkens from left to right and lightens towards the ridge. The 0.08
                // keeps the darkening above zero: at x = -170 the slant takes off about 0.071.
                const Rgb shade = Lighter(Darker(color, dice.Between(0, 0.14) + x / 2400.0 + 0.08), course * 0.02);
                pen.Fill(shingle, shade);
                pen.Line(shingle, 1.2, Darker(color, 0.5), 0.8);
            }
        }
    }
    // Drawn after the clip has ended, which would otherwise cut off the outer half of the stroke.
    pen.Line(slope, 1.6, Darker(color, 0.76));
    pen.Limb("M-128 -293 Q-122 -283 -108 -283 L108 -283 Q122 -283 128 -293", 10, Darker(color, 0.25));
}

void Chimney(Pen& pen, double x) {
    // Reaches down to y = -250, below the ridge at -284, so it must be drawn after the roof to
    // stand on it.
    Masonry(pen, {{x - 17, -312}, Engine::Size{34, 62}}, 0xb08a78);
    pen.Shape(Box(x - 21, -319, 42, 10), kStone);
    for (int puff = 0; puff < 3; ++puff) pen.Glow({x + puff * 8, -327 - puff * 10}, 12 + puff, Figures::kWhite, 0.6);
}

// The foot is the middle of the base, and the scale grows the gable from there: at 1.7, as on the
// hall, the wall peak of 64 rises about 109 units.
void Gable(Pen& pen, Point foot, double scale, Rgb roof) {
    const auto placed = pen.At(foot, 0, scale);
    pen.Flat("M-36 0 L-36 -30 L0 -64 L36 -30 L36 0 Z", kPlaster);
    pen.Flat(Path::Circle(0, -24, 14), 0xf7bb55);
    pen.Glow({0, -24}, 15, 0xfff6cf);
    pen.Line(Path::Circle(0, -24, 14).Move({-14, -24}).Line({14, -24}).Move({0, -38}).Line({0, -10}), 2.5, kDarkWood);
    pen.Flat(Box(-38, -3, 76, 6), kDarkWood);
    pen.Limb("M-47 -24 Q-20 -42 0 -68 Q20 -42 47 -24", 9, Darker(roof, 0.18));
}

// The roof comes after walls, door and windows because it overlaps the wall; chimney and gable
// then go on top of the roof.
void Cottage(Pen& pen, Rgb roof, Rgb trim) {
    Walls(pen, false);
    Door(pen, trim);
    for (const double x : {-88, 88}) Window(pen, {x, -76}, trim);
    Roof(pen, roof);
    Chimney(pen, 76);
    Gable(pen, {-42, -168}, 1, roof);
    Lantern(pen, {46, -104}, 0.7, 0xf2933a);
}

void Smithy(Pen& pen) {
    Walls(pen, true);
    pen.Flat("M-112 0 L-112 -62 C-112 -122 4 -122 4 -62 L4 0 Z", 0x756a6c);
    pen.Flat("M-100 0 L-100 -60 C-100 -106 -8 -106 -8 -60 L-8 0 Z", 0x2c1a20);
    Flames(pen, {-54, -24}, 1.35);
    // The front of the hearth follows the flames so that it covers what reaches below y = -26.
    Masonry(pen, {{-100, -26}, Engine::Size{92, 28}}, 0x8c6f66);
    {
        // The braces confine the shift to the door; without them the roof and chimney would move
        // 72 units as well.
        const auto aside = pen.At({72, 0});
        Door(pen, kDarkWood);
    }
    Roof(pen, 0x66687c);
    Chimney(pen, -56);
}

void Hall(Pen& pen) {
    constexpr Rgb kCopper = 0x3f8a86, kCrimson = 0xb23a3a;
    Walls(pen, true);
    Door(pen, kCrimson);
    pen.Mirrored([&](double) {
        pen.Shape("M76 -126 L116 -126 L116 -42 L96 -26 L76 -42 Z", kCrimson);
        pen.Flat(Path::Star({96, -78}, 4, 15, 6), kBrass);
        pen.Shape(Box(43, -130, 15, 134), 0xc7503c);
    });
    Roof(pen, kCopper);
    Gable(pen, {0, -126}, 1.7, kCopper);
    pen.Shape("M-9 -286 Q0 -300 0 -330 Q0 -300 9 -286 Z", kBrass);
    pen.Shape(Path::Circle(0, -304, 9), kBrass);
    for (const double x : {-140, 140}) Lantern(pen, {x, -108}, 0.66, 0xe8553a);
}

void Stall(Pen& pen, Rgb awning, Rgb firstWare, Rgb secondWare) {
    GroundShadow(pen, 94, 22);
    pen.Mirrored([&](double) { pen.Shape(Box(68, -120, 8, 124), kDarkWood); });
    pen.Flat("M-72 -58 L72 -58 L80 -36 L-80 -36 Z", Lighter(kWood, 0.25));
    pen.Shape(Box(-78, -36, 156, 42), kWood);
    pen.Line("M-78 -22 L78 -22 M-78 -8 L78 -8", 1, kDarkWood);
    pen.Flat("M-26 -36 L26 -36 L26 -12 L0 -2 L-26 -12 Z", awning);
    for (const int tray : {-1, 0, 1}) {
        // The back row at y = -60 comes before the front row at -52, and the tray edge drawn
        // afterwards hides the bottom of the front row.
        for (const Point ware : {Point{-6, -60}, {6, -60}, {-12, -52}, {0, -52}, {12, -52}}) {
            pen.Shape(Path::Circle(tray * 46 + ware.x, ware.y, 6.5), tray ? firstWare : secondWare);
        }
        pen.Flat(Box(tray * 46 - 20, -49, 40, 9), 0xc79a58);
    }
    // Eight stripes fan out from 18 units wide at the top to 22.5 at the hem, so the awning grows
    // from 144 to 180 across. Stripe -4 goes from x = -72 down to -90.
    for (int stripe = -4; stripe < 4; ++stripe) {
        const double top = stripe * 18, hem = stripe * 22.5;
        const Rgb color = stripe % 2 ? kCanvas : awning;
        pen.Flat(Path::Polygon({{top, -160}, {top + 18, -160}, {hem + 22.5, -112}, {hem, -112}}), color);
        pen.Flat(Path::Through({{hem, -112}}).Curve({hem, -92}, {hem + 22.5, -92}, {hem + 22.5, -112}).Close(),
                 Darker(color, 0.14));
    }
}

void Well(Pen& pen) {
    GroundShadow(pen, 66, 24);
    {
        // Cuts the square block of masonry to the rounded foot of the well.
        const auto inside = pen.Within("M-48 -40 L-48 0 C-44 22 44 22 48 0 L48 -40 Z");
        Masonry(pen, {{-48, -40}, Engine::Size{96, 60}}, kStone);
    }
    pen.Outline("M-48 -40 L-48 0 C-44 22 44 22 48 0 L48 -40", kStone);
    pen.Flat(Path::Oval(0, -40, 50, 19), Lighter(kStone, 0.3));
    pen.Flat(Path::Oval(0, -40, 37, 12), 0x24506e);
    pen.Mirrored([&](double) { pen.Shape(Box(39, -122, 9, 84), kDarkWood); });
    pen.Limb("M-42 -94 L56 -94 L56 -80", 5, kWood);
    pen.Line("M0 -94 L0 -72", 2, kCanvas);
    pen.Shape("M-10 -72 L10 -72 L8 -54 L-8 -54 Z", kWood);
    pen.Shape("M-68 -110 Q-52 -128 -46 -154 L46 -154 Q52 -128 68 -110 Z", 0xc0563e);
    pen.Line("M-50 -139 L50 -139 M-57 -124 L57 -124", 1.2, 0x6e2c28);
}

void Tent(Pen& pen) {
    GroundShadow(pen, 94, 24);
    pen.Limb("M0 -120 L0 -156", 3, kDarkWood);
    pen.Flat("M2 -156 L32 -148 L2 -138 Z", 0xc7503c);
    pen.Shape("M0 -132 Q-34 -60 -86 0 Q0 20 86 0 Q34 -60 0 -132 Z", 0xe4d0a0);
    pen.Flat("M0 -92 Q-8 -34 -32 9 L32 9 Q8 -34 0 -92 Z", 0x3a2830);
    pen.Mirrored([&](double) { pen.Flat("M0 -92 Q8 -34 32 9 L46 -14 Q18 -44 0 -92 Z", 0x5f8f5a); });
}

// Ordered from back to front by the y of the rocks: -6, 6, 10.
void Boulders(Pen& pen, Rgb color) {
    GroundShadow(pen, 92, 26);
    Rock(pen, {-8, -6}, 2.5, color);
    Rock(pen, {54, 6}, 1.2, Darker(color, 0.08));
    Rock(pen, {-62, 10}, 0.8, Lighter(color, 0.08));
}

void Bridge(Pen& pen) {
    pen.Fill(Box(-112, 50, 224, 44), 0x10203a, 0.32);
    Dice dice(3);
    // Height of the arch: -16 in the middle and about 1.3 at x = 150. Planks and posts both use
    // it, so they bend together; the rails are curved separately.
    const auto rise = [](double x) { return x * x / 1300 - 16; };
    for (double x = -150; x < 150; x += 20) {
        // Takes the height at the plank's middle, 10 units in, so that both halves of the bridge
        // match.
        const auto plank = pen.At({x, rise(x + 10)});
        pen.Flat(Box(0, 62, 20, 15), kDarkWood);
        pen.Flat(Box(0, -66, 20, 132), Darker(0xc09258, dice.Between(0, 0.16)));
        // Values in braces are evaluated from left to right, which keeps the order of the dice
        // rolls fixed. As plain function arguments their order would be open.
        pen.Line(Path::Through({{dice.Between(5, 15), dice.Between(-50, 0)}, {10, dice.Between(10, 50)}}), 1, kDarkWood,
                 0.3);
    }
    // The far rail comes first and the near one last, both over the planks.
    for (const double side : {-62, 70}) {
        const auto rail = pen.At({0, side});
        pen.Limb("M-144 -26 Q0 -58 144 -26", 6, 0xc7503c);
        for (double x = -144; x <= 144; x += 72) {
            pen.Shape(Box(x - 5, rise(x) - 34, 10, 36), 0xb04434);
            pen.Shape(Path::Circle(x, rise(x) - 37, 6), kBrass);
        }
    }
}

void Mosaic(Pen& pen, Rgb stone, Rgb inlay, Rgb star) {
    // Squashes the height to 0.76 so that the round pattern looks as if it lies on the ground; the
    // code below can then use plain circles and angles.
    const auto flattened = pen.At({}, 0, 1, 0.76);
    const auto disc = [&](double radius, Rgb color) {
        pen.Fill(Path::Circle(0, 0, radius), color);
        pen.Line(Path::Circle(0, 0, radius), 2, Darker(stone, 0.4));
    };
    disc(156, stone);
    // 30 joints run out from the centre, but the smaller discs drawn next cover them up to radius
    // 132 and leave them showing in the outer ring.
    for (int joint = 0; joint < 360; joint += 12)
        pen.Line(Path::Through({{}, Polar(joint, 156)}), 2, Darker(stone, 0.3));
    disc(132, inlay);
    disc(118, Lighter(stone, 0.15));
    for (int ray = 0; ray < 8; ++ray) {
        // Odd rays are shrunk to 0.74 and take the inlay colour, which gives four long and four
        // short points.
        const auto turned = pen.At({}, ray * 45, ray % 2 ? 0.74 : 1);
        pen.Fill("M0 -114 L17 -40 L0 0 L-17 -40 Z", ray % 2 ? inlay : star);
        // Darkens one half of the ray, which makes it look folded along its middle.
        pen.Fill("M0 -114 L17 -40 L0 0 Z", 0x1f0f2a, 0.14);
    }
    // Hides the point where the rays meet.
    disc(30, stone);
}

}  // namespace

// The three cottages share one drawing. Their roof colour also seeds the dice, so the shingles
// vary with it.
Sheet Buildings() {
    return {"buildings",
            320,
            384,
            18,
            {
                {[](Pen& pen) { Cottage(pen, 0xc85a40, 0x4f8a72); }},
                {[](Pen& pen) { Cottage(pen, 0x5578ac, 0xa8503c); }},
                {[](Pen& pen) { Cottage(pen, 0xc99a48, 0x5878a8); }},
                {Smithy},
                {Hall},
            }};
}

// Stalls and boulders are wrapped in lambdas to fix their colours, while Well and Tent take just a
// pen and are listed directly.
Sheet Fixtures() {
    return {"fixtures",
            192,
            192,
            28,
            {
                {[](Pen& pen) { Stall(pen, 0xcf4a40, 0xe8553a, 0x9cc84a); }},
                {[](Pen& pen) { Stall(pen, 0x4a7cbc, 0x66c8e8, 0xc078e0); }},
                {[](Pen& pen) { Stall(pen, 0x58a058, 0xf0b040, 0xf3e6c8); }},
                {Well},
                {Tent},
                {[](Pen& pen) { Boulders(pen, kStone); }},
                {[](Pen& pen) { Boulders(pen, 0x6a5866); }},
            }};
}

Sheet Floors() {
    return {"floors",
            320,
            256,
            128,
            {
                {Bridge},
                {[](Pen& pen) { Mosaic(pen, 0xd2c3a8, 0x6a9c98, 0xdcae58); }},
                {[](Pen& pen) { Mosaic(pen, 0x665864, 0x8c3c38, 0xd87838); }},
            }};
}

}  // namespace Builder::Scenery
