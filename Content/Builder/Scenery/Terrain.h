#pragma once

#include <array>
#include <string_view>

#include "Content/Builder/Scenery/Scenery.h"

namespace Builder::Scenery {

/// The kinds of ground, in the order of the tileset "terrain".
enum class Terrain : uint8_t { Grass, Thicket, Dirt, Paving, Water, Cliff };
inline constexpr size_t kTerrainCount = 6;

template <class T>
using PerTerrain = std::array<T, kTerrainCount>;

/// The colours of a map's ground, chosen by its property "mood".
struct Mood {
    std::string_view name;
    PerTerrain<Rgb> colors;
    Rgb bank;          ///< The upright faces of cliffs and river banks.
    Rgb foam;          ///< Where water meets the land.
    bool grassy;       ///< False for snow and bare rock.
    double lamplight;  ///< How strongly lights show on the ground.
};

/// Null for an unknown name.
const Mood* FindMood(std::string_view name);

/// Ground textures repeat after this many pixels.
inline constexpr int kTexturePeriod = 4 * kCell;

Canvas TextureOf(Terrain terrain, const Mood& mood);

/// What a map's author paints with: a plain tile for each terrain, and then one for the layer "block".
Sheet TerrainSwatches();

}  // namespace Builder::Scenery
