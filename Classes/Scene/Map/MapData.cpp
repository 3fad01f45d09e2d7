/*
 * Keeps the shown layer together with its walking grid, and converts between tiles, map pixels and
 * server positions. `ResetNodesInfo` fills in sizes and walls from the layer's map and then writes
 * the cell file; path and tile questions go on to `Astar`. The conversions rely on the sizes
 * stored by that call. Without a layer, the getters fall back to neutral values such as null, a
 * zero size or a scale of 1.
 */
#include "Scene/Map/MapData.h"

#include "Engine/Platform/State.h"
#include "ProtoCommon/ProtoGameData.pb.h"
#include "Scene/Map/MapGeometry.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Map/TMXTiledMapEx.h"
#include "Scene/Map/TileMapLayer.h"

namespace {

/// "scene/town/town.tmx" gives "town.map".
std::string CellFileName(const std::string& tmxPath) {
    const std::string name = tmxPath.substr(tmxPath.find_last_of("/\\") + 1);
    // A name without ".tmx" is kept whole, so "town" also gives "town.map".
    return name.substr(0, name.find(".tmx")) + ".map";
}

}  // namespace

bool MapData::ResetNodesInfo(TileMapLayer* layer) {
    const TMXTiledMapEx* map = layer ? layer->GetTileMap() : nullptr;
    // The checks come before any change, so a refused layer leaves the previous map in place.
    if (!map || map->getMapSize().width < 1 || map->getMapSize().height < 1) return false;

    // The layer must be stored before the tile sizes are worked out, because `GetMapScale` reads
    // it. A tile width of 65 at scale 0.5 is kept as 32.
    m_Layer = layer;
    m_Columns = TruncateToInt(map->getMapSize().width);
    m_Rows = TruncateToInt(map->getMapSize().height);
    m_TileWidth = TruncateToInt(map->getTileSize().width * GetMapScale());
    m_TileHeight = TruncateToInt(map->getTileSize().height * GetMapScale());

    m_Astar.Reset(m_Columns, m_Rows);
    // Blocked tiles are numbered row by row from 0: with 10 columns, index 23 is column 3, row 2.
    // `AddNodeProp` ignores an index beyond the last row.
    for (int index : map->GetBlockedTiles()) AddNodeProp(index % m_Columns, index / m_Columns, TILE_PROP_BLOCK);
    CreateMapCellData();
    return true;
}

void MapData::Purge() {
    m_Astar.Reset(0, 0);
    m_Layer = nullptr;
}

int MapData::GetTileInfo(int col, int row) const {
    const AstarNode* node = GetAStarNode(col, row);
    // Outside the grid no block bit is set, although `IsTileReachable` refuses the same tile while
    // a map is shown.
    return node ? node->flags : 0;
}

bool MapData::IsTileReachable(int col, int row) const {
    if (!m_Layer) return true;
    const AstarNode* node = GetAStarNode(col, row);
    return node && !(node->flags & TILE_PROP_BLOCK);
}

bool MapData::IsTileReachable(Point tile) const {
    return IsTileReachable(TruncateToInt(tile.x), TruncateToInt(tile.y));
}

bool MapData::FindPath(int col, int row, int goalCol, int goalRow, std::list<Point>& path) {
    return m_Astar.FindPath(col, row, goalCol, goalRow, path);
}

Point MapData::GetTilePosition(Point tile) const {
    const Point bottomLeft = GetTileCorner({tile.x, tile.y + 1});
    return (bottomLeft + Point{m_TileWidth / 2, m_TileHeight / 2}) * GetMapScale();
}

Point MapData::GetTileCorner(Point tile) const {
    // Tile y grows downwards and pixel y upwards. With 10 rows of height 32, row 3 has its top
    // edge at (10 - 3) * 32 = 224.
    return {tile.x * m_TileWidth, (m_Rows - tile.y) * m_TileHeight};
}

Point MapData::GetTileAt(Point position) const {
    return UtilityHelper::WorldPos_To_TileCoordinate_Orth(GetTileMap(), position);
}

int MapData::GetDepthAt(Point position) const {
    // Without a map, the huge float from `GetTileAt` is clamped, so the depth is the largest int.
    return TruncateToInt(GetTileAt(position).y);
}

int MapData::TileCoordToIndex(Point tile) const {
    // The reverse of the split in `ResetNodesInfo`. The product is a double because a float holds
    // whole numbers exactly only up to 16,777,216.
    return TruncateToInt(double{tile.y} * m_Columns + tile.x);
}

Point MapData::FromServerPosition(double x, double y) const {
    return {x, std::trunc(GetMapContentSize().height) - y};
}

TMXTiledMapEx* MapData::GetTileMap() const {
    return m_Layer ? m_Layer->GetTileMap() : nullptr;
}

Node* MapData::GetOrderParent() const {
    return m_Layer ? GetTileMap()->GetOrderParent() : nullptr;
}

Size MapData::GetMapContentSize() const {
    return m_Layer ? m_Layer->GetMapContentSize() : Size{};
}

float MapData::GetMapScale() const {
    return m_Layer ? m_Layer->GetMapScale() : 1;
}

// For the server's tools: the client never reads the file. It goes to the state folder in one step, so that a full disk
// leaves the last whole file, and a failure is logged there.
void MapData::CreateMapCellData() const {
    // The arena owns the message and its cells and frees them together, so `data` must not outlive
    // it. Cells are added in the order of `TileCoordToIndex`.
    google::protobuf::Arena arena;
    pb::TileMapData& data = *google::protobuf::Arena::CreateMessage<pb::TileMapData>(&arena);
    data.set_width(m_Columns);
    data.set_height(m_Rows);
    data.set_tilewidth(m_TileWidth);
    data.set_tileheight(m_TileHeight);
    for (int row = 0; row < m_Rows; ++row) {
        for (int col = 0; col < m_Columns; ++col) {
            data.add_cell_list()->set_flag(IsTileReachable(col, row) ? pb::CELL_FLAG_PASS : pb::CELL_FLAG_BLOCK);
        }
    }
    Engine::WriteStateFile(CellFileName(m_Layer->GetPath()), data.SerializeAsString());
}
