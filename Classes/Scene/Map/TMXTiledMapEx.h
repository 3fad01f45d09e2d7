#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Formats/TmxMap.h"
#include "Engine/Scene/Node.h"
#include "EngineTypes.h"
#include "Scene/Map/ObjectStreamer.h"

/// A map built by the game's conventions. A tile layer with the property "block" marks walls and is not drawn. One with
/// "object" holds large pictures that are streamed around the view; with "order" too, they are sorted with the units
/// by tile row, less the tile's "zoff". Every other tile layer is ground. The tiles placed in an object layer are
/// streamed as those of an "object" layer are, and sorted with the units when it has "order".
class TMXTiledMapEx : public Node {
public:
    /// Null when the file cannot be read. Logs one warning that names what of it cannot be shown, and its warps.
    static Ref<TMXTiledMapEx> create(std::string_view tmxPath);
    explicit TMXTiledMapEx(const Engine::TmxMap& map);

    /// In tiles.
    Size getMapSize() const { return m_MapSize; }
    /// In pixels.
    Size getTileSize() const { return m_TileSize; }
    /// As column + row * columns.
    const std::vector<int>& GetBlockedTiles() const { return m_BlockedTiles; }
    Node* GetOrderParent() const { return m_OrderNode; }

    /// Streams the objects for the part of the map that is on screen now. See `ObjectStreamer::Refresh`.
    void RefreshObjects(bool sync);

private:
    void BuildWithMapInfoEx(const Engine::TmxMap& map);
    void AddTileLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer);
    void AddBlockLayer(const Engine::TmxLayer& layer);
    void AddObjectLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer);
    void AddGroundLayer(const Engine::TmxMap& map, const Engine::TmxLayer& layer);
    void AddImageLayer(const Engine::TmxImageLayer& layer);
    void AddTileObjects(const Engine::TmxMap& map, const Engine::TmxObjectGroup& group);
    void NoteFlips(const Engine::TmxLayerBase& layer, uint32_t gid);
    Node* AddLayerNode();

    Size m_MapSize;
    Size m_TileSize;
    std::vector<int> m_BlockedTiles;
    Node* m_OrderNode = nullptr;
    int m_NextLayerZ = 1;
    ObjectStreamer m_Objects;
    std::vector<std::string> m_LeftOut;
};
