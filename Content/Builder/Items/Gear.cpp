/*
 * Draws the icons of weapons, worn gear, hats and wings from layered vector paths. Later shapes
 * cover earlier ones, so the order of the calls is the stacking order, and y grows downwards. Most
 * functions take their colours from a `Material`; `Armament` instead reuses the puppet's own
 * weapon drawing. A placement returned by `At` is kept in a local variable and applies until that
 * variable's scope ends.
 */
#include "Content/Builder/Items/Drawings.h"

namespace Builder::Items {
namespace {

void Jewel(Pen& pen, Point center, double radius, Rgb color) {
    pen.Shape(Path::Circle(center.x, center.y, radius), color);
    // The highlight sits up and to the left and scales with the stone. Its far edge is about 0.76
    // of the radius from the centre, so it stays inside at any size.
    pen.Fill(Path::Circle(center.x - radius * 0.3, center.y - radius * 0.35, radius * 0.3), kWhite, 0.9);
}

}  // namespace

void Glint(Pen& pen, Point center, double radius) {
    pen.Fill(Path::Star(center, 4, radius, radius * 0.22), kWhite, 0.95);
}

void Armament(Pen& pen, const Weapon& weapon) {
    const auto draw = [&](Point grip, double degrees, double width, double length) {
        // `held` must stay alive while the weapon is drawn, as it carries the grip's position,
        // angle and scale.
        const auto held = pen.At(grip, degrees, width, length);
        DrawUpright(pen, weapon, weapon.arm == Arm::Bow || weapon.arm == Arm::WingedBow ? 0.01 : 0);
    };
    // A bow is centred and turned the other way, since its middle is the grip. The others are held
    // towards the lower left and point to the upper right; the lantern staff stands steeper, at 28
    // degrees. Arms not named here share the default.
    switch (weapon.arm) {
        case Arm::Sword: return draw({-12.5, 12.5}, 45, 1.1, 0.95);
        case Arm::Greatsword: return draw({-13.5, 13.5}, 45, 0.95, 0.84);
        case Arm::Bow:
        case Arm::WingedBow: return draw({0, 0}, -45, 0.85, 0.78);
        case Arm::LanternStaff: return draw({-11, 7}, 28, 0.68, 0.55);
        default: return draw({-8, 8}, 45, 0.85, 0.6);
    }
}

void Plate(Pen& pen, const Material& material) {
    // The skirt starts at 9 and the breastplate ends at 11, so the plate hides the skirt's upper
    // edge and the trim covers the seam.
    pen.Shape("M-11 9 L11 9 L14 20 L0 22 L-14 20 Z", material.cloth);
    pen.Shape("M-7 -18 Q0 -11 7 -18 L14 -14 Q16 0 10 11 L-10 11 Q-16 0 -14 -14 Z", material.metal);
    pen.Line("M-10 1 Q0 7 10 1 M0 4 L0 10", 1, Darker(material.metal, 0.45));
    pen.Limb("M-7 -18 Q0 -11 7 -18 M-10 11 L10 11", 2, material.trim);
    pen.Mirrored([&](double) {
        pen.Shape("M9 -17 Q21 -20 22 -5 L13 -4 Q10 -10 9 -17 Z", material.metal);
        pen.Limb("M13 -4 L22 -5", 1.6, material.trim);
    });
    Jewel(pen, {0, -4}, 3.4, material.jewel);
}

void Robe(Pen& pen, const Material& material) {
    // The sleeves come first, so that the body covers their inner edges. Only the right one is
    // described; `Mirrored` supplies the other.
    pen.Mirrored([&](double) {
        pen.Shape("M7 -19 Q16 -15 22 3 L13 8 L7 -5 Z", material.cloth);
        pen.Limb("M21.5 3 L13.5 7.5", 1.8, material.trim);
    });
    pen.Shape("M-8 -19 L8 -19 L8 -2 L15 19 Q0 24 -15 19 L-8 -2 Z", material.cloth);
    pen.Flat("M0 0 L5 21 L-5 21 Z", material.metal);
    pen.Flat("M-6 -19 L6 -19 L0 -8 Z", material.metal);
    pen.Limb("M-6 -19 L0 -8 L6 -19 M-8 -1 L8 -1", 2, material.trim);
    Jewel(pen, {0, -1}, 2.8, material.jewel);
}

void Jerkin(Pen& pen, const Material& material) {
    pen.Mirrored([&](double) { pen.Shape("M9 -18 Q18 -15 21 -4 L13 0 L9 -7 Z", material.metal); });
    pen.Shape("M-11 -18 L-5 -19 L0 -9 L5 -19 L11 -18 L11 6 L15 19 L3 21 L0 13 L-3 21 L-15 19 L-11 6 Z", material.cloth);
    pen.Line("M-3 -7 L3 -3 L-3 1 M3 -7 L-3 -3 L3 1", 1.1, kCream);
    pen.Limb("M-5 -19 L0 -9 L5 -19", 1.8, material.trim);
    // The belt goes over the finished coat, and the jewel over the belt as its buckle.
    pen.Limb("M-11 7 L11 7", 3.4, kLeather);
    Jewel(pen, {0, 7}, 3, material.jewel);
}

void Helm(Pen& pen, const Material& material) {
    pen.Shape("M-2 -11 Q-2 -24 16 -21 Q9 -18 18 -11 Q9 -14 3 -10 Z", material.cloth);
    // This dark patch must lie under the helmet, whose outline leaves gaps beside the nose guard
    // where it shows as the opening for the face.
    pen.Fill("M-12 0 L12 0 L10 16 L-10 16 Z", 0x1c1826);
    pen.Shape(
        "M-16 3 Q-16 -15 0 -15 Q16 -15 16 3 L15 15 L6 21 L6 11 L11 5 L2.5 5 L0 13 L-2.5 5 L-11 5 L-6 11 L-6 21 L-15 15 "
        "Z",
        material.metal);
    pen.Limb("M-15.5 0 Q0 -4 15.5 0 M0 -14 L0 -3", 2.2, material.trim);
    Jewel(pen, {0, -2}, 3, material.jewel);
}

void Cloak(Pen& pen, const Material& material) {
    pen.Shape("M-9 -15 L9 -15 Q16 -2 20 18 Q10 22 0 19 Q-10 22 -20 18 Q-16 -2 -9 -15 Z", material.cloth);
    pen.Fill("M0 -11 L8 19 L-8 19 Z", Darker(material.cloth, 0.55));
    pen.Limb("M-8 19 L0 -11 L8 19", 1.5, material.trim);
    // The collar reaches down to -10 in the middle and so hides the tip of the dark opening at
    // -11; the clasp then sits on its edge.
    pen.Shape("M-11 -14 Q-10 -22 0 -21 Q10 -22 11 -14 Q0 -6 -11 -14 Z", Lighter(material.cloth, 0.2));
    Jewel(pen, {0, -10}, 3.2, material.jewel);
}

void Gloves(Pen& pen, const Material& material) {
    const auto tilted = pen.At({1, 0}, 14);
    pen.Limb("M-8 4 L-16 -4", 5, material.cloth);
    // The fingers start at -5 or lower, inside the palm that is drawn next, so their round ends
    // don't show.
    pen.Limb("M-7 -5 L-8 -16 M-2 -5 L-2 -19 M3 -5 L4 -18 M7.5 -3 L9.5 -13", 4.2, material.cloth);
    pen.Shape("M-9 -7 Q0 -10 10 -6 L8 9 L-8 9 Z", material.cloth);
    pen.Shape("M-8 8 L8 8 L12 19 Q0 22 -12 19 Z", material.metal);
    pen.Limb("M-8 8 L8 8", 2, material.trim);
    Jewel(pen, {0.5, 0}, 3, material.jewel);
}

void Boots(Pen& pen, const Material& material) {
    // The boot further back comes first and the nearer one overlaps it. `placed` ends with each
    // pass, so the offsets don't add up.
    for (const Point at : {Point{5, -3}, Point{-4, 3}}) {
        const auto placed = pen.At(at);
        pen.Shape("M-12 -13 L2 -13 L1 4 Q15 6 15 15 L-12 15 Q-14 5 -11 1 Z", material.cloth);
        pen.Shape("M6 6 Q15 8 15 15 L5 15 Z", material.metal);
        pen.Limb("M-12 16 L15 16", 2, kLeather);
        pen.Shape("M-14 -17 L4 -17 L3 -10 L-13 -10 Z", material.trim);
        Jewel(pen, {-5, 2}, 2.4, material.jewel);
    }
}

void Belt(Pen& pen, const Material& material) {
    // The far side of the belt is darker and drawn first. The loose end follows, so that it seems
    // to hang from behind the front band.
    pen.Limb("M-19 -1 Q-19 -11 0 -11 Q19 -11 19 -1", 5, Darker(material.cloth, 0.4));
    pen.Shape("M7 6 L13 5 L16 18 L12 21 L9 19 Z", material.cloth);
    pen.Shape("M-21 -5 Q0 4 21 -5 L21 5 Q0 15 -21 5 Z", material.cloth);
    for (const double x : {-15, 15}) pen.Flat(Path::Circle(x, 2.4, 1.4), material.metal);
    pen.Shape("M-5 -4 L5 -4 L9 4.5 L5 13 L-5 13 L-9 4.5 Z", material.trim);
    Jewel(pen, {0, 4.5}, 4, material.jewel);
}

void Necklace(Pen& pen, const Material& material) {
    pen.Limb("M0 4 C-24 -6 -16 -20 0 -20 C16 -20 24 -6 0 4", 1.6, material.metal);
    pen.Mirrored([&](double) { Jewel(pen, {11, -2}, 2.6, material.trim); });
    // The pendant covers the point at (0, 4) where the two ends of the chain meet.
    pen.Shape("M0 0 Q13 12 0 22 Q-13 12 0 0 Z", material.trim);
    Jewel(pen, {0, 12}, 4, material.jewel);
}

void Ring(Pen& pen, const Material& material) {
    pen.Limb(Path::Oval(0, 6, 12, 12), 4.4, material.metal);
    pen.Line("M-11 3 Q-13 12 -5 16.5", 1.2, kWhite, 0.7);
    pen.Shape("M-9 -11 L9 -11 L5 -2 L-5 -2 Z", material.trim);
    // `Gem` fills a square of 48, so 0.48 brings it down to about 23 units, centred above the
    // band. It comes last to sit on top of its setting.
    const auto set = pen.At({0, -12}, 0, 0.48);
    Gem(pen, material.jewel, 3);
}

void Bracelet(Pen& pen, const Material& material) {
    const auto tilted = pen.At({}, -20);
    pen.Limb("M-17 0 C-17 -14 17 -14 17 0", 5, Darker(material.metal, 0.35));
    pen.Shape("M-20 -3 C-16 7 16 7 20 -3 L19 6 C14 18 -14 18 -19 6 Z", material.metal);
    pen.Limb("M-19 6 C-14 18 14 18 19 6", 1.5, material.trim);
    pen.Mirrored([&](double) { Jewel(pen, {11, 7.5}, 2.3, material.jewel); });
    Jewel(pen, {0, 9.5}, 4.2, material.jewel);
}

void Charm(Pen& pen, const Material& material) {
    pen.Limb("M0 -12 C-9 -24 9 -24 0 -12", 1.4, material.cloth);
    pen.Shape("M-2 9 L2 9 L6 22 L-6 22 Z", material.cloth);
    pen.Shape(Path::Star({0, -2}, 8, 15, 11.5), material.trim);
    // The disc's radius of 9 is less than the star's inner 11.5, which leaves at least 2.5 units
    // of trim all round.
    pen.Shape(Path::Circle(0, -2, 9), material.metal);
    pen.Flat(Path::Star({0, -2}, 4, 8, 3.4), material.jewel);
}

void StrawHat(Pen& pen, Rgb band) {
    constexpr Rgb kStraw = 0xecc878;
    const auto tilted = pen.At({}, -10);
    pen.Shape(Path::Oval(0, 6, 22, 10), kStraw);
    pen.Line("M-17 6 Q0 19 17 6", 0.8, kWood, 0.6);
    pen.Shape("M-11 4 Q-12 -14 0 -14 Q12 -14 11 4 Q0 9 -11 4 Z", kStraw);
    // The band's lower edge repeats the curve of the hat's crown, so no straw shows between band
    // and brim.
    pen.Shape("M-11 -2 Q0 3 11 -2 L11 4 Q0 9 -11 4 Z", band);
}

void Crown(Pen& pen, Rgb velvet) {
    // The velvet reaches down to 6, below the notches of the gold at 2, so it fills the gaps
    // between the points.
    pen.Shape("M-15 6 Q-16 -12 0 -12 Q16 -12 15 6 Z", velvet);
    pen.Shape("M-15 14 L-20 -10 L-9 2 L0 -16 L9 2 L20 -10 L15 14 Q0 19 -15 14 Z", kGold);
    for (const Point tip : {Point{-19, -11}, Point{0, -17}, Point{19, -11}}) Jewel(pen, tip, 2.5, kCream);
    Jewel(pen, {0, 8}, 4, velvet);
}

void FeatherWings(Pen& pen) {
    pen.Mirrored([&](double) {
        // The white is the same as that of back look 41 in the wardrobe; change both together to
        // keep icon and figure alike.
        pen.Shape("M2 4 Q3 -13 22 -19 Q23 -10 18 -6 L22 -5 Q20 3 15 4 L18 7 Q14 12 10 11 L10 18 Q2 15 2 4 Z", 0xfdfaf4);
        pen.Line("M7 0 L18 -6 M6 5 L15 4 M5 9 L10 11", 0.9, 0x98a4c8);
    });
}

void MothWings(Pen& pen) {
    pen.Mirrored([&](double) {
        // The lower wing goes first, so that the upper one overlaps it at the root.
        pen.Shape("M1 1 Q19 0 16 12 Q13 15 14 21 Q2 17 1 1 Z", 0x62c8a8);
        pen.Shape("M1 0 Q6 -19 22 -17 Q23 3 1 3 Z", 0x8ce8c4);
        pen.Flat(Path::Circle(13, -7, 3.4), 0xffe27a);
    });
}

}  // namespace Builder::Items
