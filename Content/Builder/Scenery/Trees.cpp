/*
 * Draws the trees and the great lantern, and lists them as the tileset "trees". Each is built up
 * from back to front: shadow and trunk, then dark masses of leaves, then lighter ones that overlap
 * them. `Broadleaf` and `Conifer` take colours and so serve several pictures, while the others
 * have a fixed look. Tiles are 256 high with a footing of 28, so a crown has 228 pixels above the
 * origin, and the tallest come within a few pixels of that.
 */
#include "Content/Builder/Scenery/Scenery.h"

namespace Builder::Scenery {
namespace {

constexpr Rgb kBark = 0x7a5236;

// Includes the shadow, so trees that use it draw none themselves. The fork ends between y = -80
// and -110, where the crown or the boughs have to cover it.
void Trunk(Pen& pen, Rgb color) {
    GroundShadow(pen, 78, 27);
    pen.Shape(
        "M-25 5 Q-12 -6 -13 -40 Q-14 -70 -34 -100 L-20 -106 L-2 -80 L16 -110 L30 -102 Q12 -70 13 -40 Q12 -6 26 5 "
        "Q14 8 8 4 Q0 12 -8 5 Q-16 9 -25 5 Z",
        color);
    pen.Line("M-4 -6 Q-6 -26 -3 -44 M5 -22 Q4 -40 6 -58", 1.4, Darker(color, 0.45));
}

void Broadleaf(Pen& pen, Rgb leaves, unsigned seed, Rgb flowers = 0) {
    // The seven masses share these numbers in turn; a mass added in between changes the leaves of
    // those after it.
    Dice dice(seed);
    Trunk(pen, kBark);
    Foliage(pen, {0, -112}, 52, Darker(leaves, 0.32), dice);
    Foliage(pen, {-49, -108}, 41, Darker(leaves, 0.14), dice);
    Foliage(pen, {49, -110}, 41, Darker(leaves, 0.2), dice);
    Foliage(pen, {37, -157}, 45, Darker(leaves, 0.07), dice);
    Foliage(pen, {-37, -156}, 45, leaves, dice);
    Foliage(pen, {-3, -184}, 41, Lighter(leaves, 0.12), dice);
    Foliage(pen, {2, -131}, 40, Lighter(leaves, 0.03), dice);
    // A colour of 0 skips the loop. The blossoms wind outwards by the golden angle, from a radius
    // of 15 to about 70 for the last, which spreads them evenly over the crown.
    for (int flower = 0; flowers && flower < 22; ++flower) {
        Blossom(pen, Point{0, -146} + Polar(flower * 137.5, 15 * std::sqrt(flower + 1)), 4.5, flowers);
    }
}

void Conifer(Pen& pen, Rgb needles, Rgb tips) {
    GroundShadow(pen, 68, 25);
    pen.Shape("M-15 5 Q-8 -10 -9 -50 L9 -50 Q8 -10 15 5 Q0 11 -15 5 Z", kBark);
    // From the bottom up, so that each tier overlaps the one below. The tiers shrink faster in
    // width than in height: the top one has 0.43 of the width and 0.61 of the height, and it ends
    // about 225 above the ground.
    for (int tier = 0; tier < 4; ++tier) {
        const auto placed = pen.At({0, -42 - tier * 43}, 0, 1 - tier * 0.19, 1 - tier * 0.13);
        const Path boughs =
            "M0 -88 Q-28 -34 -78 -4 Q-62 4 -48 -2 Q-40 12 -20 5 Q0 20 20 5 Q40 12 48 -2 Q62 4 78 -4 Q28 -34 0 -88 Z";
        // The shade fades from 0.18 at the lowest tier to none at the top.
        pen.Shape(boughs, Darker(needles, 0.18 - tier * 0.06));
        pen.Fill(
            "M0 -86 Q-24 -39 -62 -15 Q-46 -10 -36 -19 Q-26 -5 -12 -17 Q2 -3 14 -19 Q30 -10 34 -24 Q42 -18 50 -23 Q22 "
            "-46 0 -86 Z",
            tips, 0.9);
    }
}

void Willow(Pen& pen) {
    constexpr Rgb kLeaves = 0x4a8478;
    Dice dice(9);
    Trunk(pen, 0x54463f);
    Foliage(pen, {0, -142}, 72, Darker(kLeaves, 0.3), dice);
    // Fourteen strands, from -78 to 78.
    for (double x = -78; x <= 78; x += 12) {
        // The four strands nearest the middle end 26 higher, between -70 and -100, which keeps the
        // trunk in view.
        const double end = -dice.Between(44, 74) - (std::abs(x) < 24 ? 26 : 0);
        pen.Limb(Path::Through({{x * 0.6, -172}}).Curve({x * 1.1, -150}, {x * 1.06, end}), 8,
                 Darker(kLeaves, dice.Between(0, 0.25)));
    }
    // These come after the strands to hide where they begin, at y = -172.
    Foliage(pen, {-38, -166}, 36, kLeaves, dice);
    Foliage(pen, {38, -166}, 36, Darker(kLeaves, 0.08), dice);
    Foliage(pen, {0, -184}, 40, Lighter(kLeaves, 0.1), dice);
    for (const Point firefly : {Point{-58, -96}, {44, -70}, {66, -128}}) pen.Glow(firefly, 8, 0xe4ffa0);
}

void DeadTree(Pen& pen) {
    constexpr Rgb kGrey = 0x655a60;
    // Twigs first, then the boughs, then the trunk: each hides the blunt ends of the thinner wood
    // that grows from it.
    for (const char* twig : {"M-44 -128 Q-66 -128 -76 -150", "M-40 -124 Q-30 -160 -42 -186",
                             "M30 -140 Q56 -146 66 -174", "M28 -150 Q10 -172 14 -204", "M14 -70 Q46 -74 64 -102"}) {
        pen.Limb(twig, 5, kGrey);
    }
    pen.Limb("M-24 -96 Q-40 -112 -46 -134", 12, kGrey);
    pen.Limb("M20 -98 Q32 -124 28 -152", 12, kGrey);
    Trunk(pen, kGrey);
    pen.Fill(Path::Oval(0, -52, 5, 9), 0x201826);
}

/// The landmark that the town is named for.
void GreatLantern(Pen& pen) {
    GroundShadow(pen, 92, 27);
    pen.Shape("M-80 -14 L-80 -2 C-70 28 70 28 80 -2 L80 -14 Z", Darker(kStone, 0.15));
    pen.Flat(Path::Oval(0, -14, 80, 24), Lighter(kStone, 0.3));
    pen.Shape("M-52 -32 L-52 -18 C-44 2 44 2 52 -18 L52 -32 Z", kStone);
    pen.Flat(Path::Oval(0, -32, 52, 15), Lighter(kStone, 0.42));
    pen.Shape("M-26 -32 Q-12 -50 -15 -84 L-34 -100 L34 -100 L15 -84 Q12 -50 26 -32 Q0 -22 -26 -32 Z",
              Lighter(kStone, 0.2));
    // Behind the glass, so that the halo shows only around it.
    pen.Glow({0, -134}, 92, kFlame, 0.7);
    pen.Flat("M-28 -104 L-36 -166 L36 -166 L28 -104 Z", 0xffdf8a);
    // The flames stand at -110, and the brass floor that follows hides their foot.
    Flames(pen, {0, -110}, 1.05);
    for (const char* bar : {"M-28 -104 L-36 -166", "M28 -104 L36 -166"}) pen.Limb(bar, 4, kBrass);
    pen.Shape(Box(-38, -108, 76, 9), kBrass);
    // Reaches down to -161, over the upper edge of the glass at -166.
    pen.Shape("M-62 -174 Q-26 -176 0 -208 Q26 -176 62 -174 Q56 -160 38 -161 L-38 -161 Q-56 -160 -62 -174 Z", 0x3f8a86);
    pen.Shape(Path::Circle(0, -212, 7), kBrass);
}

}  // namespace

// Conifers with nearly white tips pass for snowy ones, so they need no drawing of their own.
Sheet Trees() {
    return {"trees",
            192,
            256,
            28,
            {
                {[](Pen& pen) { Broadleaf(pen, kLeaf, 1); }},
                {[](Pen& pen) { Broadleaf(pen, 0x7db547, 2); }},
                {[](Pen& pen) { Broadleaf(pen, 0xf0a0b8, 3, 0xfff0f2); }},
                {[](Pen& pen) { Conifer(pen, 0x2f7753, 0x4f9c62); }},
                {[](Pen& pen) { Broadleaf(pen, 0xd9612f, 4); }},
                {[](Pen& pen) { Broadleaf(pen, 0xe8ac38, 5); }},
                {Willow},
                {DeadTree},
                {[](Pen& pen) { Conifer(pen, 0x35706c, 0xf1f6ff); }},
                {GreatLantern, kFlame},
            }};
}

}  // namespace Builder::Scenery
