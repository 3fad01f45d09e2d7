/*
 * Turns a grid of terrains into one painted picture, and cuts such a picture into distinct tiles.
 * PaintGround builds a Painter, whose constructor settles for each pixel which terrain owns it,
 * which rival comes next and about how far off their border is. Paint then only reads those
 * records, so that a colour can depend on pixels far above or below it. The owner picks the colour
 * rule, and the distance drives the fades along borders. CutIntoTiles is a separate step, so a
 * caller can still change the picture before it is cut.
 */
#include "Content/Builder/Scenery/Ground.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

namespace Builder::Scenery {
namespace {

// Heights in pixels, measured straight down the picture as the reach of EdgeWithin: the lowest 58
// rows of a cliff become its face, the 22 rows below it lie in its shadow, and the top 13 rows of
// water become the bank.
constexpr int kCliffHeight = 58;
constexpr int kCliffShadow = 22;
constexpr int kBankHeight = 13;
constexpr int kTilesetColumns = 32;
/// How far each terrain's edge wanders, as a share of a cell.
constexpr PerTerrain<float> kRaggedness{0, 0.6, 0.36, 0.05, 0.14, 0.3};

/// Smooth noise in [-0.5, 0.5] that repeats as the textures do.
class Noise {
public:
    // The gains add up to 1 and an octave's knots stay within half its gain, so the sum keeps to
    // [-0.5, 0.5].
    Noise() : m_Values(kTexturePeriod * kTexturePeriod) {
        Dice dice(7);
        AddOctave(dice, 4, 0.5);
        AddOctave(dice, 16, 0.32);
        AddOctave(dice, 64, 0.18);
    }

    float At(unsigned x, unsigned y) const {
        return m_Values[y % kTexturePeriod * kTexturePeriod + x % kTexturePeriod];
    }

private:
    // Adds one layer of random knots with smooth passages between them. `knots` must divide
    // kTexturePeriod evenly, as the step is a whole number of pixels.
    void AddOctave(Dice& dice, int knots, double gain) {
        std::vector<double> lattice(knots * knots);
        for (double& value : lattice) value = dice.Between(-0.5, 0.5) * gain;
        const int step = kTexturePeriod / knots;
        // The indices wrap, so the last knot leads back to the first and the noise repeats without
        // a seam.
        const auto knot = [&](int x, int y) { return lattice[y % knots * knots + x % knots]; };
        // Half a cosine wave from 0 at one knot towards 1 at the next, flat at both ends so that
        // no crease shows at the knots.
        const auto eased = [&](int at) { return (1 - std::cos(Figures::kTurn / 2 * (at % step) / step)) / 2; };
        for (int y = 0; y < kTexturePeriod; ++y) {
            for (int x = 0; x < kTexturePeriod; ++x) {
                const auto along = [&](int row) {
                    return std::lerp(knot(x / step, row), knot(x / step + 1, row), eased(x));
                };
                m_Values[y * kTexturePeriod + x] += std::lerp(along(y / step), along(y / step + 1), eased(y));
            }
        }
    }

