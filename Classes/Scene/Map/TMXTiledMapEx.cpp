/*
 * Builds the node tree of a parsed map, once, in the constructor. Tile layers, image layers and
 * object groups are sorted by their place in the file's stack; their properties then decide
 * whether they become blocked cells, ground batches or streamed objects. Ground and pictures get a
 * node of their own, while whatever has "order" shares m_OrderNode and is sorted there by row.
 * Features that cannot be shown are gathered in m_LeftOut, which create logs after building.
 */
#include "Scene/Map/TMXTiledMapEx.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Map/TMXLayerEx.h"
#include "Vek/TimeProfiler.h"

namespace {

// Layer nodes count up from 1, so this stays in front of the first 99 of them.
constexpr int kOrderNodeZ = 100;

/// Calls `visit(index, tileset)`, from the top-left tile on, for each tile of the layer that shows something.
template <class Visit>
void ForEachTile(const Engine::TmxMap& map, const Engine::TmxLayer& layer, Visit visit) {
    for (int index = 0; index < std::ssize(layer.gids); ++index) {
        if (layer.gids[index] == 0) continue;
        if (const Engine::TmxTileset* tileset = map.TilesetOf(layer.gids[index])) {
            // The subtraction turns the pointer into an index, so TilesetOf has to point into
            // map.tilesets.
            visit(index, static_cast<size_t>(tileset - map.tilesets.data()));
        }
    }
}

// Flip bits are masked off first, as properties belong to the unflipped tile. A missing "zoff", or
// one that is no number, counts as 0.
double DepthOffsetOf(const Engine::TmxMap& map, uint32_t gid) {
    const auto properties = map.tileProperties.find(gid & Engine::kTmxTileIdMask);
    if (properties == map.tileProperties.end()) return 0;
    const auto offset = properties->second.find("zoff");
    return offset == properties->second.end() ? 0 : std::strtod(offset->second.c_str(), nullptr);
}

/// Some maps mark their exits so; the game's are the "jump" objects of "spawns", which the server reads.
bool IsWarp(const Engine::TmxObject& object) {
    return std::ranges::equal(object.type, std::string_view("warp"),
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// From a file's offset, whose y counts down.
Point Upward(Point offset) {
    return {offset.x, -offset.y};
}

}  // namespace

Ref<TMXTiledMapEx> TMXTiledMapEx::create(std::string_view tmxPath) {
    const std::optional<Engine::TmxMap> map = Engine::LoadTmxMap(tmxPath);
    if (!map) return nullptr;
    auto built = Make<TMXTiledMapEx>(*map);
    if (!built->m_LeftOut.empty()) Engine::LogWarning("{}: left out {}", tmxPath, fmt::join(built->m_LeftOut, ", "));
    return built;
}

TMXTiledMapEx::TMXTiledMapEx(const Engine::TmxMap& map)
    : m_MapSize(map.width, map.height),
      m_TileSize(map.tileWidth, map.tileHeight),
      m_Objects(map),
      m_LeftOut(map.leftOut) {
    BuildWithMapInfoEx(map);
}

void TMXTiledMapEx::RefreshObjects(bool sync) {
    // A map at (-300, -200) shows its own point (300, 200) in the corner of the view, hence the
    // minus.
    m_Objects.Refresh({-Position(), Director::Instance().VisibleSize()}, sync);
}

void TMXTiledMapEx::BuildWithMapInfoEx(const Engine::TmxMap& map) {
    const TimeProfiler profiler("BuildWithMapInfoEx");
    // Made before the layers, which may hang objects on it.
    m_OrderNode = AddChild(Make<Node>(), kOrderNodeZ);
    // Sorts the three lists into one order by stack index; a repeated index would replace the
    // earlier entry. The calls hold references into the parsed map, so they must run while it
    // lives.
    std::map<int, std::function<void()>> backToFront;
    for (const Engine::TmxLayer& layer : map.layers) backToFront[layer.stackIndex] = [&] { AddTileLayer(map, layer); };
    for (const Engine::TmxImageLayer& layer : map.imageLayers) {
        backToFront[layer.stackIndex] = [&] { AddImageLayer(layer); };
    }
    for (const Engine::TmxObjectGroup& group : map.objectGroups) {
        backToFront[group.stackIndex] = [&] { AddTileObjects(map, group); };
    }
    for (const auto& [index, add] : backToFront) add();
    SetContentSize({m_MapSize.width * m_TileSize.width, m_MapSize.height * m_TileSize.height});
}

void TMXTiledMapEx::AddTileLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer) {
    // Tested before visibility, so a hidden "block" layer still blocks.
    if (layer.properties.contains("block")) {
        AddBlockLayer(layer);
    } else if (layer.visible && layer.properties.contains("object")) {
        AddObjectLayer(map, layer);
    } else if (layer.visible) {
        AddGroundLayer(map, layer);
    }
}

// Walls stay on the cells that hold them, as the server has them.
void TMXTiledMapEx::AddBlockLayer(const Engine::TmxLayer& layer) {
    if (layer.offset != Point()) Engine::LeaveOut(m_LeftOut, fmt::format("the offset of \"{}\"", layer.name));
    for (int index = 0; index < std::ssize(layer.gids); ++index) {
        if (layer.gids[index] != 0) m_BlockedTiles.push_back(index);
    }
}

void TMXTiledMapEx::AddObjectLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer) {
    const bool ordered = layer.properties.contains("order");
    Node* parent = ordered ? m_OrderNode : AddLayerNode();
    ForEachTile(map, layer, [&](int index, size_t tileset) {
        const uint32_t gid = layer.gids[index];
        const int col = index % map.width, row = index / map.width;
        // Row 12 with a "zoff" of 1.5 gives 10, so the tile sorts with what stands two rows
        // farther back.
        const int z = ordered ? TruncateToInt(row - DepthOffsetOf(map, gid)) : row;
        const Point corner{col * m_TileSize.width, (map.height - row - 1) * m_TileSize.height};
        m_Objects.Add(tileset, gid, corner + Upward(layer.offset), parent, z, OpacityOf(layer.opacity));
        NoteFlips(layer, gid);
    });
}

