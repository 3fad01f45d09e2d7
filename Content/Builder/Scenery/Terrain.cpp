/*
 * Holds the colours of each mood and paints square ground textures from them that repeat without a
 * seam. `TextureOf` lays down the plain colour and soft blotches, and then adds stones, ripples,
 * grit or blades to suit the terrain. Every random choice comes from one `Dice` that is passed
 * along by reference, so the order of the calls decides the result. Seamlessness rests on
 * `Sprinkle` for loose marks and on `Flagstones` for its rows, which both draw again what crosses
 * an edge.
 */
#include "Content/Builder/Scenery/Terrain.h"

#include <algorithm>

namespace Builder::Scenery {
namespace {

// The six colours follow the order of `Terrain`, which serves as their index. The first mood also
// colours the swatches.
constexpr Mood kMoods[] = {
    {"town", {0x7fb257, 0x5f9a4e, 0xcfae78, 0xbfb09a, 0x4a9cc4, 0x6aa050}, 0x94785e, 0xd8f4f0, true, 0.3},
    {"meadow", {0x8cbe58, 0x69a44c, 0xd6b67c, 0xb8b0a0, 0x50a8cc, 0x74ac50}, 0x9c7c5a, 0xe0f8f4, true, 0.25},
    {"marsh", {0x4c6e62, 0x3b5a58, 0x766c62, 0x6c727e, 0x2c4664, 0x3a5450}, 0x4c4654, 0x6c9c9c, true, 0.42},
    {"autumn", {0xb4a650, 0xa88440, 0xd0a870, 0xb0a08c, 0x4c90a8, 0x9c8c44}, 0x946448, 0xd8ece0, true, 0.3},
    {"snow", {0xe2eaf4, 0xc6d6ea, 0xa8a4ac, 0x98a2b8, 0x74b0d8, 0xeef4fc}, 0x707c9c, 0xffffff, false, 0.3},
    {"cavern", {0x54444e, 0x463844, 0x6c5450, 0x6a5c68, 0xe8581e, 0x221a28}, 0x544052, 0xffd860, false, 0.45},
};

/// Draws `count` marks at random, each again wherever it crosses the texture's edge.
void Sprinkle(Pen& pen, Dice& dice, int count, const std::function<void(double chance)>& draw) {
    for (int mark = 0; mark < count; ++mark) {
        // Braces evaluate from left to right, so x always takes the first number and y the second.
        const Point at{dice.Between(0, kTexturePeriod), dice.Between(0, kTexturePeriod)};
        // Drawn once for all four copies. `draw` has to derive its variations from this number
        // alone, as fresh dice would make the copies differ and show a seam.
        const double chance = dice.Between(0, 1);
        // The copy goes to the opposite side: a mark at x = 10 appears again at 266, one at 200
        // again at -56. This suffices for marks that reach less than half a period from their
        // centre.
        const Point wrap{at.x < kTexturePeriod / 2 ? kTexturePeriod : -kTexturePeriod,
                         at.y < kTexturePeriod / 2 ? kTexturePeriod : -kTexturePeriod};
        for (const Point shift : {Point{}, {wrap.x, 0}, {0, wrap.y}, wrap}) {
            const auto placed = pen.At(at + shift);
            draw(chance);
        }
    }
}

void Mottle(Pen& pen, Dice& dice, Rgb color) {
    Sprinkle(pen, dice, 70, [&](double chance) {
        const auto flattened = pen.At({}, 0, 1, 0.6);
        // One number sets both size and shade, so the light blotches have radii of 24 to 37 and
        // the dark ones of 37 to 50.
        pen.Glow({}, 24 + chance * 26, chance < 0.5 ? Lighter(color, 0.22) : Darker(color, 0.14), 0.3);
    });
}

void Blades(Pen& pen, Dice& dice, Rgb color, int count) {
    Sprinkle(pen, dice, count, [&](double chance) {
        const auto leaning = pen.At({}, chance * 30 - 15, 0.7 + chance * 0.5);
        pen.Line("M-2 0 L-4 -5 M1 0 L1 -7 M4 0 L6 -4", 1.4, chance < 0.45 ? Lighter(color, 0.26) : Darker(color, 0.2),
                 0.55);
    });
}

void Grit(Pen& pen, Dice& dice, Rgb color, int count) {
    Sprinkle(pen, dice, count, [&](double chance) {
        // The cube keeps most grains small: a chance of 0.5 gives about 1.4, and only values near
        // 1 approach 4.5.
        const double size = 1 + chance * chance * chance * 3.5;
        pen.Fill(Path::Oval(0.5, 1, size, size * 0.65), Darker(color, 0.3), 0.5);
        pen.Fill(Path::Oval(0, 0, size, size * 0.6), Lighter(color, 0.2), 0.8);
    });
}

void Flagstones(Canvas& canvas, Dice& dice, Rgb color) {
    constexpr int kCourses = 10;
    constexpr double kCourse = static_cast<double>(kTexturePeriod) / kCourses;
    canvas.Rectangle({0, 0, kTexturePeriod, kTexturePeriod}).Fill(Hex(Darker(color, 0.24)));
    for (int course = 0; course < kCourses; ++course) {
        // Each row starts at its own offset, so that the joints of neighbouring rows seldom line
        // up.
        const double start = dice.Between(0, 40), end = start + kTexturePeriod, y = course * kCourse;
        for (double x = start, length = 0; x < end; x += length) {
            // With less than 62 left, the last stone takes it all; otherwise at least 20 remain
            // for the next. The extra 0.01 carries `x` past `end` despite rounding, which ends the
            // loop.
            length = end - x < 62 ? end - x + 0.01 : dice.Between(27, 42);
            const Rgb tinted = Darker(color, dice.Between(0, 0.1));
            const Rgb stone = Lighter(tinted, dice.Between(0, 0.14));
            // A row runs from `start` to `start` + 256, so the copy one period to the left fills
            // the gap before `start`.
            for (const double left : {x, x - kTexturePeriod}) {
                canvas.Rectangle({left + 1, y + 1, length - 2, kCourse - 2}, 6).Fill(Hex(Lighter(stone, 0.14)));
                // Covers the lighter rectangle except for 1 pixel at the left and 2 at the top,
                // which remain as a lit rim.
                canvas.Rectangle({left + 2, y + 3, length - 3, kCourse - 4}, 6).Fill(Hex(stone));
            }
        }
    }
}

void Ripples(Pen& pen, Dice& dice, Rgb foam) {
    Sprinkle(pen, dice, 26, [&](double chance) {
        const auto sized = pen.At({}, 0, 0.6 + chance * 0.7);
        pen.Line("M-14 0 Q-7 4 0 0 Q7 4 14 0", 1.6, foam, 0.2 + chance * 0.3);
    });
}

}  // namespace

// Names must match exactly. The result points into the constant table, so the caller never frees
// it.
const Mood* FindMood(std::string_view name) {
    const auto found = std::ranges::find(kMoods, name, &Mood::name);
    return found == std::end(kMoods) ? nullptr : found;
}

Canvas TextureOf(Terrain terrain, const Mood& mood) {
    const Rgb color = mood.colors[static_cast<size_t>(terrain)];
    Canvas canvas(kTexturePeriod, kTexturePeriod);
    Pen pen(canvas);
    // Seeded by the colour, so the same terrain and mood give the same texture each time.
    Dice dice(color);
    pen.Fill(Box(0, 0, kTexturePeriod, kTexturePeriod), color);
    Mottle(pen, dice, color);
    if (terrain == Terrain::Paving) {
        Flagstones(canvas, dice, color);
    } else if (terrain == Terrain::Water) {
        Ripples(pen, dice, mood.foam);
    } else if (terrain == Terrain::Dirt || !mood.grassy) {
        Grit(pen, dice, color, 110);
    } else {
        // Reached in grassy moods by grass, and by thicket and cliff with twice as many blades.
        Blades(pen, dice, color, terrain == Terrain::Grass ? 130 : 260);
    }
    return canvas;
}

Sheet TerrainSwatches() {
    Sheet sheet{"terrain", kCell, kCell, 0, {}};
    PerTerrain<Rgb> colors = kMoods[0].colors;
    // Cliffs show the colour of their upright face, which tells them apart from the ground on the
    // author's map.
    colors[static_cast<size_t>(Terrain::Cliff)] = kMoods[0].bank;
    for (const Rgb color : colors) {
        // With a footing of 0 the origin lies on the tile's lower edge, so the square extends a
        // whole cell upwards.
        sheet.pictures.push_back({[color](Pen& pen) { pen.Fill(Box(-kCell / 2, -kCell, kCell, kCell), color); }});
    }
    // Has to stay behind the terrains, whose tiles are found by their place: it is number 6,
    // counted from 0.
    sheet.pictures.push_back({[](Pen& pen) { pen.Line("M-20 -52 L20 -12 M20 -52 L-20 -12", 6, 0xe03030, 0.7); }});
    return sheet;
}

}  // namespace Builder::Scenery
