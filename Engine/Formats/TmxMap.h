#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Geometry.h"

namespace Engine {

/// A raw gid is a tile id under three flip bits. 0 is no tile.
inline constexpr uint32_t kTmxFlipHorizontal = 0x80000000;
inline constexpr uint32_t kTmxFlipVertical = 0x40000000;
inline constexpr uint32_t kTmxFlipDiagonal = 0x20000000;
inline constexpr uint32_t kTmxTileIdMask = 0x1FFFFFFF;

using TmxProperties = std::map<std::string, std::string, std::less<>>;

enum class TmxOrientation { Orthogonal, Hexagonal, Isometric };

/// A picture cut into a grid of tiles, which may be larger than the map's cells.
struct TmxTileset {
    std::string name;
    uint32_t firstGid = 1;
    /// A path that `LoadImage` takes.
    std::string image;
    /// As the file states it, which may be zero; whoever loads the picture should put its real size here.
    Size imageSize;
    Size tileSize;
    int margin = 0;
    int spacing = 0;
    /// As the file states it, or else the whole tiles that the picture holds by its stated size; zero when neither is
    /// known.
    int tileCount = 0;
    /// Shifts every tile when it is drawn; y counts down.
    Point tileOffset;

    /// Where the tile lies in the picture, in pixels from the top left. Flip bits are ignored.
    Rect RectOf(uint32_t gid) const;
};

/// What layers of every kind have. A layer in a group also takes on the group's offset, opacity and visibility.
struct TmxLayerBase {
    std::string name;
    bool visible = true;
    float opacity = 1;
    /// In pixels; y counts down.
    Point offset;
    TmxProperties properties;
    /// The place among the layers of every kind, from the back.
    int stackIndex = 0;
};

struct TmxLayer : TmxLayerBase {
    /// In tiles; always the map's.
    int width = 0;
    int height = 0;
    /// Raw gids at column + row * width; row 0 is the top one.
    std::vector<uint32_t> gids;
};

/// One picture, whose top left corner lies at the layer's offset.
struct TmxImageLayer : TmxLayerBase {
    /// A path that `LoadImage` takes.
    std::string image;
};

struct TmxObject {
    std::string name;
    std::string type;
    /// In pixels from the map's top left, as in the file. A tile object's origin is its bottom left corner.
    Rect rect;
    /// The raw gid of a tile object, else 0.
    uint32_t gid = 0;
    /// In degrees, clockwise about the origin.
    float rotation = 0;
    bool visible = true;
    TmxProperties properties;
};

struct TmxObjectGroup : TmxLayerBase {
    std::vector<TmxObject> objects;
};

/// A map as the Tiled editor saves it.
struct TmxMap {
    /// In tiles.
    int width = 0;
    int height = 0;
    /// In pixels.
    int tileWidth = 0;
    int tileHeight = 0;
    TmxOrientation orientation = TmxOrientation::Orthogonal;
    TmxProperties properties;
    /// By ascending first gid.
    std::vector<TmxTileset> tilesets;
    /// By tile id.
    std::map<uint32_t, TmxProperties> tileProperties;
    /// Of each kind in file order, which is back to front; groups are flattened.
    std::vector<TmxLayer> layers;
    std::vector<TmxImageLayer> imageLayers;
    std::vector<TmxObjectGroup> objectGroups;
    /// What of the file cannot be shown, in words.
    std::vector<std::string> leftOut;

    /// The tileset with the largest first gid not above the tile id, or null. Flip bits are ignored.
    const TmxTileset* TilesetOf(uint32_t gid) const;
};

/// Adds a part of a file to what a map leaves out, unless it is there already.
void LeaveOut(std::vector<std::string>& leftOut, std::string what);

/// Logs the reason of a failure.
std::optional<TmxMap> LoadTmxMap(std::string_view path);

}  // namespace Engine
