/*
 * Draws a head with its hair, face and beard, then its hat. Draw places the pen at the centre of
 * the head and picks between a plain back view and DrawFront, which layers hair, skin, features
 * and fringe. One silhouette for each hair style serves as fill, as clip for the fringe and as
 * final outline, so these stay in step. Paired features are described once for the right side and
 * mirrored. The clips and shifts last as long as their local variables, which is why several steps
 * sit in blocks of their own.
 */
#include "Content/Builder/Figures/Puppet.h"

// A head is drawn with its centre at the origin and is about 50 pixels wide.
namespace Builder::Figures {
namespace {

constexpr double kHeadHeight = 71;
// How far the fringe slides towards the viewer's right in profile; the features go 1 further.
constexpr double kTurnedShift = 6.5;
constexpr Rgb kLash = 0x35202c;
constexpr Rgb kRibbon = 0xe8506a;

const char* Silhouette(Hair hair) {
    switch (hair) {
        case Hair::Spiky:
            return "M-20 15 L-27 10 L-25 4 L-32 -3 L-26 -7 L-31 -18 L-21 -18 L-21 -30 L-11 -25 L-4 -36 L3 -27 L14 -33 "
                   "L16 -23 L28 -23 L25 -13 L32 -7 L26 -1 L28 8 L20 15 L12 17 L7 21 L0 18 L-7 21 L-12 17 Z";
        case Hair::Swept:
            return "M-18 17 L-27 15 Q-24 10 -26 4 C-32 -36 32 -36 26 4 Q24 10 27 15 L18 17 L12 20 L6 18 L0 21 L-6 18 "
                   "L-12 20 Z";
        case Hair::TwinTails:
        case Hair::Braids: return "M-19 21 Q-28 15 -27 0 C-28 -35 28 -35 27 0 Q28 15 19 21 Q0 23 -19 21 Z";
        // Shared by Ponytail, Buns, Topknot and Bald; for Bald it matters from behind, where it is
        // filled with skin.
        default: return "M-16 17 Q-27 12 -26 -2 C-26 -34 26 -34 26 -2 Q27 12 16 17 Q0 22 -16 17 Z";
    }
}

/// The lower edge of the hair over the face, from left to right; it reaches past the silhouette, which clips it.
const char* Fringe(Hair hair) {
    // The outer edge lies at 45 so that it still covers the hair after the shift in profile: -45 +
    // 6.5 is -38.5, beyond the widest silhouette at -32. Bald heads do not get this far.
    switch (hair) {
        case Hair::Spiky:
            return "M-45 -45 L-45 25 L-23 25 L-20 9 L-18 -5 L-13 0 L-10 -9 L-3 1 L1 -10 L8 -2 L11 -10 L17 -3 L19 -6 "
                   "L21 9 L23 25 L45 25 L45 -45 Z";
        case Hair::Swept:
            return "M-45 -45 L-45 25 L-23 25 L-19 12 Q-21 3 -18 -3 Q-12 -3 -8 -9 L-8 -1 Q2 -3 7 -12 Q10 -4 18 -2 Q21 4 "
                   "19 12 L23 25 L45 25 L45 -45 Z";
        case Hair::TwinTails:
        case Hair::Buns:
            return "M-45 -45 L-45 25 L-17 25 Q-21 10 -18 -2 L-9 -2 L-7 -8 L-5 -2 L5 -2 L7 -8 L9 -2 L18 -2 Q21 10 17 25 "
                   "L45 25 L45 -45 Z";
        case Hair::Topknot:
            return "M-45 -45 L-45 25 L-23 25 L-20 6 Q-20 -12 -9 -14 L0 -10 L9 -14 Q20 -12 20 6 L23 25 L45 25 L45 -45 Z";
        default:
            return "M-45 -45 L-45 25 L-17 25 Q-21 12 -18 0 Q-11 -2 -7 -11 Q-5 -3 1 0 Q1 -6 4 -12 Q9 -2 18 0 Q21 12 17 "
                   "25 L45 25 L45 -45 Z";
    }
}

/// Tails, braids and knots. They hang behind the head, except when it is seen from the back.
void DrawTresses(Pen& pen, const Head& head, Facing facing, double sway) {
    const Rgb color = head.hairColor;
    if (head.hair == Hair::Ponytail) {
        const auto tie =
            pen.At(facing == Facing::Up ? Point{3, -18} : Point{-15, -23}, sway * 12 - (facing == Facing::Up ? 22 : 0));
        pen.Shape("M4 0 C-2 -18 -26 -12 -24 12 C-23 26 -20 34 -27 44 C-10 42 -4 28 -5 14 Q-5 6 4 0 Z", color);
        pen.Line("M-6 -5 C-19 -3 -16 20 -17 32", 1.1, Darker(color, 0.35));
        pen.Shape(Path::Oval(-1, -1, 4.5, 4), kGold);
    }
    if (head.hair == Hair::Topknot) pen.Shape(Path::Oval(0, -31, 8, 8), color);
    pen.Mirrored([&](double side) {
        if (head.hair == Hair::Buns) pen.Shape(Path::Circle(21, -22, 10), color);
        if (head.hair == Hair::TwinTails) {
            // Multiplying by the side cancels the mirroring, so both tails swing the same way on
            // screen.
            const auto tie = pen.At({23, -2}, sway * side * 9);
            pen.Shape("M-2 -4 C14 -8 17 10 14 22 C12 32 16 36 19 39 C4 43 -3 30 -1 18 Q1 8 -2 -4 Z", color);
            pen.Line("M5 2 C10 12 4 24 9 34", 1.1, Darker(color, 0.35));
        }
        if (head.hair == Hair::Braids) {
            // The sway carries the side and swings both braids one way, while the constant -12 is
            // mirrored and spreads them evenly.
            const auto tie = pen.At({23, 14}, sway * side * 12 - 12);
            pen.Shape("M0 16 Q8 22 1 29 Q-7 23 0 16 Z", color);
            // Runs from the bottom up so that each bead overlaps the one below; the half widths
            // are 4.2, 4.8 and 5.4.
            for (int i = 2; i >= 0; --i) pen.Shape(Path::Oval(0, i * 6.0, 5.4 - i * 0.6, 4.6), color);
            pen.Shape(Path::Oval(0, 17, 3.4, 2), kRibbon);
        }
    });
}

void DrawEye(Pen& pen, const Head& head, const Pose& pose) {
    // A long beard goes with closed eyes whatever the pose says.
    if (pose.blink || head.beard == Beard::Long) {
        pen.Line("M-4.4 1 Q0 4 4.6 0.6", 1.7, kLash);
        return;
    }
    const Path eye = pose.fierce ? Path("M-4.4 -2 L4.8 -4.8 Q6 5 0 5.4 Q-4.6 5 -4.4 -2 Z")
                                 : Path::Oval(0, 0, 4.7, head.lashes ? 5.9 : 5.3);
    pen.Fill(eye, kWhite);
    {
        // Keeps the iris inside the white, which matters for the cut-off fierce shape. The block
        // ends the clip before the lashes, which reach outside the eye.
        const auto inside = pen.Within(eye);
        pen.Fill(Path::Oval(-0.5, 0.3, 3.8, 5.4), Darker(head.eyes, 0.5));
        pen.Fill(Path::Oval(-0.5, 2.6, 3.1, 2.9), Lighter(head.eyes, 0.15));
        pen.Fill(Path::Oval(-0.5, 0, 1.7, 2.5), kLash);
    }
    pen.Line(pose.fierce ? "M-4.8 -1.9 L5.2 -4.9" : "M-4.6 -2.6 C-3 -6.6 3.4 -6.8 5.2 -2", 1.8, kLash);
    if (head.lashes) pen.Line("M4.4 -3.6 L7 -5", 1.4, kLash);
}

void DrawFace(Pen& pen, const Head& head, const Pose& pose, bool turned) {
    const auto features = pen.At({turned ? kTurnedShift + 1 : 0, 0}, 0, turned ? 0.86 : 1, 1);
    // Must agree with the test at the top of DrawEye, or the highlight would land on a closed lid.
    const bool open = !pose.blink && head.beard != Beard::Long;
    pen.Mirrored([&](double side) {
        pen.Fill(Path::Oval(14, 14, 4.2, 2.3), 0xff8a86, head.lashes ? 0.6 : 0.35);
        const auto eye = pen.At({9.6, 6.5});
        DrawEye(pen, head, pose);
        // The side undoes the mirroring in part, so both highlights fall left of the eye's centre
        // on screen: 1.9 on the right eye, 0.9 on the left.
        if (open) pen.Fill(Path::Circle(-0.5 - side * 1.4, -1.7, 1.45), kWhite);
        // The short line ends 9.6 left of an eye that stands at 9.6, so it meets its mirror image
        // at 0 and forms the bridge.
        if (head.glasses) pen.Line(Path::Circle(0, 0.4, 7.2).Move({-7.2, 0}).Line({-9.6, -0.6}), 1.3, 0x8a5a1c);
        if (head.hair == Hair::Bald || head.hair == Hair::Topknot) pen.Limb("M-4 -9 Q1 -11.5 6 -8", 2, head.hairColor);
    });
    pen.Fill(Path::Oval(turned ? 1.2 : 0, 12, 0.9, 0.7), Darker(kSkin, 0.35));
    if (pose.fierce) {
        pen.Fill("M-2.8 15.6 L2.8 15.6 Q2.4 19.6 0 19.6 Q-2.4 19.6 -2.8 15.6 Z", 0x9c3440);
    } else {
        pen.Line("M-2.8 15.8 Q0 18.4 2.8 15.8", 1.2, 0x9c4440);
    }
    if (head.beard == Beard::Full)
        pen.Shape("M-21 10 Q-13 19 0 18 Q13 19 21 10 Q21 27 8 31 L0 35 L-8 31 Q-21 27 -21 10 Z", head.hairColor);
    if (head.beard == Beard::Long)
        pen.Shape("M-19 12 Q-10 18 0 16 Q10 18 19 12 Q17 34 2 50 Q-16 36 -19 12 Z", head.hairColor);
    // Full and long beards get the moustache too, laid over their upper edge.
    if (head.beard != Beard::None) {
        pen.Mirrored([&](double) {
            pen.Shape("M0 13.4 Q6 11.5 9 15.5 Q11 16.5 13.5 14.5 Q12 21.5 4 18.5 Q1 17.5 0 15.5 Z", head.hairColor);
        });
    }
}

void DrawSheen(Pen& pen, Rgb hair) {
    pen.Fill(
        "M-18 -13 Q-12 -22 0 -22 Q9 -22 15 -17 L11 -15.5 L8 -18 L4 -16 L0 -18.5 L-5 -15.5 L-8 -17.5 L-12 -13 L-14 -15 "
        "Z",
        Lighter(hair, 0.55), 0.8);
}

void DrawFront(Pen& pen, const Head& head, const Pose& pose, bool turned) {
    const Path silhouette = Silhouette(head.hair);
    const bool bald = head.hair == Hair::Bald;
    if (bald) {
        // A bald head keeps a tuft over each ear in place of the full silhouette.
        pen.Mirrored([&](double) { pen.Shape("M18 -10 Q30 -10 28 0 Q32 8 20 12 Z", head.hairColor); });
    } else {
        pen.Shape(silhouette, head.hairColor);
    }
    const Path face = "M-22 -2 C-23 -32 23 -32 22 -2 C23 15 13 23 0 23 C-13 23 -23 15 -22 -2 Z";
    {
        const auto shifted = pen.At({turned ? 2.5 : 0, 0});
        pen.Flat(face, kSkin);
        const auto inside = pen.Within(face);
        // Shades the forehead down to 1.5, under the fringe; without hair the shade moves to the
        // chin, from 19 downwards.
        pen.Fill(Path::Oval(0, bald ? 50 : -14, 34, bald ? 31 : 15.5), 0xe8a283, 0.5);
    }
    DrawFace(pen, head, pose, turned);
    if (bald) return;
    {
        // The clip is set before the shift, so the silhouette stays put while the fringe slides
        // beneath it.
        const auto inside = pen.Within(silhouette);
        const auto shifted = pen.At({turned ? kTurnedShift : 0, 0});
        pen.Flat(Fringe(head.hair), head.hairColor);
        pen.Fill("M-45 4 L-21 4 L-22 25 L-45 25 Z M45 -12 L22 -8 L22 25 L45 25 Z", Darker(head.hairColor, 0.3), 0.5);
        DrawSheen(pen, head.hairColor);
    }
    // The face covers part of the hair's outline, so it is drawn again, but just above y = 11: the
    // lower edge would cut across the chin. The ear ends at 10.5 and fits inside this clip.
    const auto upper = pen.Within(Path::Polygon({{-40, -40}, {40, -40}, {40, 11}, {-40, 11}}));
    pen.Outline(silhouette, head.hairColor);
    if (turned) pen.Shape(Path::Oval(-14, 6.5, 3.2, 4), kSkin);
}

}  // namespace

void Draw(Pen& pen, const Head& head, const Pose& pose, Facing facing) {
    const bool turned = facing == Facing::Right;
    const auto centre =
        pen.At(Project({0, kHeadHeight + pose.bob, pose.lean * 1.2}, facing), turned ? pose.lean * 0.6 : 0);
    if (facing == Facing::Up) {
        pen.Shape(Silhouette(head.hair), head.hair == Hair::Bald ? kSkin : head.hairColor);
        pen.Line("M-13 -6 Q-16 5 -11 15 M0 -4 L0 16 M13 -6 Q16 5 11 15", 1, Darker(head.hairColor, 0.35));
        DrawSheen(pen, head.hairColor);
        // From behind the tresses are nearest to the viewer and come after the hair; in the other
        // views they come first and hang behind the head.
        DrawTresses(pen, head, facing, pose.sway);
    } else {
        DrawTresses(pen, head, facing, pose.sway);
        DrawFront(pen, head, pose, turned);
    }
    DrawHat(pen, head, facing, pose.sway);
}

}  // namespace Builder::Figures
