/*
 * Draws the gear on a figure's back. Draw moves the pen to a point between the shoulders that
 * follows the pose, then hands over to one painter chosen by the kind of gear. The painters work
 * in that local frame, with y growing downwards, and lay later shapes over earlier ones, so the
 * order of calls decides what covers what. Whether the gear lies behind or in front of the body is
 * settled by the caller that stacks a whole person.
 */
#include "Content/Builder/Figures/Puppet.h"

// Gear is drawn with the point between the shoulder blades at the origin.
namespace Builder::Figures {
namespace {

void Cape(Pen& pen, const Back& back, const Pose& pose, Facing facing) {
    const bool side = facing == Facing::Right;
    // From the side the cape streams back, and a forward lean lengthens the trail and lifts the
    // hem: sway 0 with lean 10 gives trail -19 and drop 25. A backward lean counts as 0.
    const double trail = side ? -9 - pose.sway * 8 - std::max(0.0, pose.lean) : pose.sway * 3;
    const double drop = 33 - std::max(0.0, pose.lean) * 0.8, width = side ? 15 : 21;
    const Path cape = Path()
                          .Move({-10, -5})
                          .Curve({-width + trail * 0.3, 10}, {trail - width, drop})
                          .Curve({trail - width / 2, drop + 6}, {trail, drop + 2})
                          .Curve({trail + width / 2, drop + 6}, {trail + width, drop})
                          .Curve({width + trail * 0.3, 10}, {10, -5})
                          .Close();
    pen.Shape(cape, facing == Facing::Up ? back.main : Darker(back.main, 0.18));
    // Clips to the end of the function, so the trim, folds and star stay inside the cape.
    const auto inside = pen.Within(cape);
    pen.Line(Path()
                 .Move({trail - width, drop - 2})
                 .Curve({trail - width / 2, drop + 4}, {trail, drop})
                 .Curve({trail + width / 2, drop + 4}, {trail + width, drop - 2}),
             2, back.accent);
    for (const double x : {-7.0, 7.0})
        pen.Line(Path::Through({{x, 6}, {x * 1.7 + trail, drop}}), 1, Darker(back.main, 0.4));
    if (facing == Facing::Up) pen.Fill(Path::Star({trail * 0.4, 17}, 4, 7, 2.6), back.accent);
}

void Quiver(Pen& pen, const Back& back, Facing facing) {
    const auto slung = pen.At({facing == Facing::Up ? 3.0 : -7.0, 8}, facing == Facing::Up ? 52 : -48);
    for (const double x : {-3.5, 0.0, 3.5}) {
        // The arrows fan out by -10.5, 0 and 10.5 degrees from just below the quiver's mouth, and
        // the quiver is drawn after them to hide their ends.
        const auto arrow = pen.At({x, -14}, x * 3);
        pen.Line("M0 0 L0 -12", 1.4, kWood);
        pen.Shape("M0 -7 L-2.8 -10 L-2.8 -17 L0 -14.5 L2.8 -17 L2.8 -10 Z", x == 0 ? back.accent : kCream);
    }
    pen.Shape("M-6.5 -16 L6.5 -16 L5 14 Q0 18 -5 14 Z", back.main);
    pen.Line("M-5.6 -13 L5.6 -13 M-4.6 9 L4.6 9", 2, kGold);
}

void Wings(Pen& pen, const Back& back, const Pose& pose, Facing facing) {
    pen.Mirrored([&](double side) {
        const double span = facing != Facing::Right ? 1 : side > 0 ? 0.6 : 0.95;
        // The sway is not multiplied by the side, so the mirrored wings beat together.
        const auto root = pen.At({4, 2}, pose.sway * 12, span, 1);
        if (back.gear == Gear::FeatherWings) {
            pen.Shape(
                "M0 0 C10 -22 30 -20 50 -36 Q54 -22 44 -14 L51 -13 Q48 -2 37 -1 L42 3 Q36 11 26 8 L28 14 Q12 17 0 6 Z",
                back.main);
            pen.Line("M44 -14 Q34 -9 26 -9 M37 -1 Q28 0 21 -2 M26 8 Q20 7 15 4", 1.1, back.accent);
            // Ends this one call of the lambda; the other wing is still drawn.
            return;
        }
        pen.Shape("M0 2 C16 0 38 4 34 20 Q33 28 37 35 C16 32 4 20 0 2 Z", Darker(back.main, 0.12));
        pen.Shape("M0 0 C10 -26 38 -38 50 -30 C54 -10 34 8 0 4 Z", back.main);
        pen.Glow({36, -17}, 13, back.accent, 0.8);
        pen.Flat(Path::Circle(37, -17, 4.6), back.accent);
        pen.Fill(Path::Circle(24, 17, 3), back.accent);
    });
}

void Pack(Pen& pen, const Back& back) {
    pen.Shape("M-30 22 C-42 -6 -36 -40 0 -42 C36 -40 42 -6 30 22 Q0 30 -30 22 Z", back.main);
    pen.Line("M-35 -2 Q0 6 35 -2", 2.4, kLeather);
    pen.Limb("M-30 -42 L30 -46", 11, back.accent);
    pen.Shape(Path::Oval(-37, 12, 7, 8), 0xc98448);
}

}  // namespace

void Draw(Pen& pen, const Back& back, const Pose& pose, Facing facing) {
    // The lean is scaled by 0.85, as for the shoulders in PuppetBody.cpp, which keeps the gear on
    // the body.
    const auto blades = pen.At(Project({0, 44 + pose.bob, pose.lean * 0.85 - 4}, facing));
    switch (back.gear) {
        case Gear::None: break;
        case Gear::Cape: return Cape(pen, back, pose, facing);
        case Gear::Quiver: return Quiver(pen, back, facing);
        case Gear::FeatherWings:
        case Gear::MothWings: return Wings(pen, back, pose, facing);
        case Gear::Pack: return Pack(pen, back);
    }
}

}  // namespace Builder::Figures
