#pragma once

#include <string_view>
#include <vector>

#include "Engine/Formats/TmxMap.h"
#include "Engine/Scene/Node.h"
#include "EngineTypes.h"
#include "Scene/Map/ObjectStreamer.h"

/// A map built by the game's conventions. A layer with the property "block" marks walls and is not drawn. One with
/// "object" holds large pictures that are streamed around the view; with "order" too, they are sorted with the units
/// by tile row, less the tile's "zoff". Every other layer is ground.
class TMXTiledMapEx : public Node {
public:
    /// Null when the file cannot be read.
    static Ref<TMXTiledMapEx> create(std::string_view tmxPath);
    explicit TMXTiledMapEx(const Engine::TmxMap& map);

    /// In tiles.
    Size getMapSize() const { return m_MapSize; }
    /// In pixels.
    Size getTileSize() const { return m_TileSize; }
    /// As column + row * columns.
    const std::vector<int>& GetBlockedTiles() const { return m_BlockedTiles; }
    /// Null for a map without tilesets or layers.
    Node* GetOrderParent() const { return m_OrderNode; }

    /// Streams the objects for the part of the map that is on screen now. See `ObjectStreamer::Refresh`.
    void RefreshObjects(bool sync);

private:
    void BuildWithMapInfoEx(const Engine::TmxMap& map);
    void AddBlockLayer(const Engine::TmxLayer& layer);
    void AddObjectLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer);
    void AddGroundLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer);
    Node* AddLayerNode();

    Size m_MapSize;
    Size m_TileSize;
    std::vector<int> m_BlockedTiles;
    Node* m_OrderNode = nullptr;
    int m_NextLayerZ = 1;
    ObjectStreamer m_Objects;
};
