#include "Scene/Map/TMXTiledMapEx.h"

#include <cstdlib>

#include "Engine/Scene/Director.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Map/TMXLayerEx.h"

namespace {

constexpr int kOrderNodeZ = 100;

/// Calls `visit(index, tileset)`, from the top-left tile on, for each tile of the layer that shows something.
template <class Visit>
void ForEachTile(const Engine::TmxMap& map, const Engine::TmxLayer& layer, Visit visit) {
    for (int index = 0; index < std::ssize(layer.gids); ++index) {
        if (layer.gids[index] == 0) continue;
        if (const Engine::TmxTileset* tileset = map.TilesetOf(layer.gids[index])) {
            visit(index, static_cast<size_t>(tileset - map.tilesets.data()));
        }
    }
}

double DepthOffsetOf(const Engine::TmxMap& map, uint32_t gid) {
    const auto properties = map.tileProperties.find(gid & Engine::kTmxTileIdMask);
    if (properties == map.tileProperties.end()) return 0;
    const auto offset = properties->second.find("zoff");
    return offset == properties->second.end() ? 0 : std::strtod(offset->second.c_str(), nullptr);
}

}  // namespace

Ref<TMXTiledMapEx> TMXTiledMapEx::create(std::string_view tmxPath) {
    const std::optional<Engine::TmxMap> map = Engine::LoadTmxMap(tmxPath);
    return map ? Make<TMXTiledMapEx>(*map) : nullptr;
}

TMXTiledMapEx::TMXTiledMapEx(const Engine::TmxMap& map)
    : m_MapSize(map.width, map.height), m_TileSize(map.tileWidth, map.tileHeight), m_Objects(map) {
    if (!map.tilesets.empty() && !map.layers.empty()) BuildWithMapInfoEx(map);
}

void TMXTiledMapEx::RefreshObjects(bool sync) {
    m_Objects.Refresh({-Position(), Director::Instance().VisibleSize()}, sync);
}

void TMXTiledMapEx::BuildWithMapInfoEx(const Engine::TmxMap& map) {
    m_OrderNode = AddChild(Make<Node>(), kOrderNodeZ);
    for (const Engine::TmxLayer& layer : map.layers) {
        if (layer.properties.contains("block")) {
            AddBlockLayer(layer);
        } else if (layer.visible && layer.properties.contains("object")) {
            AddObjectLayer(map, layer);
        } else if (layer.visible) {
            AddGroundLayer(map, layer);
        }
    }
    SetContentSize({m_MapSize.width * m_TileSize.width, m_MapSize.height * m_TileSize.height});
}

void TMXTiledMapEx::AddBlockLayer(const Engine::TmxLayer& layer) {
    for (int index = 0; index < std::ssize(layer.gids); ++index) {
        if (layer.gids[index] != 0) m_BlockedTiles.push_back(index);
    }
}

void TMXTiledMapEx::AddObjectLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer) {
    const bool ordered = layer.properties.contains("order");
    Node* parent = ordered ? m_OrderNode : AddLayerNode();
    ForEachTile(map, layer, [&](int index, size_t tileset) {
        const uint32_t gid = layer.gids[index];
        const int row = index / map.width;
        const int z = ordered ? TruncateToInt(row - DepthOffsetOf(map, gid)) : row;
        m_Objects.Add(tileset, gid, index % map.width, row, parent, z);
    });
}

void TMXTiledMapEx::AddGroundLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer) {
    std::map<size_t, std::vector<int>> tilesByTileset;
    ForEachTile(map, layer, [&](int index, size_t tileset) { tilesByTileset[tileset].push_back(index); });

    Node* parent = AddLayerNode();
    for (const auto& [tileset, tiles] : tilesByTileset) {
        parent->AddChild(Make<TMXLayerEx>(map, layer, map.tilesets[tileset], tiles));
    }
}

Node* TMXTiledMapEx::AddLayerNode() {
    return AddChild(Make<Node>(), m_NextLayerZ++);
}
