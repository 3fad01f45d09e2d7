/*
 * Draws the hats, in a frame with the centre of the head at the origin and y growing downwards.
 * DrawHat boils the head, facing and sway down to a Fit and passes it to one painter, so the
 * painters need not know about facings. Each painter layers its shapes from far to near and leaves
 * out or reshapes what cannot be seen from behind. The head is expected to be drawn already, since
 * a hat covers parts of it.
 */
#include "Content/Builder/Figures/Puppet.h"

namespace Builder::Figures {
namespace {

constexpr Rgb kRuby = 0xe8405a;

/// What a hat needs to know to be drawn.
struct Fit {
    // The wearer's hat colour. Some hats put it on one detail, such as the band of the straw hat,
    // and Horned does not use it.
    Rgb color;
    double front;  ///< The x of the middle of the brow.
    bool fromBehind;
    // Moves the loose parts: the knot of Headband, the tip of Pointed, the quill of Feathered and
    // the brush of FoxEars.
    double sway;
};

void Headband(Pen& pen, const Fit& fit) {
    pen.Shape("M-26 -13 Q0 -21 26 -13 L26.5 -7 Q0 -14.5 -26.5 -7 Z", fit.color);
    if (!fit.fromBehind) pen.Shape(Path::Oval(fit.front, -14, 6, 3.8), kSteel);
    // The tails reach towards -x from the knot, which sits at the left edge of the head or, from
    // behind, in the middle and turned by -50. A sway of 0.5 gives 10 degrees in the first case
    // and -40 in the second.
    const auto knot = pen.At({fit.fromBehind ? 0.0 : -26.0, -11}, fit.sway * 20 - (fit.fromBehind ? 50 : 0));
    pen.Shape("M0 0 Q-9 -4 -17 3 Q-8 5 0 0 Z M0 0 Q-9 6 -10 16 Q-2 10 0 0 Z", fit.color);
    pen.Shape(Path::Circle(0, 0, 2.8), fit.color);
}

void Tiara(Pen& pen, const Fit& fit) {
    pen.Mirrored([&](double) {
        pen.Shape("M23 -6 Q22 -18 35 -27 Q36 -21 32 -17 L36 -17 Q35 -12 30 -10 L33 -9 Q29 -3 23 -6 Z", kWhite);
    });
    if (fit.fromBehind) return;
    // The middle of this curve lies at y = -14, so the jewel at -15 sits on the band; move them
    // together.
    pen.Limb(Path().Move({-24, -9}).Curve({fit.front, -19}, {24, -9}), 2.4, fit.color);
    const auto brow = pen.At({fit.front, -15});
    pen.Shape("M0 -7 L5 0 L0 5 L-5 0 Z", fit.color);
    pen.Fill(Path::Oval(0, -0.4, 2, 2.6), kRuby);
}

void Pointed(Pen& pen, const Fit& fit) {
    const auto tilt = pen.At({0, -13}, -6);
    pen.Shape("M-37 3 C-32 -12 32 -12 37 3 C24 9 18 2 0 2 C-18 2 -24 9 -37 3 Z", fit.color);
    // The cone and the star both hang on this point, so the star follows the sway: a sway of 1
    // moves the tip from (-25, -24) to (-28, -22).
    const Point tip{-25 - fit.sway * 3, -24 + fit.sway * 2};
    pen.Shape(Path()
                  .Move({-20, -4})
                  .Curve({-15, -16}, {-10, -24})
                  .Curve({-16, -27}, tip)
                  .Curve({-12, -42}, {4, -32})
                  .Curve({15, -20}, {20, -4})
                  .Curve({0, 1}, {-20, -4}),
              fit.color);
    // Covers the line where the cone meets the brim.
    pen.Shape("M-20 -4 Q0 1 20 -4 L18 -10 Q0 -5 -17.5 -10 Z", kGold);
    pen.Shape(Path::Star(tip + Point{-1, 4}, 5, 5, 2.4), kGold);
    if (!fit.fromBehind) pen.Shape(Path::Oval(fit.front, -5, 3.6, 4), 0x7fe3ff);
}

void Feathered(Pen& pen, const Fit& fit) {
    {
        // Drawn first so that the hat hides the root of the feather; the block keeps the sway's
        // turn off the hat itself.
        const auto quill = pen.At({-15, -19}, fit.sway * -8);
        pen.Shape("M2 2 C-12 -2 -18 -14 -17 -26 C-5 -22 3 -12 2 2 Z", 0xe8553f);
        pen.Line("M1 1 Q-7 -10 -14 -22", 1, kCream);
    }
    pen.Shape("M-25 -12 Q-18 -32 -2 -36 Q18 -32 25 -13 Z", fit.color);
    pen.Shape("M-30 -6 L-25 -21 Q0 -22 33 -12 Q26 -8 14 -11 Q-10 -15 -30 -6 Z", Lighter(fit.color, 0.18));
    pen.Shape(Path::Circle(-15, -16, 2.6), kGold);
}

void FoxEars(Pen& pen, const Fit& fit) {
    pen.Mirrored([&](double) {
        pen.Shape("M8 -26 Q16 -39 27 -42 Q31 -28 25 -15 Z", fit.color);
        if (!fit.fromBehind) pen.Fill("M14 -26 Q19 -34 24.6 -36.5 Q26.4 -28 23.6 -21 Z", kCream);
    });
    // From behind the hood closes over the whole back of the head; otherwise it is an arch that
    // leaves the face open.
    pen.Shape(fit.fromBehind ? "M-29 6 C-33 -40 33 -40 29 6 Q22 21 0 27 Q-22 21 -29 6 Z"
                             : "M-29 6 C-33 -40 33 -40 29 6 C24 -21 -24 -21 -29 6 Z",
              fit.color);
    // Views that show the face end here with a pale edge along the opening; the seam and the brush
    // below belong to the back.
    if (!fit.fromBehind) return pen.Limb("M-28 5 C-24 -21 24 -21 28 5", 3, kCream);
    pen.Limb("M-28 7 Q-21 20 0 26 Q21 20 28 7", 3, kCream);
    pen.Line("M0 -27 L0 0 M-2.5 -20 L2.5 -20 M-2.5 -13 L2.5 -13 M-2.5 -6 L2.5 -6", 1.1, Darker(fit.color, 0.45));
    const auto brush = pen.At({0, 0}, fit.sway * 14);
    pen.Shape("M0 0 C11 6 9 17 0 22 C-9 17 -11 6 0 0 Z", fit.color);
    pen.Flat("M-6 15 L-3 13 L0 16 L3 13 L6 15 Q4 20 0 22 Q-4 20 -6 15 Z", kCream);
}

void Straw(Pen& pen, const Fit& fit) {
    pen.Shape("M-39 -9 Q-18 -22 0 -39 Q18 -22 39 -9 Q0 -15 -39 -9 Z", 0xe9c877);
    pen.Line("M0 -37 L-22 -12.5 M0 -37 L-8 -13.5 M0 -37 L8 -13.5 M0 -37 L22 -12.5", 0.9, 0xa9803a);
    pen.Line("M-15 -25 Q0 -22 15 -25", 3, fit.color);
    pen.Shape(Path::Circle(0, -38, 2.8), fit.color);
}

void Crown(Pen& pen, const Fit& fit) {
    const auto tilt = pen.At({2, -21}, 7);
    pen.Shape("M-13 -4 C-14 -21 14 -21 13 -4 Z", fit.color);
    pen.Shape("M-15 1 L-19 -16 L-9 -8 L0 -20 L9 -8 L19 -16 L15 1 Q0 4 -15 1 Z", kGold);
    // The pearls repeat the three upper points of the gold outline, so a change to one needs the
    // same change to the other.
    for (const Point pearl : {Point{-19, -16}, Point{0, -20}, Point{19, -16}})
        pen.Shape(Path::Circle(pearl.x, pearl.y, 2.3), kWhite);
    // The crown is narrower than the head, so its ruby moves by half the brow's shift: 3.5 in
    // profile.
    if (!fit.fromBehind) pen.Shape(Path::Oval(fit.front / 2, -4, 2.8, 3.3), kRuby);
}

void Turban(Pen& pen, const Fit& fit) {
    pen.Shape("M-26 -4 C-40 -46 40 -46 26 -4 Q12 -8 0 -13 Q-12 -8 -26 -4 Z", fit.color);
    pen.Line("M0 -13 Q14 -26 25 -25 M0 -13 Q-14 -26 -25 -25 M0 -16 Q4 -30 13 -33 M4 -12 Q18 -17 27 -14", 1.1,
             Darker(fit.color, 0.35));
    pen.Shape("M0 -20 Q-7 -34 4 -44 Q7 -31 0 -20 Z", 0x46b8a8);
    pen.Shape(Path::Oval(0, -18, 4, 5), kRuby);
}

// The metal is a separate argument because the wearer's colour goes to the plume of Plumed.
// Callers draw plume or horns first, so that the helmet covers their roots.
void Helmet(Pen& pen, const Fit& fit, Rgb metal) {
    // The front outline runs down both cheeks and dips to (0, 2) between the eyes as a nose guard.
    pen.Shape(fit.fromBehind ? "M-27 12 C-36 -44 36 -44 27 12 Q0 22 -27 12 Z"
                             : "M-27 12 C-36 -44 36 -44 27 12 L20 14 L19 -5 L3 -4 L0 2 L-3 -4 L-19 -5 L-20 14 Z",
              metal);
    pen.Limb("M-25 -8 Q0 -12 25 -8 M0 -28 L0 -4", 2.4, kGold);
}

void Plumed(Pen& pen, const Fit& fit) {
    pen.Shape("M-3 -28 C-6 -46 18 -48 24 -30 Q12 -38 4 -27 Z", fit.color);
    Helmet(pen, fit, kSteel);
}

void Horned(Pen& pen, const Fit& fit) {
    pen.Mirrored([&](double) { pen.Shape("M20 -12 C40 -12 44 -30 35 -43 C35 -30 29 -25 17 -24 Z", kCream); });
    Helmet(pen, fit, 0x6d7288);
}

void Top(Pen& pen, const Fit& fit) {
    const auto tilt = pen.At({2, -17}, 8);
    pen.Shape("M-29 -1 Q0 -10 29 -1 Q0 9 -29 -1 Z", fit.color);
    pen.Shape("M-15 -2 L-18 -26 Q0 -31 18 -26 L15 -2 Q0 2 -15 -2 Z", fit.color);
    pen.Shape("M-15 -2 Q0 2 15 -2 L15.8 -8 Q0 -4 -15.8 -8 Z", kRuby);
}

void Blossom(Pen& pen, const Fit& fit) {
    for (const Point at : {Point{-18, -16}, Point{19, -15}}) {
        for (int petal = 0; petal < 5; ++petal) {
            // The turn lasts for one petal, so the angles 0, 72, 144, 216 and 288 do not add up.
            // The gold disc comes last to cover the inner ends.
            const auto turned = pen.At(at, petal * 72);
            pen.Shape(Path::Oval(0, -4.4, 3.2, 3.8), fit.color);
        }
        pen.Shape(Path::Circle(at.x, at.y, 2.4), kGold);
    }
}

}  // namespace

void DrawHat(Pen& pen, const Head& head, Facing facing, double sway) {
    // Filled by position, so the order must match the fields of Fit. The brow lies 7 to the right
    // in profile and at 0 otherwise.
    const Fit fit{head.hatColor, facing == Facing::Right ? 7.0 : 0.0, facing == Facing::Up, sway};
    switch (head.hat) {
        case Hat::None: break;
        case Hat::Headband: return Headband(pen, fit);
        case Hat::Tiara: return Tiara(pen, fit);
        case Hat::Pointed: return Pointed(pen, fit);
        case Hat::Feathered: return Feathered(pen, fit);
        case Hat::FoxEars: return FoxEars(pen, fit);
        case Hat::Straw: return Straw(pen, fit);
        case Hat::Crown: return Crown(pen, fit);
        case Hat::Turban: return Turban(pen, fit);
        case Hat::Plumed: return Plumed(pen, fit);
        case Hat::Horned: return Horned(pen, fit);
        case Hat::Top: return Top(pen, fit);
        case Hat::Blossom: return Blossom(pen, fit);
    }
}

}  // namespace Builder::Figures