    std::vector<float> m_Values;
};

/// What a pixel belongs to, what lies nearest beside that, and about how many pixels away.
struct Spot {
    Terrain own;
    Terrain other;
    uint8_t distance;
};

// Mixes red and blue in one multiplication and green in another, so that channels cannot spill
// into each other. The share is clamped, and callers rely on it: a fade such as 0.3 - distance /
// 12 may run below 0 and then leaves `from` unchanged.
Rgb Blend(Rgb from, Rgb to, float share) {
    const uint32_t weight = std::clamp(share, 0.0f, 1.0f) * 256;
    const auto mix = [&](uint32_t mask) { return ((from & mask) * (256 - weight) + (to & mask) * weight) >> 8 & mask; };
    return mix(0xff00ff) | mix(0x00ff00);
}

/// The shares of the cell before, the cell itself and the cell after at a pixel: a quadratic B-spline.
std::array<float, 3> SplineWeights(int pixel) {
    // The shares add up to 1. In the middle of a cell they are about 0.125, 0.75 and 0.125; at its
    // first pixel the cell before and the cell itself have nearly half each.
    const float t = (pixel % kCell + 0.5f) / kCell;
    return {(1 - t) * (1 - t) / 2, 0.5f + t * (1 - t), t * t / 2};
}

class Painter {
public:
    Painter(const TerrainGrid& grid, const Mood& mood)
        : m_Grid(grid),
          m_Mood(mood),
          m_Width(grid.columns * kCell),
          m_Height(grid.rows * kCell),
          m_Spots(m_Width * m_Height) {
        for (size_t terrain = 0; terrain < kTerrainCount; ++terrain) {
            m_Textures[terrain] = TextureOf(static_cast<Terrain>(terrain), mood);
            m_Texels[terrain] = m_Textures[terrain].Row(0).data();
        }
        // Needs the noise and the sizes, which are ready because members are initialized in the
        // order of their declaration.
        for (int cell = 0; cell < std::ssize(grid.cells); ++cell) Survey(cell % grid.columns, cell / grid.columns);
    }

    Canvas Paint() const {
        Canvas ground(m_Width, m_Height);
        // One pointer runs through all rows, which holds only while a row is exactly m_Width
        // pixels of 32 bits without padding.
        auto* pixel = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(ground.Surface()));
        for (int y = 0; y < m_Height; ++y) {
            for (int x = 0; x < m_Width; ++x) *pixel++ = 0xff000000 | ColorAt(x, y);
        }
        cairo_surface_mark_dirty(ground.Surface());
        return ground;
    }

private:
    static constexpr Rgb kShade = 0x1a1228;

    // Fills the spots of one cell from the 3 by 3 cells around it. Cells beyond the map's border
    // repeat the border cell.
    void Survey(int column, int row) {
        std::array<Terrain, 9> around;
        for (int index = 0; index < 9; ++index) {
            around[index] = m_Grid.cells[std::clamp(row + index / 3 - 1, 0, m_Grid.rows - 1) * m_Grid.columns +
                                         std::clamp(column + index % 3 - 1, 0, m_Grid.columns - 1)];
        }
        const bool uniform = std::ranges::count(around, around[0]) == 9;
        for (int y = row * kCell; y < (row + 1) * kCell; ++y) {
            for (int x = column * kCell; x < (column + 1) * kCell; ++x) {
                // Equal surroundings need no contest; the distance kCell then means that no border
                // is near.
                m_Spots[y * m_Width + x] = uniform ? Spot{around[0], around[0], kCell} : Contest(around, x, y);
            }
        }
    }

    // Lets the terrains around compete for a pixel by their summed spline shares, which rounds the
    // corners of cells.
    Spot Contest(const std::array<Terrain, 9>& around, int x, int y) const {
        const auto across = SplineWeights(x), down = SplineWeights(y);
        PerTerrain<float> claims{};
        for (int index = 0; index < 9; ++index)
            claims[static_cast<size_t>(around[index])] += across[index % 3] * down[index / 3];
        for (size_t terrain = 0; terrain < kTerrainCount; ++terrain) {
            // Noise scales a claim by up to its raggedness either way: 0.6 gives factors from 0.4
            // to 1.6, so claims stay positive. The offsets give each terrain a different piece of
            // the noise.
            claims[terrain] *= 1 + 2 * kRaggedness[terrain] * m_Noise.At(x + terrain * 83, y + terrain * 47);
        }
        const auto strongest = std::ranges::max_element(claims);
        // The winner is overwritten with -1 so that the next search finds the runner-up.
        const float lead = std::exchange(*strongest, -1);
        const auto second = std::ranges::max_element(claims);
        // Near a straight border the lead grows by about 2 / kCell per pixel, so half a cell turns
        // it into pixels: claims of 0.75 and 0.25 give 16.
        return {static_cast<Terrain>(strongest - claims.begin()), static_cast<Terrain>(second - claims.begin()),
                static_cast<uint8_t>(*second > 0 ? (lead - *second) * kCell / 2 : kCell)};
    }

