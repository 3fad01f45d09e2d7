/*
 * Defines the effects of skills, missiles and hits, and lists them with their frame counts and
 * aims. Effects that differ only in colour, size or emblem come from factories that return a
 * closure; the rest are plain functions. Both kinds take the pen and a time and build the picture
 * from the shared light pieces. Aimed effects are drawn around the chest, while the others start
 * from the ground and lift themselves where needed.
 */
#include <cmath>

#include "Content/Builder/Effects/Catalogue.h"

namespace Builder::Effects {
namespace {

constexpr Rgb kGhost = 0x5af0d0;

using Drawing = std::function<void(Pen&, double)>;

Drawing Slash(Rgb color, double radius, double width) {
    // Captures by value, because the closure outlives this call.
    return [=](Pen& pen, double time) {
        const auto ahead = pen.At({10, 0}, 0, 1, 0.8);
        // The leading end eases out while the trailing end speeds up, so the arc opens and then
        // closes. At time 0.5 it spans about -78 to 73 degrees.
        Crescent(pen, radius, -110 + 130 * time * time, -10 + 95 * EaseOut(time), width * (1 - time * 0.5), color,
                 Envelope(time));
    };
}

void Whirlwind(Pen& pen, double time) {
    GroundRing(pen, 40 + 70 * EaseOut(time), 2.5, kAmber, 0.8 - time * 0.8);
    for (int i = 0; i < 3; ++i) {
        const auto level = pen.At({0, -22 - i * 15}, i * 5 - 5, 1, kGroundSquash);
        const double lead = time * 620 + i * 120;
        // Three trails of 190 degrees, 120 apart, turn by 620 degrees in all. Those higher up have
        // a smaller radius.
        Crescent(pen, 70 + 30 * EaseOut(time) - i * 8, lead - 190, lead, 24, i == 1 ? kFire : kAmber, Envelope(time));
    }
}

Drawing Aura(Rgb color, const char* emblem) {
    // Only the pointer to the emblem is captured, so the text must live as long as the effect;
    // string literals do.
    return [=](Pen& pen, double time) {
        const double alpha = Envelope(time);
        SigilUnderfoot(pen, 30 + 20 * EaseOut(time), time * 80, color, alpha);
        Column(pen, 38, 130, color, alpha * 0.8);
        Motes(pen, time, 44, 110, color, alpha);
        const auto risen = pen.At({0, -75 - 50 * EaseOut(time)}, 0, 0.6 + 0.5 * EaseOut(time));
        pen.Fill(emblem, color, alpha * 0.6);
        Beam(pen, emblem, 2.6, color, alpha);
    };
}

void Gathering(Pen& pen, double time) {
    SigilUnderfoot(pen, 46, time * 70, kViolet, Envelope(time) * 0.85);
}

Drawing Missile(double radius, Rgb color) {
    return [=](Pen& pen, double time) { Comet(pen, time, radius, color); };
}

void GaleArrow(Pen& pen, double time) {
    Comet(pen, time, 11, kLeaf);
    for (int i = 0; i < 3; ++i) {
        // At the end of a cycle each ring has reached the place where the next one began, and the
        // last has faded to 0, so the stream seems to flow on when repeated.
        const double age = (i + time) / 3;
        Beam(pen, Path::Oval(-age * 56, 0, 4 + age * 3, 12 + age * 10), 1.8, kLeaf, 1 - age);
    }
    const auto tip = pen.At({18, 0}, 0, 1.2);
    Arrow(pen, kLeaf);
}

Drawing Impact(Rgb color, double radius) {
    return [=](Pen& pen, double time) {
        // Hits are not aimed, so their origin is the ground and they must rise to the chest
        // themselves.
        const auto chest = pen.At(kChest, 20);
        Beam(pen, Path::Circle(0, 0, radius * 0.7 * EaseOut(time)), 3 * (1 - time), color, 1 - time);
        Sparks(pen, time, radius, color);
        Twinkle(pen, {}, radius * 0.85 * (1 - time * 0.8), color, 1 - time * time);
    };
}

void Claws(Pen& pen, double time) {
    for (int i = -1; i <= 1; ++i) {
        // The centres lie to the left of the chest, so that arcs of radius 54 cut across it: the
        // middle one passes 12 to the right of the figure's axis.
        const auto scratch = pen.At(kChest + Point{-42 + i * 11, -30 + i * 5});
        Crescent(pen, 54, -12 + 45 * time * time, 40 + 48 * EaseOut(time), 9, kBlood, Envelope(time));
    }
}

void Explosion(Pen& pen, double time) {
    GroundRing(pen, 20 + 50 * EaseOut(time), 3, kFire, 1 - time);
    const auto chest = pen.At(kChest + Point{0, -time * 14});
    pen.Glow({}, 72, kFire, Envelope(time) * 0.8);
    double size = 1;
    // Layers go from large and dark to small and bright. They share the same Scatter values, so
    // each puff has its hotter core inside it.
    for (const Rgb heat : {Rgb{0xd8401c}, kFire, kAmber, Rgb{0xfff8d8}}) {
        for (int i = 0; i < 8; ++i) {
            const Point puff = Polar(i * 45 + 30 * Scatter(i), (8 + 30 * EaseOut(time)) * (0.3 + size * 0.7));
            // The limit of 0 matters for the hottest layer: its size is 0.37, so the factor would
            // turn negative after a time of about 0.69.
            pen.Fill(Path::Circle(puff.x, puff.y, (15 + 8 * Scatter(i, 1)) * std::max(0.0, size + 0.1 - time * time)),
                     heat, Envelope(time));
        }
        size -= 0.21;
    }
    Sparks(pen, time, 70, kAmber);
}

Drawing Eruption(Rgb shard, Rgb light) {
    return [=](Pen& pen, double time) {
        GroundRing(pen, 18 + 44 * EaseOut(time), 3.5, light, 1 - time);
        pen.Glow({0, -24}, 56, light, Envelope(time) * 0.6);
        // Grown in full by a third of the time, held, and drawn back into the ground once Envelope
        // starts to fall.
        const double growth = EaseOut(time * 3) * Envelope(time);
        for (const int i : {-3, 3, -2, 2, 0, -1, 1}) {
            const auto rooted = pen.At({i * 10, 9 - i * i}, i * 12);
            Shard(pen, growth * (i == 0 ? 70 : 50 - std::abs(i) * 7), shard);
        }
        Motes(pen, time * 0.7, 48, 90, light, Envelope(time));
    };
}

void ArrowRain(Pen& pen, double time) {
    constexpr int kArrows = 6;
    for (int i = 0; i < kArrows; ++i) {
        // Arrow i starts 0.3 after the one before and is gone at 1.9. For the last, 3.4 - 5 * 0.3
        // = 1.9, so the rain ends exactly at time 1; more arrows would be cut off.
        const double age = time * 3.4 - i * 0.3;  // an arrow lands at 1
        if (age < 0 || age > 1.9) continue;
        // The remainder deals out the columns -3, 2, 0, -2, 3 and 1, so no two arrows share one
        // and neighbours do not fall in sequence.
        const auto spot = pen.At({(i * 5 % 7 - 3) * 11, Scatter(i) * 22 - 14});
        if (age > 1) GroundRing(pen, 6 + 20 * (age - 1), 2, kLeaf, 1.9 - age);
        // It comes in from -105 degrees, opposite to its heading of 75, so it flies along its own
        // shaft. Once it has landed the distance stays 0 and the arrow sticks.
        const auto falling = pen.At(Polar(-105, 105 * std::max(0.0, 1 - age)), 75);
        Arrow(pen, kLeaf);
    }
}

}  // namespace

std::vector<Effect> SkillEffects() {
    return {
        {"slash", 5, Slash(0x9ad8ff, 60, 15), Aim::Facing},
        {"heavy_slash", 6, Slash(kFire, 76, 28), Aim::Facing},
        {"whirlwind", 10, Whirlwind},
        {"gathering", 8, Gathering},
        {"iron_will", 12, Aura(kAmber, "M0 -18 Q8 -13 16 -13 Q17 10 0 19 Q-17 10 -16 -13 Q-8 -13 0 -18 Z")},
        {"inner_flame", 12, Aura(kFire, kFlameOutline)},
        {"hawk_eye", 12, Aura(kFrost, "M-21 0 Q0 -21 21 0 Q0 21 -21 0 Z M0 -7 Q7 0 0 7 Q-7 0 0 -7 Z")},
        {"mending", 12, Aura(kLeaf, "M0 16 C-32 -4 -11 -25 0 -8 C11 -25 32 -4 0 16 Z")},
        {"spark", 3, Missile(8, kViolet), Aim::Flight},
        {"fireball", 4, Missile(14, kFire), Aim::Flight},
        {"ghost_fire", 3, Missile(9, kGhost), Aim::Flight},
        {"arrow", 1, [](Pen& pen, double) { Arrow(pen, kWhite); }, Aim::Flight},
        {"gale_arrow", 3, GaleArrow, Aim::Flight},
        {"hit", 6, Impact(kAmber, 38)},
        {"heavy_hit", 7, Impact(kFire, 60)},
        {"spark_hit", 6, Impact(kViolet, 42)},
        {"gale_hit", 7, Impact(kLeaf, 58)},
        {"claws", 6, Claws},
        {"explosion", 10, Explosion},
        {"frost", 10, Eruption(0x8ad8ff, kFrost)},
        {"quake", 10, Eruption(0xa87850, kFire)},
        {"arrow_rain", 12, ArrowRain},
    };
}

}  // namespace Builder::Effects