void TMXTiledMapEx::AddGroundLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer) {
    // A batch draws from one image, hence the split by tileset. Cells are visited in ascending
    // order, as TMXLayerEx expects its indexes.
    std::map<size_t, std::vector<int>> tilesByTileset;
    ForEachTile(map, layer, [&](int index, size_t tileset) { tilesByTileset[tileset].push_back(index); });

    Node* parent = AddLayerNode();
    for (const auto& [tileset, tiles] : tilesByTileset) {
        parent->AddChild(Make<TMXLayerEx>(map, layer, map.tilesets[tileset], tiles));
    }
}

void TMXTiledMapEx::AddImageLayer(const Engine::TmxImageLayer& layer) {
    if (!layer.visible || layer.image.empty()) return;
    const auto picture = Make<Sprite>(layer.image);
    const Size size = picture->ContentSize();
    // The file places the picture's top-left corner, the sprite its centre: without an offset, 200
    // by 100 on a map 640 high lands at (100, 590).
    const Point corner = Point{0, m_MapSize.height * m_TileSize.height} + Upward(layer.offset);
    picture->SetPosition(corner + Point{size.width / 2, -size.height / 2});
    picture->SetOpacity(OpacityOf(layer.opacity));
    AddLayerNode()->AddChild(picture);
}

// A tile object's origin is the bottom of the row that it stands in, which sorts it.
void TMXTiledMapEx::AddTileObjects(const Engine::TmxMap& map, const Engine::TmxObjectGroup& group) {
    // Looked for before the visibility test, so warps in a hidden group are reported too.
    if (std::ranges::any_of(group.objects, IsWarp))
        Engine::LeaveOut(m_LeftOut, fmt::format("the warps in \"{}\"", group.name));
    if (!group.visible) return;
    const bool ordered = group.properties.contains("order");
    Node* parent = nullptr;
    for (const Engine::TmxObject& object : group.objects) {
        const Engine::TmxTileset* tileset = object.gid ? map.TilesetOf(object.gid) : nullptr;
        if (!object.visible || !tileset) continue;
        // Made at the first tile to be shown, so a group without one adds no empty node.
        if (!parent) parent = ordered ? m_OrderNode : AddLayerNode();
        const Point origin = object.rect.origin + group.offset;
        // With tiles 32 high, a bottom edge at y 96 gives row 2, on the same scale that tile
        // layers sort by.
        const double row = origin.y / m_TileSize.height - 1;
        const int z = TruncateToInt(ordered ? row - DepthOffsetOf(map, object.gid) : row);
        const Point corner{origin.x, m_MapSize.height * m_TileSize.height - origin.y};
        m_Objects.Add(tileset - map.tilesets.data(), object.gid, corner, parent, z, OpacityOf(group.opacity));

        if (object.rotation != 0)
            Engine::LeaveOut(m_LeftOut, fmt::format("the turns of the tiles in \"{}\"", group.name));
        // An empty size stands for the tile's own.
        if (object.rect.size != Size() && object.rect.size != tileset->tileSize) {
            Engine::LeaveOut(m_LeftOut, fmt::format("the sizes of the tiles in \"{}\"", group.name));
        }
        NoteFlips(group, object.gid);
    }
}

// Object pictures are mirrored only from left to right.
void TMXTiledMapEx::NoteFlips(const Engine::TmxLayerBase& layer, uint32_t gid) {
    if (gid & (Engine::kTmxFlipVertical | Engine::kTmxFlipDiagonal)) {
        Engine::LeaveOut(m_LeftOut, fmt::format("the upside-down and turned tiles in \"{}\"", layer.name));
    }
}

Node* TMXTiledMapEx::AddLayerNode() {
    // Later calls get a higher z, so the order of calls is the order of drawing.
    return AddChild(Make<Node>(), m_NextLayerZ++);
}