    // Only `y` is clamped, so that EdgeWithin may look past the top and bottom; `x` must lie
    // within the map.
    Terrain TerrainAt(int x, int y) const { return m_Spots[std::clamp(y, 0, m_Height - 1) * m_Width + x].own; }

    Rgb Texel(Terrain terrain, int x, int y) const {
        return m_Texels[static_cast<size_t>(terrain)][y % kTexturePeriod * kTexturePeriod + x % kTexturePeriod] &
               0xffffff;
    }

    /// How many pixels up (negative `reach`) or down the ground starts or stops being `terrain`; 0 when not in reach.
    int EdgeWithin(int x, int y, Terrain terrain, int reach) const {
        const bool inside = TerrainAt(x, y) == terrain;
        // Only the far end is tested, so a strip that begins and ends within reach goes unnoticed.
        // When the far end differs, the search below is bound to stop there at the latest.
        if ((TerrainAt(x, y + reach) == terrain) == inside) return 0;
        int distance = 1;
        while ((TerrainAt(x, y + (reach < 0 ? -distance : distance)) == terrain) == inside) ++distance;
        return distance;
    }

    /// Upright rock; `height` runs from 0 at its foot to 1.
    Rgb Face(int x, int y, float height) const {
        // Doubling `x` and halving `y` stretches the noise into upright streaks, and rounding to
        // ninths breaks it into flat facets. Positive facets are lightened, negative ones
        // darkened.
        const float facet = std::round(m_Noise.At(x * 2, y / 2) * 9) / 9;
        return Blend(Blend(m_Mood.bank, 0xfff0d8, facet * 0.7f), kShade, 0.42f * (1 - height) - facet * 0.8f);
    }

    Rgb CliffColor(int x, int y, const Spot& spot) const {
        const int aboveFoot = EdgeWithin(x, y, Terrain::Cliff, kCliffHeight);
        // Rock with ground below it within reach is face; the rest is the cliff's top, seen from
        // above.
        Rgb color = aboveFoot ? Face(x, y, static_cast<float>(aboveFoot) / kCliffHeight) : Texel(Terrain::Cliff, x, y);
        if (aboveFoot > kCliffHeight - 5) color = Blend(color, kShade, 0.45);
        if (!aboveFoot && spot.distance < 7) color = Blend(color, m_Mood.bank, 0.85);
        return Blend(color, kShade, 0.6f - spot.distance * 0.3f);
    }

    Rgb WaterColor(int x, int y, const Spot& spot) const {
        // Water just below its upper edge is hidden by the bank, whose foot is 13 pixels down:
        // there the height is 0.
        if (const int belowTop = EdgeWithin(x, y, Terrain::Water, -kBankHeight))
            return Face(x, y, 1 - static_cast<float>(belowTop) / kBankHeight);
        const Rgb shallows = Blend(Texel(Terrain::Water, x, y), m_Mood.foam, 0.42f - spot.distance / 60.0f);
        return Blend(shallows, m_Mood.foam, 1 - spot.distance / 4.0f);
    }

