/*
 * Draws the skill and buff icons in code and writes each one as a picture file. A table row pairs
 * a file name and a tile colour with a plain function that draws around the origin. SaveIcons
 * walks both tables and hands each function to DrawTile with that table's size. The drawing
 * functions combine the shared light pieces with weapons and hold no state, so their order in a
 * table does not matter.
 */
#include "Content/Builder/Effects/Icons.h"

#include <fmt/format.h>

#include "Content/Builder/Effects/Light.h"
#include "Content/Builder/Figures/Puppet.h"
#include "Content/Builder/Figures/Tile.h"
#include "Content/Builder/Tools/Pictures.h"

namespace Builder::Effects {
namespace {

constexpr int kSkillIconSize = 48;
constexpr int kBuffIconSize = 24;

struct Icon {
    const char* name;
    Rgb theme;
    void (*draw)(Pen&);
};

void SlashIcon(Pen& pen) {
    Crescent(pen, 30, -170, 30, 10, kFrost, 1);
    const auto held = pen.At({-15, 15}, 45, 1.1);
    DrawUpright(pen, {Arm::Sword});
}

void HeavyBlow(Pen& pen) {
    {
        // The block ends this frame before the sword sets its own; otherwise the sword would be
        // placed relative to the point of impact.
        const auto point = pen.At({15, 16});
        Sparks(pen, 0.5, 34, kAmber);
        Twinkle(pen, {}, 22, kFire);
    }
    const auto held = pen.At({-19, -19}, 135, 1.05);
    DrawUpright(pen, {Arm::Greatsword, kSteel});
}

void WhirlwindIcon(Pen& pen) {
    // Each arc covers 200 degrees and starts 120 after the last, so neighbours overlap by 80 and
    // close into a wheel.
    for (int i = 0; i < 3; ++i) {
        const auto blade = pen.At(Polar(i * 120, 9));
        Crescent(pen, 24, i * 120 - 130, i * 120 + 70, 11, kAmber, 1);
    }
    Twinkle(pen, {}, 11, kAmber);
}

void Shield(Pen& pen, Rgb field) {
    pen.Glow({}, 42, Lighter(field, 0.5));
    // Steel is filled first and the smaller field over it, which leaves a steel rim.
    pen.Shape("M0 -30 Q12 -22 25 -22 Q27 16 0 31 Q-27 16 -25 -22 Q-12 -22 0 -30 Z", kSteel);
    pen.Shape("M0 -23 Q9 -17 19 -16.5 Q19 12 0 24 Q-19 12 -19 -16.5 Q-9 -17 0 -23 Z", field);
    pen.Flat(Path::Star({}, 4, 15, 5), kCream);
}

void Earthsplitter(Pen& pen) {
    pen.Glow({0, 22}, 44, kFire);
    // The outer shards come first so that the middle one covers them. From the outside in, heights
    // are 30, 45 and 60.
    for (const int i : {-2, 2, -1, 1, 0}) {
        const auto rooted = pen.At({i * 11, 30}, i * 13);
        Shard(pen, 60 - std::abs(i) * 15, 0xb88858);
    }
}

void CometIcon(Pen& pen, double radius, Rgb color) {
    // Comet trails towards -x, so a turn of 45 degrees puts the head at the lower right and the
    // tail at the upper left.
    const auto flying = pen.At({11, 11}, 45);
    Comet(pen, 0.2, radius, color);
}

void FrostNova(Pen& pen) {
    for (int i = 0; i < 6; ++i) {
        const auto spoke = pen.At({}, i * 60);
        Beam(pen, "M0 0 L0 -31 M-8 -26 L0 -18 L8 -26", 3.4, 0xa8e4ff);
    }
    Twinkle(pen, {}, 13, kFrost);
}

void InnerFlame(Pen& pen) {
    pen.Glow({0, 6}, 42, kAmber);
    const auto large = pen.At({0, 3}, 0, 1.5);
    pen.Shape(kFlameOutline, kFire);
    pen.Fill("M0 15 C-12 12 -4 4 1 -4 C3 4 13 12 0 15 Z", 0xfff0b4);
}

void Mending(Pen& pen) {
    pen.Glow({}, 42, kLeaf);
    pen.Shape("M0 27 C-52 -6 -18 -40 0 -13 C18 -40 52 -6 0 27 Z", 0xd8ffe4);
    Twinkle(pen, {22, -22}, 11, kLeaf);
    Twinkle(pen, {-22, 20}, 8, kLeaf);
}

void Shot(Pen& pen) {
    const auto held = pen.At({9, -9}, -45, 1.05);
    DrawUpright(pen, {Arm::Bow, 0xe0a85a, 0xd9553f}, 0.9);
}

void Arrows(Pen& pen, std::initializer_list<Point> tips, double degrees, double scale, Rgb trail) {
    for (const Point tip : tips) {
        const auto flying = pen.At(tip, degrees, scale);
        Arrow(pen, trail);
    }
}

void HawkEye(Pen& pen) {
    pen.Glow({}, 42, kFrost);
    const Path eye = "M-32 4 Q-8 -28 32 -8 Q14 32 -32 4 Z";
    pen.Flat(eye, kCream);
    pen.Shape(Path::Circle(1, 0, 13), kAmber);
    pen.Fill(Path::Circle(1, 0, 6.5), 0x2a1a2c);
    pen.Fill(Path::Circle(-3, -4, 3), kWhite);
    pen.Line("M-33 4 Q-8 -28 33 -9", 5, 0x3c2a2c);
}

void GaleArrowIcon(Pen& pen) {
    const auto flying = pen.At({27, -27}, -45, 1.6);
    // The rings sit 11, 22 and 33 behind the point and are 9.5, 13 and 16.5 in half-height, so
    // they widen along the trail. The arrow is drawn last and passes over them.
    for (int i = 1; i <= 3; ++i) Beam(pen, Path::Oval(-i * 11, 0, 3, 6 + i * 3.5), 1.5, kLeaf);
    Arrow(pen, kLeaf);
}

// These three stand in both tables, so a skill and its buff share one drawing and colour. A lambda
// in a row must capture nothing, or it could not become the function pointer in Icon.
constexpr Icon kIronWill{"iron_will", 0x8a6a3c, [](Pen& pen) { Shield(pen, 0xc23a38); }};
constexpr Icon kInnerFlame{"inner_flame", 0x7a2c5c, InnerFlame};
constexpr Icon kHawkEye{"hawk_eye", 0x2c6a9a, HawkEye};

constexpr Icon kSkillIcons[] = {
    {"slash", 0x4a5878, SlashIcon},
    {"heavy_blow", 0x9a2c2c, HeavyBlow},
    {"whirlwind", 0xa8501c, WhirlwindIcon},
    kIronWill,
    {"earthsplitter", 0x5c342c, Earthsplitter},
    {"spark", 0x3c2c7c, [](Pen& pen) { CometIcon(pen, 12, kViolet); }},
    {"fireball", 0x7c201c, [](Pen& pen) { CometIcon(pen, 17, kFire); }},
    {"frost_nova", 0x1c4c9a, FrostNova},
    kInnerFlame,
    {"mending_light", 0x1c7a54, Mending},
    {"shot", 0x3c6a34, Shot},
    {"twin_shot", 0x7a6a24,
     [](Pen& pen) {
         Arrows(pen, {{13, -29}, {29, -13}}, -45, 1.5, kAmber);
     }},
    {"arrow_rain", 0x2c4a6c,
     [](Pen& pen) {
         Arrows(pen, {{-15, 20}, {6, 32}, {24, 16}}, 75, 1.2, kLeaf);
     }},
    kHawkEye,
    {"gale_arrow", 0x146a64, GaleArrowIcon},
};

constexpr Icon kBuffIcons[] = {
    kIronWill, kInnerFlame, kHawkEye, {"protection", 0x3c8ac8, [](Pen& pen) { Shield(pen, 0x3c9ae8); }}};

}  // namespace

void SaveIcons(const std::filesystem::path& output) {
    for (const Icon& icon : kSkillIcons) {
        SavePicture(DrawTile(kSkillIconSize, icon.theme, icon.draw),
                    output / fmt::format("UI/skill/{}.png", icon.name));
    }
    for (const Icon& icon : kBuffIcons) {
        SavePicture(DrawTile(kBuffIconSize, icon.theme, icon.draw), output / fmt::format("UI/buff/{}.png", icon.name));
    }
}

}  // namespace Builder::Effects
