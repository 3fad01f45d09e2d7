#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Content/Builder/Figures/Monsters.h"
#include "Content/Builder/Figures/Tile.h"
#include "Content/Builder/Figures/Wardrobe.h"
#include "Content/Builder/Steps.h"
#include "Content/Builder/Tables/Tables.h"
#include "Content/Builder/Tools/Parallel.h"
#include "Content/Builder/Tools/Pictures.h"

namespace Builder::Figures {
namespace {

constexpr int kHeadSize = 80;
constexpr int kSmallHeadSize = 44;
constexpr Rgb kSlate = 0x4a5068;
constexpr Rgb kTownsfolkTheme = 0xc8983c;
constexpr Rgb kMonsterTheme = 0x9a3430;
// The tint shader's units: the table's saturation and lightness are counted in 250ths and 100ths.
constexpr double kSaturationUnit = 250;
constexpr double kLightnessUnit = 100;

// Takes the person by value, so that clearing the back leaves the caller's one as it was. The
// offset of 77 at a scale of 1.05 puts the point 73.3 units above the figure's origin at the pen's
// origin. The head is drawn after the outfit and so lies over it.
Canvas Bust(int size, Rgb theme, Person person) {
    person.back = {};
    return DrawTile(size, theme, [&](Pen& pen) {
        const auto closeUp = pen.At({0, 77}, 0, 1.05);
        Draw(pen, person.outfit, {}, Facing::Down);
        Draw(pen, person.head, {}, Facing::Down);
    });
}

/// The top of the monster, filling the tile whatever its size.
Canvas MonsterHead(Monster monster, const Store::MonsterView& look) {
    // The monster is drawn once just to be measured. Its feet are at the centre of this canvas, so
    // one rising more than 200 units above them would be cut off and measured too small.
    constexpr int kProbeSize = 400;
    // Shares of the monster's height and width: the feet and the tips of wings and arms are left out.
    constexpr double kShownHeight = 0.8;
    constexpr double kShownWidth = 0.7;
    constexpr double kRoom = 68;  // Of the tile's 80.
    const PixelRect drawn = DrawCentered(kProbeSize, kProbeSize, [&](Pen& pen) { monster(pen, {}); }).DrawnBounds();
    // The larger shown side decides. A monster 100 wide and 120 high counts as 70 by 96, which
    // gives 68 / 96 = 0.708. If its top is 110 above its feet, the feet go to -34 + 77.9 = 43.9,
    // below the tile's edge at 40, while the top sits at -34.
    const double scale = kRoom / std::max(drawn.width * kShownWidth, drawn.height * kShownHeight);
    const Point top{drawn.x + drawn.width / 2.0 - kProbeSize / 2, drawn.y - kProbeSize / 2.0};
    Canvas figure = DrawCentered(
        kHeadSize, kHeadSize,
        [&](Pen& pen) {
            const auto tile = pen.At({}, 0, kHeadSize / 80.0);
            const auto placed = pen.At({-top.x * scale, -kRoom / 2 - top.y * scale}, 0, scale);
            monster(pen, {});
        },
        1.05);
    // Tinted on its own canvas, before it goes onto the tile, so that the tile keeps its theme
    // colour. A saturation of 125 is passed on as 0.5.
    if (look.hue != 0 || look.saturation != 0 || look.lightness != 0) {
        figure.ShiftColors(look.hue, look.saturation / kSaturationUnit, look.lightness / kLightnessUnit);
    }
    return DrawTile(kHeadSize, kMonsterTheme, [&](Pen& pen) {
        // Undoes the scale of the figure's canvas, so that its pixels cover the tile's 80 units
        // whatever kHeadSize is.
        const auto pixels = pen.At({-40, -40}, 0, 80.0 / kHeadSize);
        pen.Picture(figure, {0, 0});
    });
}

// The wizard moves the free hand and gets a charge, the archer moves the weapon hand, and any
// other calling keeps the base pose.
Pose HeroicPose(Calling calling) {
    Pose pose{.weaponHand = {25, 38, 8},
              .freeHand = {-21, 30, 4},
              .weaponFoot = {8.5, 0, 2},
              .freeFoot = {-8.5, 0, 0},
              .blade = {0.3, 1, 0.1},
              .shaft = {0.2, 1, 0},
              .sway = 0.7};
    if (calling == Calling::Wizard) {
        pose.freeHand = {-25, 40, 8};
        pose.charge = 0.6;
    }
    if (calling == Calling::Archer) pose.weaponHand = {31, 36, 8};
    return pose;
}

Canvas Painting(const Race& race) {
    return DrawCentered(
        340, 440,
        [&](Pen& pen) {
            pen.Glow({0, 0}, 170, race.theme, 0.6);
            pen.Line(Path::Circle(0, -10, 146), 2, Lighter(race.theme, 0.5), 0.45);
            pen.Line(Path::Star({0, -10}, 12, 140, 122), 1.2, Lighter(race.theme, 0.5), 0.3);
            // Nine sparks 40 degrees apart go once round. The remainder scatters their distance
            // without randomness, so each run draws the same picture: 128, 139, 150, 135 and so
            // on.
            for (int i = 0; i < 9; ++i) {
                const Point spark = Point{0, -10} + Polar(i * 40 + 12, 128 + i * 37 % 26);
                pen.Glow(spark, 13, kGold, 0.6);
                pen.Fill(Path::Star(spark, 4, 5 + i % 3 * 2, 1.6), kCream);
            }
            // From here on, units are those of the figure, whose feet stand on the origin. The
            // base reaches 11.25 units down, which is 216.3 on the canvas and just inside its
            // lower edge at 220.
            const auto ground = pen.At({0, 182}, 0, 3.05);
            pen.Shape("M-40 0 L-40 3 C-38 14 38 14 40 3 L40 0 Z", Darker(kSlate, 0.25));
            pen.Shape(Path::Oval(0, 0, 40, 8.5), kSlate);
            pen.Line(Path::Oval(0, 0, 35, 6.6), 0.6, kGold);
            pen.Fill(Path::Oval(0, 1, 21, 4.4), 0x14101e, 0.45);
            Draw(pen, race.person, HeroicPose(race.calling), Facing::Down);
        },
        0.85);
}

Canvas Badge(const Race& race) {
    return DrawCentered(48, 48, [&](Pen& pen) {
        pen.Shape(Path::Circle(0, 0, 21.5), Darker(race.theme, 0.4));
        // With its outline this ring reaches 21.5 + 2.05 = 23.55 from the centre, just within the
        // picture's 24. It covers the outline of the disc, and the weapon is drawn over both.
        pen.Limb(Path::Circle(0, 0, 21.5), 1.6, kGold);
        const Point grip = race.calling == Calling::Archer   ? Point{5, -5}
                           : race.calling == Calling::Wizard ? Point{-5, 5}
                                                             : Point{-8, 8};
        const auto crossed =
            pen.At(grip, race.calling == Calling::Archer ? -45 : 45, race.calling == Calling::Wizard ? 0.42 : 0.56);
        DrawUpright(pen, race.person.weapon, race.calling == Calling::Archer ? 0.4 : 0);
    });
}

// The name becomes the file name. The emblem is path data that is parsed only when the flag is
// drawn, so a malformed one compiles and then throws at run time.
struct Country {
    const char* name;
    Rgb field;
    const char* emblem;
};

constexpr Country kCountries[] = {
    {"ember", 0xc8402f, "M0 10 C-14 8 -10 -4 -6 -8 Q-5 -3 -3 -3 Q-4 -11 2 -16 C2 -8 10 -6 10 2 Q9 9 0 10 Z"},
    {"tide", 0x2f6ac8, "M-12 8 C-13 -14 6 -18 11 -6 C3 -11 -2 -3 3 2 Q7 5 12 2 Q8 12 -12 8 Z"},
    {"thorn", 0x35904a, "M-1 11 L-1 6 C-14 4 -11 -8 0 -16 C11 -8 14 4 1 6 L1 11 Z"},
    {"moon", 0x7a48b8, "M3 -14 C-15 -14 -15 11 2 10 Q9 9 11 2 C0 8 -8 -7 3 -14 Z"},
};

Canvas Flag(const Country& country) {
    return DrawCentered(48, 48, [&](Pen& pen) {
        pen.Shape("M-17 -20 L17 -20 L17 13 L0 23 L-17 13 Z", country.field);
        pen.Line("M-14.2 -19 L-14.2 11.4 L0 19.8 L14.2 11.4 L14.2 -19", 1.3, kGold);
        // Drawn after the gold trim to hide its open upper ends: with its outline the bar reaches
        // down to -17.95, and the trim starts at -19.
        pen.Limb("M-20 -20.5 L20 -20.5", 2.6, kGold);
        const auto centre = pen.At({0, 1}, 0, 0.95);
        pen.Shape(country.emblem, kCream);
    });
}

void SaveRace(const Race& race, const Folders& folders) {
    const std::string file = fmt::format("{}_{}.png", race.name, race.sex);
    // Drawn once and saved under two names. The small head is drawn anew at its own size and goes
    // to the work folder, not the output.
    const Canvas head = Bust(kHeadSize, race.theme, race.person);
    SavePicture(head, folders.output / "UI/race_head" / file);
    SavePicture(head, folders.output / fmt::format("UI/race_head/{}_icon_{}.png", race.name, race.sex));
    SavePicture(Bust(kSmallHeadSize, race.theme, race.person), folders.work / "common" / file);
    SavePicture(Painting(race), folders.output / "UI/painting" / file);
    SavePicture(Badge(race), folders.output / "UI/race_badge" / file);
}

// The portraits that rows without one of their own fall back on, and the blank one of an unknown race.
void SaveStrangers(const std::filesystem::path& folder) {
    // Takes the first of the townsfolk, and the line below the last of the monsters, so neither
    // list may be empty.
    SavePicture(Bust(kHeadSize, kTownsfolkTheme, Townsfolk().front()), folder / "npc_head.png");
    SavePicture(MonsterHead(Monsters().back(), {}), folder / "monster_head.png");
    SavePicture(DrawTile(kHeadSize, kSlate,
                         [](Pen& pen) {
                             // Move starts a second outline for the shoulders. It is left open, as
                             // filling closes it along the bottom edge.
                             pen.Fill(Path::Circle(0, -6, 18).Move({-28, 40}).Curve({-26, 6}, {26, 6}, {28, 40}),
                                      Darker(kSlate, 0.55));
                         }),
                folder / "null_head.png");
}

/// Each monster and NPC row gets a portrait of its own, named by its id and drawn like its sprites, tint and all.
void SaveTargets(const Tables& tables, const std::filesystem::path& folder) {
    // Holds functions rather than pictures: the tables are searched here in sequence, and the
    // costly drawing waits for the parallel loop.
    std::vector<std::pair<std::string, std::function<Canvas()>>> heads;
    for (const auto& [id, source] : tables.Of<Store::MonsterInfo>()) {
        const auto view = tables.Of<Store::MonsterView>().find(source.row.viewId);
        const std::span<const Monster> monsters = Monsters();
        if (view == tables.Of<Store::MonsterView>().end()) continue;
        const Store::MonsterView& look = view->second.row;
        // Looks count from 1, so look 3 is the monster at index 2. A row with a look outside the
        // list, like one whose view is not found, gets no file.
        if (look.bodyLook < 1 || look.bodyLook > std::ssize(monsters)) continue;
        heads.emplace_back(fmt::format("monster_{}", source.row.id),
                           [=] { return MonsterHead(monsters[look.bodyLook - 1], look); });
    }
    for (const auto& [id, source] : tables.Of<Store::NpcInfo>()) {
        const std::span<const Person> townsfolk = Townsfolk();
        const int look = source.row.look;
        if (look < 1 || look > std::ssize(townsfolk)) continue;
        heads.emplace_back(fmt::format("npc_{}", source.row.id),
                           [=] { return Bust(kHeadSize, kTownsfolkTheme, townsfolk[look - 1]); });
    }
    // The lambda refers to `folder` and to the entries of `heads`, so all drawing has to be done
    // before this function returns.
    ParallelForEach(heads, [&](const auto& head) { SavePicture(head.second(), folder / (head.first + ".png")); });
}

}  // namespace
}  // namespace Builder::Figures

void Builder::DrawPortraits(const Folders& folders) {
    using namespace Figures;
    const std::span<const Race> races = Races();
    ParallelForEach(races, [&](const Race& race) { SaveRace(race, folders); });
    SaveStrangers(folders.output / "UI/race_head");
    // The tables are a temporary that lives until this call ends, so nothing may hold on to their
    // rows afterwards.
    SaveTargets(ReadTables(folders.source), folders.output / "UI/race_head");
    for (const Country& country : kCountries) {
        SavePicture(Flag(country), folders.output / fmt::format("UI/country/{}.png", country.name));
    }
}