    // The order of the cases matters: water, cliff and paving as neighbours are handled before the
    // pixel's own terrain is asked for. The divisors set the width of each fade; the shade beside
    // paving, for one, ends before 4 pixels.
    Rgb LandColor(int x, int y, const Spot& spot) const {
        const Rgb own = Texel(spot.own, x, y);
        const float distance = spot.distance;
        if (spot.distance == kCell) return own;
        if (spot.other == Terrain::Water) return Blend(own, m_Mood.bank, 1.2f - distance / 6);
        if (spot.other == Terrain::Cliff) return Blend(own, kShade, 0.3f - distance / 40);
        if (spot.other == Terrain::Paving) return Blend(own, kShade, 0.3f - distance / 12);
        if (spot.own == Terrain::Paving) {
            const Rgb kerb = m_Mood.colors[static_cast<size_t>(Terrain::Paving)];
            return distance < 6 ? Blend(kerb, 0xfff4e0, 0.3f + m_Noise.At(x * 2, y * 2) * 0.5f)
                                : Blend(own, kShade, 0.32f - (distance - 6) / 8);
        }
        if (spot.own == Terrain::Dirt || spot.other == Terrain::Dirt) {
            // Both sides start from an even mix at the border, so the two textures meet without a
            // step.
            const Rgb worn = Blend(own, Texel(spot.other, x, y), 0.5f - distance / 7);
            return spot.own == Terrain::Dirt ? Blend(worn, m_Mood.bank, 0.34f - distance / 44) : worn;
        }
        return Blend(own, Texel(spot.other, x, y), 0.5f - distance / 40);
    }

    Rgb ColorAt(int x, int y) const {
        const Spot& spot = m_Spots[y * m_Width + x];
        if (spot.own == Terrain::Cliff) return CliffColor(x, y, spot);
        const Rgb color = spot.own == Terrain::Water ? WaterColor(x, y, spot) : LandColor(x, y, spot);
        const int belowCliff = EdgeWithin(x, y, Terrain::Cliff, -kCliffShadow);
        // The shadow is strongest right below the cliff and fades out evenly: 11 pixels down its
        // share is 0.15.
        return belowCliff ? Blend(color, kShade, 0.3f - 0.3f * belowCliff / kCliffShadow) : color;
    }

    const TerrainGrid& m_Grid;
    const Mood& m_Mood;
    const int m_Width;
    const int m_Height;
    const Noise m_Noise;
    PerTerrain<Canvas> m_Textures;
    // Point into the pixels of m_Textures, which must not be replaced while these are in use.
    PerTerrain<const uint32_t*> m_Texels;
    std::vector<Spot> m_Spots;
};

// The exact pixels of a cell as a key, so that only cells equal in every bit share a tile.
std::string BytesOfCell(const Canvas& ground, int left, int top) {
    std::string bytes;
    for (int y = top; y < top + kCell; ++y) {
        bytes.append(reinterpret_cast<const char*>(&ground.Row(y)[left]), kCell * sizeof(uint32_t));
    }
    return bytes;
}

}  // namespace

Canvas PaintGround(const TerrainGrid& grid, const Mood& mood) {
    return Painter(grid, mood).Paint();
}

// The sides of the picture must be multiples of kCell. Tiles are numbered in the order in which
// they first appear, and tileOfCell runs row by row.
CutGround CutIntoTiles(const Canvas& ground) {
    CutGround cut;
    std::unordered_map<std::string, int> tileOfBytes;
    std::vector<PixelRect> tiles;
    for (int top = 0; top < ground.Height(); top += kCell) {
        for (int left = 0; left < ground.Width(); left += kCell) {
            const auto [entry, isNew] = tileOfBytes.try_emplace(BytesOfCell(ground, left, top), tiles.size());
            if (isNew) tiles.push_back({left, top, kCell, kCell});
            cut.tileOfCell.push_back(entry->second);
        }
    }

    // Rounds up, so 33 tiles take 2 rows.
    const int rows = (tiles.size() + kTilesetColumns - 1) / kTilesetColumns;
    cut.tileset = Canvas(kTilesetColumns * kCell, rows * kCell);
    // The spare cells are filled too: a picture without transparency is drawn without blending.
    for (int tile = 0; tile < rows * kTilesetColumns; ++tile) {
        const PixelRect area = tiles[tile < std::ssize(tiles) ? tile : 0];
        cut.tileset.Draw(ground.Cropped(area), {tile % kTilesetColumns * kCell, tile / kTilesetColumns * kCell});
    }
    return cut;
}

}  // namespace Builder::Scenery
