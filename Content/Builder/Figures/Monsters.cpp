/*
 * Draws the monsters of the game as vector figures, one frame at a time. DrawMonster turns an
 * animation, a facing and a frame number into a Motion, shifts the pen for a lunge and calls the
 * chosen monster's function. Those functions share that signature and paint from back to front, so
 * the order of their parts depends on the facing. Eyes, Mouth and Feet are shared, and body parts
 * stay attached because they are drawn while the body's pen frame is still in force.
 */
#include "Content/Builder/Figures/Monsters.h"

#include <cmath>

namespace Builder::Figures {
namespace {

constexpr Rgb kPupil = 0x2a1a2c;
constexpr Rgb kBone = 0xfbf0d8;
// How far an attack has gone in each frame: negative values draw back, 1 is the blow and the rest
// is recovery. The length also sets the number of Maul frames. No entry is 0, because Eyes takes 0
// to mean that there is no attack.
constexpr double kStrikes[] = {-0.5, -1, 1, 0.8, 0.25};

/// A pair of eyes about the origin; they frown during an attack, and always when `mean`.
void Eyes(Pen& pen, const Motion& motion, double gap, double size, bool mean, Rgb color = kPupil) {
    // Any strike other than 0 counts, so the frown covers the wind-up as well as the blow.
    const bool frown = mean || motion.strike != 0;
    pen.Mirrored([&](double side) {
        // The shapes below are drawn for a size of 4. In a turned view the eyes move closer
        // together.
        const auto eye = pen.At({motion.Turned() ? gap * 0.8 : gap, 0}, 0, size / 4);
        if (color != kPupil) pen.Glow({}, 9, color, 0.6);
        pen.Fill(frown ? Path("M-3.8 0 L4 -4.4 Q5 4.6 0 4.6 Q-3.8 4.4 -3.8 0 Z") : Path::Oval(0, 0, 3.6, 4.8), color);
        // The highlight's offset is -side, which the mirroring cancels, so both round eyes catch
        // the light from the same side.
        pen.Fill(Path::Circle(frown ? 1.4 : -side, frown ? 0 : -1.8, 1.35), kWhite);
    });
}

void Mouth(Pen& pen, const Motion& motion, double width) {
    const auto sized = pen.At({}, 0, width / 10);
    // The mouth opens only on the forward part of the attack; at rest and during the wind-up it is
    // a line. The shapes are drawn 10 wide and scaled to `width`.
    if (motion.strike <= 0) return pen.Line("M-4 0 Q-2 3 0 0.6 Q2 3 4 0", 1.3, kPupil);
    pen.Fill("M-5.5 -1 L5.5 -1 Q5 8 0 8 Q-5 8 -5.5 -1 Z", 0x6a1c34);
    pen.Fill("M-4.6 -1 L-3 3 L-1.4 -1 Z M4.6 -1 L3 3 L1.4 -1 Z", kWhite);
}

/// Two feet under the body, stepping in turn.
void Feet(Pen& pen, const Motion& motion, double gap, double size, Rgb color) {
    for (const double side : {1.0, -1.0}) {
        // The two feet get opposite steps. At a stride of 1, one foot is `size` ahead and 3 off
        // the ground, while the other is `size` behind and stays down, because only a forward step
        // lifts.
        const double step = side * motion.stride;
        const Point foot = Project({side * gap, std::max(0.0, step) * 3, step * size}, motion.facing);
        // The legs are drawn before the body by the callers, which hides their upper ends.
        pen.Limb(Path::Through({{foot.x * 0.8, -size * 2.2}, foot + Point{0, -size * 0.7}}), size * 1.3, color);
        pen.Shape(Path::Oval(foot.x + motion.Ahead(2), foot.y - size * 0.4, size, size * 0.6), color);
    }
}

void Slime(Pen& pen, const Motion& motion) {
    constexpr Rgb kJelly = 0x6adcd4;
    // Width is divided by what the height is multiplied by, so the jelly keeps its area. The
    // wind-up at -1 squashes it to 0.82 of its height and the blow at 1 stretches it to 1.18.
    const double stretch = 1 + motion.wave * 0.06 + motion.strike * 0.18;
    const auto body =
        pen.At({0, -std::max(0.0, motion.stride) * 13}, motion.Ahead(motion.strike * 12), 1 / stretch, stretch);
    {
        // The block ends the sprout's sway before the body is drawn. The body then covers the root
        // of the stem.
        const auto sprout = pen.At({0, -48}, motion.wave * 12);
        pen.Limb("M0 2 Q-1 -5 1 -9", 1.8, 0x58b04c);
        pen.Shape("M1 -8 Q6 -21 19 -16 Q14 -4 1 -8 Z M0 -7 Q-4 -17 -14 -14 Q-11 -4 0 -7 Z", 0x74c850);
    }
    pen.Shape(
        "M0 -47 C22 -47 30 -30 30 -13 Q31 -7 36 -3 Q36 4 24 3 Q17 8 8 5 Q-2 8 -12 5 Q-22 7 -26 3 Q-37 3 -35 -3 Q-30 -7 "
        "-30 -13 C-30 -30 -22 -47 0 -47 Z",
        kJelly);
    pen.Fill("M-22 -5 Q0 5 24 -7 Q20 1 0 1.5 Q-17 1.5 -22 -5 Z", kWhite, 0.4);
    pen.Line("M-23 -24 Q-21 -33 -15 -38", 3.6, kWhite, 0.85);
    pen.Fill(Path::Circle(-9, -41, 1.8), kWhite, 0.85);
    // Everything from here on is the face, which cannot be seen from behind.
    if (motion.FromBehind()) return;
    const auto face = pen.At({motion.Ahead(11), -19});
    Eyes(pen, motion, 10, 4, false);
    pen.Mirrored([&](double) { pen.Fill(Path::Oval(15, 6.5, 3.8, 2.2), 0xff9ab4, 0.8); });
    // Nested in the frame of the face, so the mouth moves with the eyes.
    const auto chin = pen.At({0, 5});
    Mouth(pen, motion, 10);
}

void Toadstool(Pen& pen, const Motion& motion) {
    Feet(pen, motion, 9, 6.5, 0xc8a070);
    const auto body = pen.At({0, -6 - motion.hop * 3}, motion.stride * 6 + motion.Ahead(motion.strike * 24), 1,
                             1 + motion.wave * 0.03 - motion.strike * 0.08);
    pen.Mirrored([&](double) {
        // The hands rise by the size of the strike, whatever its sign, so they are up in the
        // wind-up and in the blow.
        pen.Limb(Path::Through({{14, -20}, {23, -13 - std::abs(motion.strike) * 12}}), 6, 0xf4e2bc);
    });
    pen.Shape("M-14 -42 L14 -42 C22 -14 22 1 0 1 C-22 1 -22 -14 -14 -42 Z", 0xf4e2bc);
    if (!motion.FromBehind()) {
        const auto face = pen.At({motion.Ahead(6), -20});
        Eyes(pen, motion, 7.5, 3.6, true);
        const auto chin = pen.At({0, 8});
        Mouth(pen, motion, 8);
    }
    // The cap comes after the face and overlaps the top of the stalk. From behind it sits 5 lower,
    // as there is no face to keep clear.
    const auto top = pen.At({0, motion.FromBehind() ? -32 : -37}, motion.wave * 3 - motion.Ahead(6));
    pen.Shape(Path::Oval(0, 0, 31, 6.5), 0xd8b088);
    const Path cap = "M-36 -1 C-38 -46 38 -46 36 -1 Q35 4 28 2 Q0 -5 -28 2 Q-35 4 -36 -1 Z";
    pen.Shape(cap, 0xe2483c);
    // Clips the spots to the cap, so one near the rim cannot stick out over the edge.
    const auto onCap = pen.Within(cap);
    for (const auto [x, y, size] :
         {Joint{-15, -21, 7.5}, Joint{11, -27, 5.5}, Joint{22, -11, 6.5}, Joint{1, -10, 4}, Joint{-30, -7, 4.5}}) {
        // Seen from behind, the spots swap sides, as they would on a solid cap.
        pen.Fill(Path::Oval(motion.FromBehind() ? -x : x, y, size, size * 0.75), kBone);
    }
}

void BoarHead(Pen& pen, const Motion& motion, Rgb hide) {
    // The head is placed 23 ahead of the body and projected for the facing. This runs outside the
    // body's frame, so the bob has to be added here: 2 per hop, where the body moves 3.
    const Point at = Project({0, 28 + motion.strike * 4 + motion.hop * 2, 23}, motion.facing);
    const auto head = pen.At(at, motion.Ahead(-motion.strike * 16));
    pen.Mirrored([&](double) {
        pen.Shape("M7 -16 Q14 -29 24 -27 Q25 -16 18 -8 Z", hide);
        if (!motion.FromBehind()) pen.Fill("M13 -17 Q16 -23 21 -23.5 Q21 -18 18 -13 Z", 0xe89a8c);
    });
    // Covers the roots of the ears, which is why they are drawn first.
    pen.Shape(Path::Oval(0, 0, 22, 19), hide);
    if (motion.FromBehind()) return;
    {
        const auto brow = pen.At({motion.Ahead(5), -5});
        Eyes(pen, motion, 10, 3.5, true);
    }
    const auto snout = pen.At({motion.Ahead(13), 7});
    pen.Mirrored([&](double) { pen.Shape("M7 7 C19 9 23 -2 19 -12 C17 -3 13 -1 8 0 Z", kBone); });
    pen.Shape(Path::Oval(0, 1, 10, 7.5), 0xf0a494);
    pen.Mirrored([&](double) { pen.Fill(Path::Oval(3.6, 1, 1.7, 2.6), 0x7a3a40); });
}

void Boar(Pen& pen, const Motion& motion) {
    constexpr Rgb kHide = 0xa06a44, kBristle = 0x5c3a30;
    for (const Joint leg : {Joint{12, 0, -17}, Joint{12, 0, 13}, Joint{-12, 0, -17}, Joint{-12, 0, 13}}) {
        // The product is positive for one diagonal pair, (12, 13) and (-12, -17), and negative for
        // the other, so diagonal legs step together as in a trot.
        const double step = leg.x * leg.z > 0 ? motion.stride : -motion.stride;
        const Point hoof = Project({leg.x, 3 + std::max(0.0, step) * 3, leg.z + step * 8}, motion.facing);
        pen.Limb(Path::Through({Project({leg.x, 20, leg.z}, motion.facing), hoof}), 9, Darker(kHide, 0.15));
        pen.Shape(Path::Oval(hoof.x, hoof.y + 1.5, 5.6, 3.6), kBristle);
    }
    // From behind, the head is the farthest part and must be painted before the body; in other
    // views it comes last.
    if (motion.FromBehind()) BoarHead(pen, motion, kHide);
    {
        const auto body = pen.At(Project({0, 31 + motion.hop * 3, -6}, motion.facing), 0, 1, 1 + motion.wave * 0.03);
        if (motion.Turned()) {
            pen.Limb("M-30 -4 C-44 -2 -42 -16 -36 -11", 2.2, kHide);
            // In a turned view the crest goes under the body, so only its tips show along the
            // back. The version for the other views is drawn over the body instead.
            pen.Shape("M-27 -10 L-30 -24 L-20 -20 L-19 -32 L-9 -24 L-4 -36 L3 -25 L11 -34 L20 -14 Z", kBristle);
        }
        pen.Shape(Path::Oval(0, 0, motion.Turned() ? 33 : 26, 22), kHide);
        if (motion.Turned()) pen.Line("M-20 -11 Q-23 -3 -20 4 M-11 -14 Q-14 -5 -11 3", 3, Lighter(kHide, 0.35));
        if (!motion.Turned()) pen.Shape("M-9 -14 L-12 -28 L-5 -24 L0 -36 L5 -24 L12 -28 L9 -14 L0 -3 Z", kBristle);
        if (motion.FromBehind()) pen.Limb("M0 7 C10 6 7 17 1 13", 2.2, kHide);
    }
    if (!motion.FromBehind()) BoarHead(pen, motion, kHide);
}

void Bat(Pen& pen, const Motion& motion) {
    constexpr Rgb kFur = 0x6c54a8;
    // The bat hovers and uses neither stride nor hop, so running looks like flying on the spot. At
    // a wave of 1 the body is 5 lower and the wings are 30 degrees up, as if it sank before the
    // downstroke.
    const auto body = pen.At({0, -52 + motion.wave * 5 + motion.strike * 10}, motion.Ahead(8 + motion.strike * 18));
    pen.Mirrored([&](double side) {
        pen.Limb("M6 16 L8 25 M8 25 L5 28 M8 25 L11 28", 2, 0x3c2c5c);
        pen.Shape("M4 -16 Q10 -34 20 -37 Q24 -22 17 -9 Z", kFur);
        if (!motion.FromBehind()) pen.Fill("M10 -18 Q13 -27 18 -31 Q19 -22 16 -15 Z", 0xf0a0c4);
        // In a turned view both wings are foreshortened, one to 0.6 and the other to 0.9, which
        // gives the figure depth.
        const auto wing = pen.At({14, 0}, -motion.wave * 30 + motion.strike * 15,
                                 !motion.Turned() ? 1
                                 : side > 0       ? 0.6
                                                  : 0.9,
                                 1);
        pen.Shape("M0 -4 L18 -24 Q38 -20 45 4 Q35 -3 30 10 Q21 1 15 13 Q8 5 0 9 Z", 0xb45aa0);
        pen.Line("M18 -23 Q28 -10 30 8 M18 -23 Q18 -6 15 11", 1.1, 0x54306c);
        pen.Limb("M0 -4 L18 -24 Q38 -20 45 4", 2.4, kFur);
    });
    // Drawn after the wings and ears, so the body hides where they join.
    pen.Shape(Path::Oval(0, 0, 21, 20), kFur);
    if (motion.FromBehind()) return;
    const auto face = pen.At({motion.Ahead(7), -3});
    pen.Fill("M-10 13 Q0 10 10 13 L6 20 L3 17 L0 22 L-3 17 L-6 20 Z", 0xd8c8f0);
    // A colour other than kPupil also gives the eyes a glow.
    Eyes(pen, motion, 8.5, 4.4, true, 0xffd84a);
    const auto chin = pen.At({0, 7});
    pen.Fill("M-4.6 1 L-3 6 L-1.4 1 Z M4.6 1 L3 6 L1.4 1 Z", kWhite);
    Mouth(pen, motion, 11);
}

void Wraith(Pen& pen, const Motion& motion) {
    constexpr Rgb kShroud = 0x52788c, kFlame = 0x7affd8;
    const auto body = pen.At({0, -14 + motion.wave * 3}, motion.Ahead(5 + motion.strike * 14));
    // Kept as a lambda so that it can be called at the very end and lie over the shroud and the
    // face. It must be called while `body` is alive, or the lantern would not float and lean with
    // the figure.
    const auto lantern = [&] {
        // Seen from behind, the same hand is on the other side of the picture.
        const auto held = pen.At({motion.FromBehind() ? -30 : 30, -44 - std::abs(motion.strike) * 14},
                                 motion.wave * 10 - motion.strike * 30);
        pen.Glow({0, 18}, 24 + motion.strike * 8, kFlame, 0.65);
        pen.Limb("M0 0 L0 9", 1.2, 0x3a3a50);
        pen.Flat("M-5 10 L5 10 L7.5 24 L-7.5 24 Z", kFlame);
        pen.Limb("M-5 9.5 L5 9.5 M-7.5 25 L7.5 25 M0 10 L0 24", 1.8, 0x3a3a50);
        pen.Shape(Path::Circle(0, 0, 4), 0xd8f0ec);
    };
    // Added only to the points of the hem. The shoulders stay fixed, so the cloth swings from them
    // and trails behind the movement.
    const double ripple = motion.wave * 4 - motion.Ahead(7);
    pen.Mirrored([&](double) { pen.Shape("M12 -52 Q26 -52 30 -44 L25 -27 L20 -33 L14 -28 Z", Darker(kShroud, 0.15)); });
    pen.Shape(Path()
                  .Move({-15, -54})
                  .Curve({-22, -30}, {-25 + ripple, -2})
                  .Line({-14 + ripple, -11})
                  .Line({-9 + ripple, 4})
                  .Line({ripple, -8})
                  .Line({9 + ripple, 3})
                  .Line({14 + ripple, -11})
                  .Line({24 + ripple, -3})
                  .Curve({22, -30}, {15, -54})
                  .Close(),
              kShroud);
    pen.Line("M-15 -42 Q0 -30 15 -42", 2.4, 0xb8c8c8);
    // The hood goes over the shroud's upper edge and hides the join at the shoulders.
    pen.Shape("M-22 -54 C-27 -76 -14 -86 -13 -88 Q-16 -94 -23 -95 C8 -102 28 -80 22 -54 Q0 -38 -22 -54 Z", kShroud);
    if (!motion.FromBehind()) {
        const auto face = pen.At({motion.Ahead(6), -63});
        pen.Flat("M-15 5 C-15 -20 15 -20 15 5 Q0 19 -15 5 Z", 0x161428);
        Eyes(pen, motion, 6.5, 3.6, true, kFlame);
    }
    lantern();
}

void Golem(Pen& pen, const Motion& motion) {
    constexpr Rgb kStone = 0x969aa4, kMoss = 0x74a848, kRune = 0xffb648;
    // Draws one arm for side 1 or -1. It works in the monster's own frame, outside that of the
    // body, so the arms do not tilt with the torso and can be placed before or after it.
    const auto arm = [&](double side) {
        const double raised = std::max(0.0, -motion.strike), thrust = std::max(0.0, motion.strike);
        const Point shoulder = Project({side * 31, 62 + motion.wave, 0}, motion.facing);
        // In the wind-up the fist rises from 26 to 88, above the shoulder at 62. In the blow it
        // moves 30 forward and 16 inward. The stride term has the opposite sign to the step in
        // Feet, so each arm swings against the foot on its side.
        const Point fist = Project(
            {side * (40 - thrust * 16), 26 + raised * 62 + motion.wave, 6 + thrust * 30 - side * motion.stride * 12},
            motion.facing);
        pen.Limb(Path::Through({shoulder, fist}), 13, Darker(kStone, 0.2));
        for (const auto& [at, size] : {std::pair{shoulder, 0.9}, std::pair{fist, 1.1}}) {
            const auto rock = pen.At(at, side * 20, size);
            pen.Shape("M-12 -7 L-3 -13 L10 -10 L14 3 L6 13 L-9 11 Z", kStone);
            pen.Line("M-3 -12 L0 -3 L12 2", 1, Darker(kStone, 0.4));
        }
    };
    // Facing Down, both arms are painted after the body, and from behind both come before it. In
    // the remaining views arm 1 is on the far side and arm -1 on the near side.
    if (motion.facing != Facing::Down) arm(1);
    if (motion.FromBehind()) arm(-1);
    Feet(pen, motion, 15, 12, Darker(kStone, 0.12));
    {
        const auto body = pen.At({0, -20 - motion.hop * 2 - motion.wave + motion.strike * 3},
                                 motion.stride * 3 + motion.Ahead(motion.strike * 12), motion.Turned() ? 0.88 : 1, 1);
        pen.Shape("M-18 2 L-31 -32 L-24 -54 L22 -56 L31 -32 L18 2 Z", kStone);
        pen.Line("M-29 -30 L-17 -24 L-15 -12 M29 -32 L19 -27 M8 1 L11 -9", 1.1, Darker(kStone, 0.45));
        pen.Shape("M-26 -48 L-24 -55 L22 -57 L27 -44 Q20 -38 16 -46 Q8 -40 0 -46 Q-10 -36 -15 -46 Q-21 -41 -26 -48 Z",
                  kMoss);
        const auto front = pen.At({motion.Ahead(10), 0});
        pen.Shape("M-16 -47 L-18 -66 L-9 -75 L11 -74 L18 -65 L16 -47 L0 -43 Z", kStone);
        // The moss follows the head's outline and comes after it, so it lies on top like a cap.
        pen.Shape("M-18 -66 L-9 -76 L11 -75 L14 -70 Q6 -64 2 -70 Q-8 -62 -18 -66 Z", kMoss);
        if (!motion.FromBehind()) {
            // The glow breathes with the wave, between 15 and 19 in radius.
            pen.Glow({0, -23}, 17 + motion.wave * 2, kRune, 0.7);
            pen.Line("M0 -32 L8 -23 L0 -14 L-8 -23 Z M0 -24 L0 -22", 2.4, Lighter(kRune, 0.5));
            const auto face = pen.At({0, -57});
            pen.Fill("M-14 -5 L14 -5 L12 6 L-12 6 Z", 0x34304a);
            Eyes(pen, motion, 7, 3.2, true, kRune);
        }
    }
    if (!motion.FromBehind()) arm(-1);
    if (motion.facing == Facing::Down) arm(1);
}

constexpr Rgb kDrakeScales = 0x6a4462;
constexpr Rgb kDrakeWebbing = 0xf0642c;
constexpr Rgb kDrakeBelly = 0xf6a850;

void DrakeWings(Pen& pen, const Motion& motion) {
    const auto back = pen.At({-motion.Ahead(12), -58});
    pen.Mirrored([&](double side) {
        // In a turned view the wing on side 1 is shortened to 0.7. Both swing with the wave and
        // are thrown further by a strike.
        const auto wing =
            pen.At({14, 0}, motion.wave * 9 + motion.strike * 16, motion.Turned() && side > 0 ? 0.7 : 1, 1);
        pen.Shape("M0 0 L26 -48 Q60 -40 70 -2 Q56 -12 48 6 Q36 -6 27 12 Q14 2 0 16 Z", kDrakeWebbing);
        pen.Line("M26 -47 Q44 -24 48 4 M26 -47 Q30 -18 27 10", 1.4, 0x8c2c28);
        // The claw comes before the wing's leading edge, which then covers its base.
        pen.Shape("M22 -48 L23 -60 L31 -48 Z", kBone);
        pen.Limb("M0 0 L26 -48 Q60 -40 70 -2", 4, Darker(kDrakeScales, 0.2));
    });
}

void DrakeTail(Pen& pen, const Motion& motion) {
    const auto root = pen.At({motion.FromBehind() ? 8 : -14, -18}, motion.wave * 7);
    pen.Shape("M4 -13 C-20 0 -36 0 -44 -22 C-52 14 -16 22 6 11 Z", kDrakeScales);
    pen.Shape("M-45 -19 L-56 -15 L-48 -40 L-33 -20 Z", kBone);
}

void DrakeHead(Pen& pen, const Motion& motion) {
    // The head moves 12 forward and 7 down in a blow, and the opposite way in the wind-up.
    const auto head = pen.At(Project({0, 86 + motion.wave - motion.strike * 7, 8 + motion.strike * 12}, motion.facing),
                             motion.Ahead(motion.strike * 10));
    pen.Mirrored([&](double) {
        pen.Shape("M12 -18 C22 -22 26 -30 23 -42 C38 -32 36 -14 22 -8 Z", kBone);
        pen.Shape("M22 -6 L38 -6 L31 2 L37 8 L22 12 Z", kDrakeWebbing);
    });
    // Crest, horns and frills come before the skull, which hides their roots.
    pen.Shape("M-7 -20 L0 -34 L7 -20 Z", kDrakeWebbing);
    pen.Shape(Path::Oval(0, 0, 28, 23), kDrakeScales);
    if (motion.FromBehind()) return;
    {
        const auto brow = pen.At({motion.Ahead(7), -5});
        pen.Mirrored([&](double) { pen.Line("M5 -1 L18 -9", 3, Darker(kDrakeScales, 0.6)); });
        Eyes(pen, motion, 12.5, 5, true, 0xffe84a);
    }
    const auto muzzle = pen.At({motion.Ahead(15), 10});
    // The jaw opens only on a forward strike: by 9 at the blow, then 7.2 and 2.25 as it recovers.
    // During the wind-up it stays shut.
    const double gape = std::max(0.0, motion.strike) * 9;
    pen.Shape(Path::Oval(0, 6 + gape * 0.7, 16, 7 + gape * 0.5), kDrakeBelly);
    if (gape > 0) pen.Flat(Path::Oval(0, 5 + gape * 0.5, 12, gape), 0xffa030);
    pen.Mirrored([&](double) { pen.Flat("M8 5 L11 13 L14 4 Z", kWhite); });
    // The upper muzzle is painted after the throat and fangs, so that the fangs seem to hang from
    // under it.
    pen.Shape("M-19 3 C-20 -11 20 -11 19 3 Q0 11 -19 3 Z", Lighter(kDrakeScales, 0.1));
    pen.Mirrored([&](double) { pen.Fill(Path::Oval(6, -2, 2, 1.5), kPupil); });
}

void Drake(Pen& pen, const Motion& motion) {
    // From the front, wings and tail are the farthest parts and go first. From behind they are the
    // nearest, so they are painted after the body and head instead.
    if (!motion.FromBehind()) {
        DrakeWings(pen, motion);
        DrakeTail(pen, motion);
    }
    Feet(pen, motion, 19, 13, Darker(kDrakeScales, 0.12));
    // The feet are already drawn, so only what follows rises with the hop.
    const auto lifted = pen.At({0, -motion.hop * 3});
    pen.Shape("M-18 -72 C-44 -36 -44 -8 0 -8 C44 -8 44 -36 18 -72 Z", kDrakeScales);
    if (motion.FromBehind()) {
        DrakeHead(pen, motion);
        DrakeWings(pen, motion);
        for (const double y : {-88.0, -66.0, -50.0, -34.0})
            pen.Shape(Path::Polygon({{0, y - 9}, {6, y + 2}, {0, y + 6}, {-6, y + 2}}), kDrakeWebbing);
        // The view from behind ends here; belly, arms and face belong to the front. The tail comes
        // last because it is nearest to the viewer.
        return DrakeTail(pen, motion);
    }
    {
        // The block confines the shift and narrowing to the belly and arms. The head is placed
        // afterwards in the frame of the whole body.
        const auto chest = pen.At({motion.Ahead(11), 0}, 0, motion.Turned() ? 0.82 : 1, 1);
        pen.Shape("M-10 -68 C-28 -34 -28 -11 0 -11 C28 -11 28 -34 10 -68 Z", kDrakeBelly);
        pen.Line("M-18 -46 Q0 -41 18 -46 M-21 -34 Q0 -28 21 -34 M-19 -22 Q0 -17 19 -22", 1.2,
                 Darker(kDrakeBelly, 0.35));
        pen.Mirrored([&](double) {
            const auto arm = pen.At({26, -54}, motion.strike * 45);
            pen.Limb("M-3 14 L-7 21 M1 15 L-1 23 M4 14 L5 21", 2, kBone);
            pen.Limb("M0 0 Q6 6 1 13", 10, kDrakeScales);
        });
    }
    DrakeHead(pen, motion);
}

}  // namespace

std::span<const Monster> Monsters() {
    // Static, because the returned span only points to the array and has to stay valid after the
    // call.
    static constexpr Monster kMonsters[] = {Slime, Toadstool, Boar, Bat, Wraith, Golem, Drake};
    return kMonsters;
}

int MonsterFrameCount(Anim anim) {
    // A Maul has one frame per entry of kStrikes, so it changes length with that table.
    return anim == Anim::Maul ? std::ssize(kStrikes) : 6;
}

void DrawMonster(Pen& pen, Monster monster, Anim anim, Facing facing, int frame) {
    constexpr double kLunge = 14;
    // The last frame stops one step short of a full turn, so the loop does not show the same pose
    // twice.
    const double phase = kTurn * frame / MonsterFrameCount(anim);
    Motion motion{.facing = facing, .wave = std::sin(phase)};
    if (anim == Anim::Run) {
        motion.stride = std::cos(phase);
        // The absolute value gives two bounces per run cycle, one for each step. They peak when
        // the stride is 0, as one foot passes the other.
        motion.hop = std::abs(motion.wave);
    }
    // The frame indexes the table directly, so for a Maul it must lie between 0 and 4.
    if (anim == Anim::Maul) motion.strike = kStrikes[frame];
    // Moves the whole monster along its facing: 14 forward at the blow, then 11.2 and 3.5. Drawing
    // back is limited to 5.6, which both wind-up frames reach.
    const auto lunged = pen.At(Project({0, 0, kLunge * std::max(motion.strike, -0.4)}, facing));
    monster(pen, motion);
}

}  // namespace Builder::Figures
