/*
 * Draws the clothed body of a figure and stacks the four parts of a person. Joints are worked out
 * in the pose's space, with y as the height above the feet, and Project turns them into pen
 * coordinates for the facing. Nothing here sorts by depth: what is drawn later covers what came
 * before, so the two Draw functions change the order of arms, torso and parts with the facing. The
 * torso helpers share a frame whose origin is at the hips, set up by DrawTorso.
 */
#include <cmath>

#include "Content/Builder/Figures/Puppet.h"

namespace Builder::Figures {
namespace {

// Heights above the feet before the pose's bob is added; the feet do not take the bob, so the legs
// stretch and bend with it.
constexpr double kHipHeight = 23;
constexpr double kShoulderHeight = 46;

void DrawLeg(Pen& pen, const Outfit& outfit, const Pose& pose, Facing facing, Joint foot) {
    // The hip takes its side from the sign of foot.x: -4 gives -5.5. A foot that crosses the
    // middle would take its hip along.
    const Joint hip{std::copysign(5.5, foot.x), kHipHeight + pose.bob, pose.lean * 0.4};
    const Joint ankle{foot.x, foot.y + 4, foot.z};
    // Lifting the foot pushes the knee forward: with foot.y at 6 the knee moves 4.2 along z.
    const Joint knee{foot.x, (hip.y + ankle.y) / 2, (hip.z + ankle.z) / 2 + foot.y * 0.7};
    const Point kneeAt = Project(knee, facing), ankleAt = Project(ankle, facing);
    pen.Limb(Path::Through({Project(hip, facing), kneeAt, ankleAt}), 7.5, outfit.legs);
    pen.Limb(Path::Through({Lerp(kneeAt, ankleAt, 0.35), ankleAt}), 8.2, outfit.boots);
    const bool side = facing == Facing::Right;
    pen.Shape(Path::Oval(ankleAt.x + (side ? 2.2 : 0), ankleAt.y + 1.2, side ? 6.8 : 5.4, 3.9), outfit.boots);
    const Point cuff = Lerp(kneeAt, ankleAt, 0.12);
    pen.Line(Path::Through({cuff + Point{-3, 0}, cuff + Point{3, 0}}), 1.6, outfit.trim);
}

void DrawArm(Pen& pen, const Outfit& outfit, const Pose& pose, Facing facing, double side) {
    const Joint hand = side > 0 ? pose.weaponHand : pose.freeHand;
    // The girth widens the shoulders by the same factor as the torso, so the arms stay attached:
    // 1.2 puts them at 13.8 instead of 11.5.
    const Joint shoulder{side * 11.5 * outfit.girth, kShoulderHeight - 2 + pose.bob, pose.lean * 0.85};
    const Point from = Project(shoulder, facing), to = Project(hand, facing);
    // The elbow is the midpoint pushed slightly outwards, down and back, so a straight reach still
    // shows a bend.
    const Point elbow = Lerp(from, to, 0.5) + Project({side * 1.5, -1.5, -1.5}, facing);
    const Rgb sleeve = outfit.cut == Cut::Tunic ? outfit.second : outfit.cloth;
    pen.Limb(Path::Through({from, elbow, Lerp(elbow, to, 0.7)}), 6.8, sleeve);
    {
        // Turns the x axis along the forearm with the hand at the origin, so the cuffs lie at
        // negative x and cover the sleeve's end. The block ends the turn before the fist is drawn
        // in unturned coordinates.
        const auto wrist = pen.At(to, DegreesOf(to - elbow));
        if (outfit.cut == Cut::Robe) {
            pen.Shape("M-11 -3.6 L-2 -6.2 Q0 0 -2 6.2 L-11 3.6 Z", sleeve);
            pen.Line("M-3 -5 Q-1.5 0 -3 5", 2, outfit.trim);
        } else {
            pen.Shape("M-7.5 -3.8 L-2 -4.4 L-2 4.4 L-7.5 3.8 Z",
                      outfit.cut == Cut::Armour ? outfit.second : outfit.boots);
        }
    }
    // The weapon leaves a hole of this same radius around the weapon hand, so both places must use
    // kFistRadius.
    pen.Shape(Path::Circle(to.x, to.y, kFistRadius), kSkin);
    if (outfit.cut != Cut::Armour) return;
    // Seen from behind, left and right swap on screen, so the tilt of the shoulder plate changes
    // sign.
    const double outwards = facing == Facing::Up ? -side : side;
    const auto pauldron = pen.At(from, outwards * 22);
    pen.Shape("M-7.5 3 C-8 -8 8 -8 7.5 3 Q0 6 -7.5 3 Z", outfit.second);
    pen.Line("M-6.4 2.2 Q0 4.8 6.4 2.2", 1.7, outfit.trim);
    pen.Fill(Path::Oval(-2, -2.4, 2.4, 1.2), kWhite, 0.8);
}

// The torso is drawn with the hips at the origin; `front` is the x of its centre line.

void DrawHem(Pen& pen, const Outfit& outfit, double front, double sway, bool fromBehind) {
    const bool robe = outfit.cut == Cut::Robe;
    // A plain robe gets drop 16 and flare 16.5, a skirted one 12 and 18.5; other cuts get 8.5 and
    // 18.5 with a skirt, 6 and 14 without.
    const double drop = robe ? (outfit.skirt ? 12 : 16) : outfit.skirt ? 8.5 : 6;
    const double flare = outfit.skirt ? 18.5 : robe ? 16.5 : 14;
    const Path hem = Path()
                         .Move({-11, -6})
                         .Curve({-flare + 1, 0}, {-flare - sway, drop})
                         .Curve({0, drop + 6}, {flare - sway, drop})
                         .Curve({flare - 1, 0}, {11, -6})
                         .Close();
    if (outfit.skirt) {
        // Seven circles follow the curve of the hem, the middle one centred on its lowest point at
        // drop + 3. The hem is drawn over them, which leaves a scalloped edge showing.
        for (int i = -3; i <= 3; ++i) pen.Shape(Path::Circle(i * 5.2 - sway, drop + 3 - i * i * 0.28, 3.2), kCream);
    }
    pen.Shape(hem, outfit.cloth);
    // Holds to the end of the function. The lining needs it, as it runs to 22 while a plain robe
    // ends at 19.
    const auto inside = pen.Within(hem);
    for (const double x : {-8.0, 8.0})
        pen.Line(Path::Through({{x * 0.7, -2}, {x * 1.3 - sway, drop + 3}}), 1, Darker(outfit.cloth, 0.35));
    if (robe && !fromBehind) {
        const Path lining =
            Path::Polygon({{front - 2, -6}, {front + 2, -6}, {front + 6 - sway, 22}, {front - 6 - sway, 22}});
        pen.Fill(lining, outfit.second);
        pen.Line(lining, 1.4, outfit.trim);
    }
    pen.Line(Path().Move({-flare - sway, drop - 1.6}).Curve({0, drop + 4.4}, {flare - sway, drop - 1.6}), 2.2,
             outfit.trim);
}

void DrawChest(Pen& pen, const Outfit& outfit) {
    switch (outfit.cut) {
        case Cut::Armour:
            pen.Shape("M-10 -25 L10 -25 Q12 -14 7.5 -8 L0 -5 L-7.5 -8 Q-12 -14 -10 -25 Z", outfit.second);
            pen.Line("M-7 -10 L0 -7.2 L7 -10", 1.4, outfit.trim);
            pen.Shape("M0 -20 L3.6 -15.5 L0 -11 L-3.6 -15.5 Z", outfit.trim);
            pen.Fill(Path::Circle(0, -15.5, 1.5), outfit.cloth);
            break;
        case Cut::Robe:
            pen.Fill("M-4 -26 L4 -26 L2 -4 L-2 -4 Z", outfit.second);
            pen.Line("M-4 -26 L-2 -4 M4 -26 L2 -4", 1.3, outfit.trim);
            pen.Shape("M-14 -25 L0 -26 L-2 -19 Q-8 -14 -14 -18 Z M14 -25 L0 -26 L2 -19 Q8 -14 14 -18 Z", outfit.second);
            pen.Shape(Path::Circle(0, -19, 2.7), outfit.trim);
            break;
        case Cut::Tunic:
            pen.Limb("M-9 -24 L9 -7", 2.6, outfit.boots);
            pen.Shape("M-11 -26 L11 -26 Q9 -19 0 -16 Q-9 -19 -11 -26 Z", outfit.trim);
            break;
        case Cut::Apron:
            pen.Line("M-6 -26 L-6 -17 M6 -26 L6 -17", 2, outfit.second);
            pen.Shape("M-7.5 -18 L7.5 -18 L10.5 9 Q0 13 -10.5 9 Z", outfit.second);
            pen.Line("M-4 1 L4 1 L3.5 6 L-3.5 6 Z", 1, Darker(outfit.second, 0.45));
            break;
    }
}

void DrawTorso(Pen& pen, const Outfit& outfit, const Pose& pose, Facing facing) {
    const bool side = facing == Facing::Right, fromBehind = facing == Facing::Up;
    const Point hips = Project({0, kHipHeight + pose.bob, pose.lean * 0.4}, facing);
    // In profile the torso tilts with the lean and narrows to 0.9 of its girth; the scale applies
    // to all that follows, including the hem.
    const auto torso = pen.At(hips, side ? pose.lean * 1.1 : 0, outfit.girth * (side ? 0.9 : 1), 1);
    const double front = side ? 4 : 0;
    DrawHem(pen, outfit, front, pose.sway * (side ? 3 : 1.5), fromBehind);
    pen.Shape("M-9 -28 L9 -28 Q13.5 -24 12.5 -15 L11.5 -3 Q0 0 -11.5 -3 L-12.5 -15 Q-13.5 -24 -9 -28 Z", outfit.cloth);
    // The belt hides the seam between the torso and the hem, which starts at -6, so it must come
    // after both.
    pen.Shape("M-11.8 -7 Q0 -4.5 11.8 -7 L12 -2.5 Q0 0.5 -12 -2.5 Z", outfit.cut == Cut::Robe ? outfit.trim : kLeather);
    if (fromBehind) {
        if (outfit.cut == Cut::Armour)
            pen.Shape("M-10 -26 L10 -26 Q11 -14 7 -9 L-7 -9 Q-11 -14 -10 -26 Z", outfit.second);
        return;
    }
    // Moves x = 0 to the visible centre line, 4 to the right in profile, which lets DrawChest
    // ignore the facing.
    const auto centre = pen.At({front, 0}, 0, side ? 0.8 : 1, 1);
    pen.Shape(Path::Oval(0, -3.4, 3.1, 2.8), kGold);
    DrawChest(pen, outfit);
}

}  // namespace

void Draw(Pen& pen, const Outfit& outfit, const Pose& pose, Facing facing) {
    // Each arm is drawn once. From behind both come before the torso, from the front both come
    // after it, and in profile the weapon arm is the far one and the free arm the near one.
    if (facing != Facing::Down) DrawArm(pen, outfit, pose, facing, 1);
    if (facing == Facing::Up) DrawArm(pen, outfit, pose, facing, -1);
    DrawLeg(pen, outfit, pose, facing, pose.weaponFoot);
    DrawLeg(pen, outfit, pose, facing, pose.freeFoot);
    DrawTorso(pen, outfit, pose, facing);
    if (facing != Facing::Up) DrawArm(pen, outfit, pose, facing, -1);
    if (facing == Facing::Down) DrawArm(pen, outfit, pose, facing, 1);
}

void Draw(Pen& pen, const Person& person, const Pose& pose, Facing facing) {
    // From the front the order is back, body, head, weapon; in profile back, weapon, body, head;
    // from behind weapon, body, back, head.
    if (facing != Facing::Up) Draw(pen, person.back, pose, facing);
    if (facing != Facing::Down) Draw(pen, person.weapon, pose, facing);
    Draw(pen, person.outfit, pose, facing);
    if (facing == Facing::Up) Draw(pen, person.back, pose, facing);
    Draw(pen, person.head, pose, facing);
    if (facing == Facing::Down) Draw(pen, person.weapon, pose, facing);
}

}  // namespace Builder::Figures
