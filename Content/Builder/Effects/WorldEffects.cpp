/*
 * Defines the effects that belong to the world rather than to a skill, and lists them with their
 * frame counts. Each is a function of the pen and a time, layered from the shared light pieces,
 * mostly from the ground up. Some are shaped so that time 1 matches time 0 and they can repeat;
 * others fade out through Envelope or 1 - time.
 */
#include <cmath>

#include "Content/Builder/Effects/Catalogue.h"

namespace Builder::Effects {
namespace {

void JumpPoint(Pen& pen, double time) {
    // Turns by 60 degrees per cycle, exactly the symmetry of the pattern, so it loops without a
    // jump.
    Sigil(pen, 66, time * 60, kFrost, 1);
    Column(pen, 50, 135, kFrost, 0.95 + 0.15 * std::sin(kTurn * time));
    // Two rings half a cycle apart: while one fades at the top, the other is on its way up.
    for (const double lag : {0.0, 0.5}) {
        const double age = std::fmod(time + lag, 1);
        const auto risen = pen.At({0, -age * 95});
        GroundRing(pen, 50 - age * 8, 1.8, kFrost, Envelope(age) * 0.75);
    }
    Motes(pen, time, 52, 120, kFrost, 1);
}

void Selection(Pen& pen, double time) {
    const auto flat = pen.At({}, 0, 1, kGroundSquash);
    Beam(pen, Path::Circle(0, 0, 38), 3.4, kAmber, 0.95);
    for (int i = 0; i < 4; ++i) {
        // In one cycle each of the four pointers moves 90 degrees into the place of the next, so
        // the loop has no seam.
        const auto turned = pen.At({}, (i + time) * 90);
        pen.Flat("M41 0 L56 -9 L52 0 L56 9 Z", kAmber);
    }
}

void Click(Pen& pen, double time) {
    GroundRing(pen, 8 + 24 * EaseOut(time), 2.4, kLeaf, 1 - time);
    GroundRing(pen, 2 + 14 * time, 1.8, kLeaf, Envelope(time));
    // The chevron starts 26 above its resting place and settles there.
    const auto dropped = pen.At({0, -26 * (1 - EaseOut(time))});
    Beam(pen, "M-8 -14 L0 -4 L8 -14", 3.2, kLeaf, Envelope(time));
}

void Smoke(Pen& pen, double time, Rgb color) {
    constexpr int kPuffs = 9;
    for (int i = 0; i < kPuffs; ++i) {
        const Point out = Polar(i * 360.0 / kPuffs, 10 + 28 * EaseOut(time));
        const Point center{out.x, out.y * 0.6 - 16 - time * 26 * Scatter(i)};
        // The factor falls from 1.1 to 0.1, so the radius stays positive to the end.
        const double radius = (11 + 7 * Scatter(i, 1)) * (1.1 - time * time);
        pen.Fill(Path::Circle(center.x, center.y, radius), Darker(color, 0.2), Envelope(time) * 0.85);
        // The lighter disc is smaller and shifted up and left, which leaves a shaded rim at the
        // lower right.
        pen.Fill(Path::Circle(center.x - 2, center.y - 2, radius * 0.78), color, Envelope(time) * 0.85);
    }
}

void MonsterRevival(Pen& pen, double time) {
    GroundRing(pen, 14 + 40 * EaseOut(time), 3, kViolet, Envelope(time));
    Smoke(pen, time, 0xc8a8f0);
    Motes(pen, time * 0.6, 38, 90, kViolet, Envelope(time));
}

void Grave(Pen& pen, double time) {
    Smoke(pen, time, 0xf0e8dc);
    // Turned by -90 degrees, the comet heads upwards with its tail below, swaying 6 to either
    // side.
    const auto soul = pen.At({6 * std::sin(kTurn * time), -30 - 75 * time}, -90);
    Comet(pen, time * 2, 8 * Envelope(time) + 0.5, 0xa8e4ff);
}

void Revival(Pen& pen, double time) {
    SigilUnderfoot(pen, 54, time * 90, 0xfff0b4, Envelope(time));
    // An alpha above 1 is fine here: Column multiplies it by at most 0.26, which gives 0.39.
    Column(pen, 42 * (1 - time * time * 0.6), 175, 0xfff0b4, Envelope(time) * 1.5);
    Motes(pen, time, 46, 140, kAmber, Envelope(time));
}

void LevelUp(Pen& pen, double time) {
    const double alpha = Envelope(time);
    GroundRing(pen, 20 + 75 * EaseOut(time), 4, kAmber, 1 - time);
    SigilUnderfoot(pen, 52, -time * 120, kAmber, alpha);
    Column(pen, 40, 60 + 120 * EaseOut(time), kAmber, alpha * 1.3);
    Motes(pen, time * 1.4, 58, 150, kAmber, alpha);
    for (int i = 0; i < 3; ++i) {
        const auto risen = pen.At({0, -40 - EaseOut(time) * 110 + i * 15});
        // The top chevron is the strongest; those below get thinner (4.6, 3.6, 2.6) and fainter
        // (1, 0.75, 0.5).
        Beam(pen, "M-17 8 L0 -5 L17 8", 4.6 - i, kAmber, alpha * (1 - i * 0.25));
    }
}

}  // namespace

std::vector<Effect> WorldEffects() {
    return {{"jump_point", 12, JumpPoint},
            {"selection", 12, Selection},
            {"monster_revival", 10, MonsterRevival},
            {"revival", 12, Revival},
            {"level_up", 16, LevelUp},
            {"grave", 12, Grave},
            {"click", 8, Click}};
}

}  // namespace Builder::Effects
