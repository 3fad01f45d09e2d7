#pragma once

#include <list>

#include "EngineTypes.h"
#include "Scene/Map/Astar.h"
#include "Vek/Singleton.h"

class TileMapLayer;
class TMXTiledMapEx;

/// The map now shown: its size, where one can walk, and the way from tile to tile. Positions are map pixels with y
/// up; tiles are (column, row) with row 0 at the top. Every question may be asked while there is no map.
class MapData : public Vek::Singleton<MapData> {
public:
    /// Takes the map of a newly loaded layer, and writes its ".map" file. False when the layer has no tiles.
    bool ResetNodesInfo(TileMapLayer* layer);
    void Purge();

    /// `TileProp` bits; 0 outside the grid.
    int GetTileInfo(int col, int row) const;
    /// False outside the grid; true everywhere while there is no map.
    bool IsTileReachable(int col, int row) const;
    bool IsTileReachable(Point tile) const;
    const AstarNode* GetAStarNode(int col, int row) const { return m_Astar.GetNode(col, row); }
    bool AddNodeProp(int col, int row, TileProp prop) { return m_Astar.AddNodeProp(col, row, prop); }
    /// See `Astar::FindPath`.
    bool FindPath(int col, int row, int goalCol, int goalRow, std::list<Point>& path);

    /// The centre of a tile.
    Point GetTilePosition(Point tile) const;
    /// The top-left corner of a tile, which is how waypoints are walked and reported.
    Point GetTileCorner(Point tile) const;
    Point GetTileAt(Point position) const;
    /// The z that sorts something standing at `position` among the children of the order parent: its tile row.
    int GetDepthAt(Point position) const;
    int TileCoordToIndex(Point tile) const;
    /// The server counts y from the top of the map.
    Point FromServerPosition(double x, double y) const;

    TMXTiledMapEx* GetTileMap() const;
    /// Holds units and objects, sorted by depth. Null without a map.
    Node* GetOrderParent() const;
    /// In pixels; zero without a map.
    Size GetMapContentSize() const;
    float GetMapScale() const;

private:
    void CreateMapCellData() const;

    Ref<TileMapLayer> m_Layer;
    int m_TileWidth = 0;
    int m_TileHeight = 0;
    int m_Columns = 0;
    int m_Rows = 0;
    Astar m_Astar;
};
