/*
 * Draws whatever is in the weapon hand. Draw moves the pen to the hand, turns and scales it to
 * suit the pose, and cuts out a hole for the fist; DrawUpright then picks the painter. The
 * painters know nothing of pose or facing: they draw with the grip at the origin and up as
 * negative y, which also lets DrawUpright show a weapon by itself. The charge feeds the light of a
 * staff and the pull of a bow, and other weapons ignore it.
 */
#include <algorithm>

#include "Content/Builder/Figures/Puppet.h"

namespace Builder::Figures {
namespace {

void Sword(Pen& pen, const Weapon& weapon) {
    const bool great = weapon.arm == Arm::Greatsword;
    // The glow is a broad, faint stroke that must come before the blade to lie behind it.
    if (weapon.glows) pen.Line("M0 -12 L0 -48", 19, weapon.main, 0.28);
    pen.Limb("M0 7 L0 -6", 3.2, kLeather);
    pen.Shape(Path::Circle(0, 8.5, 2.8), weapon.accent);
    pen.Flat(great ? "M-4.5 -7 L-7 -15 L-5 -19 L-7 -44 L0 -57 L7 -44 L5 -19 L7 -15 L4.5 -7 Z"
                   : "M-4 -7 L-4.6 -39 L0 -48 L4.6 -39 L4 -7 Z",
             weapon.main);
    // Whitens the left half of the blade up to the line x = 0, which gives it a ridge and two
    // faces.
    pen.Fill(great ? "M0 -7 L0 -55 L-6.2 -44 L-4.2 -19 L-6 -15 L-4 -7 Z" : "M0 -7 L0 -46 L-3.9 -39 L-3.3 -7 Z", kWhite,
             0.55);
    pen.Shape(great ? "M0 -3.5 L-8 -4 L-14 -13 L-5 -9 L0 -13 L5 -9 L14 -13 L8 -4 Z"
                    : "M-10 -9 Q0 -7 10 -9 L9 -4.6 Q0 -3 -9 -4.6 Z",
              weapon.accent);
    pen.Fill(Path::Circle(0, -7, 1.8), 0xe8405a);
}

void Staff(Pen& pen, const Weapon& weapon, double charge) {
    pen.Limb("M0 27 L0 -40", 3, weapon.arm == Arm::MoonStaff ? kCream : kWood);
    pen.Line("M0 -30 L0 -34 M0 23 L0 26", 3.6, kGold);
    // The glow, the orb and the star are placed by this point, so each kind of staff sets it to
    // match its own head.
    Point light{0, -49};
    if (weapon.arm == Arm::Staff) {
        pen.Limb("M0 -38 C-13 -42 -10 -60 2 -59 M0 -38 Q9 -41 9 -49", 2.6, kWood);
    } else if (weapon.arm == Arm::MoonStaff) {
        pen.Shape("M-3 -63 C-20 -56 -14 -36 0 -37 C10 -37 15 -46 13 -53 C8 -38 -16 -44 -3 -63 Z", weapon.accent);
        light = {1.5, -52};
    } else {
        pen.Limb("M0 -38 C-3 -62 16 -64 15 -52", 2.8, kWood);
        light = {15, -41};
    }
    // A charge of 0.5 gives radius 19.5 and opacity 0.75, a full charge of 1 gives 26 and 0.95.
    pen.Glow(light, 13 + charge * 13, weapon.main, 0.55 + charge * 0.4);
    if (weapon.arm == Arm::LanternStaff) {
        pen.Shape(Path::Oval(light.x, light.y, 7.5, 8), weapon.main);
        // The lantern's frame has fixed coordinates around x = 15 and does not follow the light if
        // that is moved.
        pen.Limb("M12 -49.5 L18 -49.5 M12 -32.5 L18 -32.5 M15 -32 L15 -27", 1.8, weapon.accent);
        pen.Glow(light, 7, kWhite, 0.9);
    } else {
        pen.Shape(Path::Circle(light.x, light.y, 5.6), weapon.main);
        pen.Fill(Path::Circle(light.x - 1.7, light.y - 1.9, 1.7), kWhite);
    }
    // The star appears past half charge, already about 8.5 in radius, and grows to 17.
    if (charge > 0.5) pen.Fill(Path::Star(light, 4, 17 * charge, 2.2), kWhite, 0.9);
}

/// Shoots towards +x.
void Bow(Pen& pen, const Weapon& weapon, double charge) {
    // At rest the nock is level with the string's ends at -10, so the string is straight; a full
    // charge pulls it back to -23.
    const double nock = -10 - charge * 13;
    if (weapon.glows) pen.Line("M-8 -27 Q9 0 -8 27", 13, weapon.accent, 0.28);
    pen.Line(Path::Through({{-10, -27}, {nock, 0}, {-10, 27}}), 0.9, kCream);
    for (const double flip : {1.0, -1.0}) {
        // One limb is described and flipped in y for the other; the guard ends with each pass, so
        // the flips do not combine.
        const auto limb = pen.At({}, 0, 1, flip);
        if (weapon.arm == Arm::WingedBow)
            pen.Shape("M2 -8 Q13 -14 11 -28 L7 -22 L4 -31 L1 -23 L-4 -22 Z", weapon.accent);
        pen.Shape("M-2 0 C1 -13 -5 -19 -11 -26 Q-12 -31 -7 -33 Q-9 -29 -6 -26 C4 -19 6 -10 2.4 0 Z", weapon.main);
    }
    pen.Limb("M0.4 -6 L0.4 6", 3.6, weapon.accent);
    // An exact zero means no arrow, and Draw passes just that when the pose is not aiming.
    if (charge == 0) return;
    // The arrow starts at the nock and moves back with the string: its tip is at 31 for a slight
    // pull and at 18 for a full one.
    const auto arrow = pen.At({nock, 0});
    pen.Limb("M0 0 L34 0", 1.2, kCream);
    pen.Shape("M33 -3.2 L41 0 L33 3.2 Z", kSteel);
}

/// The tools and wares that townsfolk hold.
void Prop(Pen& pen, const Weapon& weapon) {
    switch (weapon.arm) {
        case Arm::Hammer:
            pen.Limb("M0 9 L0 -26", 3.6, kWood);
            pen.Shape("M-11 -36 L13 -36 L15 -33 L15 -23 L13 -20 L-11 -20 L-13 -28 Z", weapon.main);
            break;
        case Arm::Key:
            pen.Limb(Path::Circle(0, 9, 5.5), 2.6, weapon.main);
            pen.Limb("M0 3 L0 -32 M0 -30 L9 -30 M0 -22 L7 -22", 3.4, weapon.main);
            break;
        case Arm::Banner:
            pen.Limb("M0 29 L0 -72", 2.8, kWood);
            pen.Shape("M1 -70 L28 -70 L28 -32 L14.5 -40 L1 -32 Z", weapon.main);
            pen.Fill(Path::Star({14.5, -55}, 4, 10, 3.6), weapon.accent);
            pen.Shape("M0 -82 L4 -73 L0 -69 L-4 -73 Z", weapon.accent);
            break;
        case Arm::Bell:
            pen.Limb("M0 5 L0 -9", 3, kWood);
            pen.Shape(Path::Circle(0, -27, 2.8), kLeather);
            pen.Shape("M-11 -26 Q-6 -21 -6 -14 Q0 -5 6 -14 Q6 -21 11 -26 Z", weapon.main);
            break;
        case Arm::Fan:
            pen.Limb("M0 6 L0 -12", 2, kWood);
            pen.Shape("M0 -9 C-26 -24 -10 -42 0 -30 C10 -42 26 -24 0 -9 Z", weapon.main);
            break;
        case Arm::Halberd:
            pen.Limb("M0 29 L0 -62", 3, kLeather);
            pen.Shape(
                "M0 -80 L4 -66 L2 -58 Q10 -58 14 -67 Q24 -52 14 -38 Q10 -48 2 -48 L-2 -48 L-10 -53 L-2 -58 L-4 -66 Z",
                weapon.main);
            break;
        case Arm::Gem:
            pen.Glow({2, -14}, 19, weapon.main, 0.7);
            pen.Flat("M-4 -22 L8 -22 L13 -16 L2 -4 L-9 -16 Z", weapon.main);
            pen.Line("M-8 -16 L12 -16 M-2 -16 L2 -6 L6 -16 L2 -21 Z", 0.9, kWhite);
            break;
        case Arm::Spyglass:
            pen.Shape("M-2.5 8 L-3.5 -12 L3.5 -12 L2.5 8 Z", kLeather);
            pen.Shape("M-4.2 -12 L-5.6 -28 L5.6 -28 L4.2 -12 Z", weapon.main);
            break;
        case Arm::Book:
            // The pages come first, set off to the right and down, so that the cover leaves their
            // edge showing.
            pen.Shape("M-6 -22 L15 -22 L15 3 L-6 3 Z", kCream);
            pen.Shape("M-8 -24 L12 -24 L12 1 L-8 1 Z", weapon.main);
            pen.Fill(Path::Star({2, -12}, 4, 7, 2.4), weapon.accent);
            break;
        case Arm::Scroll:
            pen.Shape("M-4 -22 L17 -22 L17 8 L-4 8 Z", kCream);
            pen.Line("M1 -15 L13 -15 M1 -10 L13 -10 M6 -5 L13 -5", 1.2, kLeather);
            pen.Limb("M-5 -22 L18 -22 M-5 8 L18 8", 3, weapon.main);
            break;
        // Meant for Purse, which hangs below the hand, but a new kind of Arm without a case would
        // also end up here.
        default:
            pen.Shape("M-3 2 L3 2 C18 14 10 23 0 23 C-10 23 -18 14 -3 2 Z", weapon.main);
            pen.Shape(Path::Circle(0, 14, 4), weapon.accent);
            break;
    }
}

bool IsBow(Arm arm) {
    return arm == Arm::Bow || arm == Arm::WingedBow;
}

bool IsSword(Arm arm) {
    return arm == Arm::Sword || arm == Arm::Greatsword;
}

}  // namespace

void DrawUpright(Pen& pen, const Weapon& weapon, double charge) {
    if (IsSword(weapon.arm)) return Sword(pen, weapon);
    if (IsBow(weapon.arm)) return Bow(pen, weapon, charge);
    // These three share a painter; any kind not tested here or above goes to Prop.
    if (weapon.arm == Arm::Staff || weapon.arm == Arm::MoonStaff || weapon.arm == Arm::LanternStaff)
        return Staff(pen, weapon, charge);
    Prop(pen, weapon);
}

void Draw(Pen& pen, const Weapon& weapon, const Pose& pose, Facing facing) {
    const Point hand = Project(pose.weaponHand, facing);
    // The fist belongs to the body's sheet, and shows through a hole in this one.
    const auto aroundFist = pen.Outside(Path::Circle(hand.x, hand.y, kFistRadius));
    // Used as the x scale, it mirrors the weapon when seen from behind.
    const double outwards = facing == Facing::Up ? -1 : 1;
    if (IsBow(weapon.arm)) {
        const double aim = facing == Facing::Right ? 0 : facing == Facing::Down ? 72 : 62;
        // While aiming, the angle depends on the facing alone. Otherwise the bow tilts by 14 plus
        // the lean, so a lean of 5 gives 19, or -19 from behind.
        const auto grip = pen.At(hand, pose.aiming ? aim : outwards * (14 + pose.lean), outwards, 1);
        return DrawUpright(pen, weapon, pose.aiming ? pose.charge : 0);
    }
    const Point direction = Project(IsSword(weapon.arm) ? pose.blade : pose.shaft, facing);
    // A weapon pointing towards or away from the viewer is shortened, but to no less than 0.85: a
    // length of 0.4 becomes 0.85 and 0.92 stays. The bounds are float because std::clamp needs all
    // three arguments to be of one type.
    const double foreshortening = std::clamp(direction.Length(), 0.85f, 1.0f);
    // The painters point up, which is -90 degrees with y growing downwards, so 90 is added: a
    // direction straight up gives no turn. The shortening applies to y, along the weapon, and
    // leaves its width alone.
    const auto grip = pen.At(hand, DegreesOf(direction) + 90, outwards, foreshortening);
    DrawUpright(pen, weapon, pose.charge);
}

}  // namespace Builder::Figures
