#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "Engine/Base/Geometry.h"

enum TileProp : int {
    TILE_PROP_BLOCK = 1,
    /// Set by a search on each tile it has reached, and cleared before it returns.
    TILE_PROP_OPEN = 2,
    TILE_PROP_START = 8,
    TILE_PROP_END = 16,
};

struct AstarNode {
    int flags = 0;
    int g = 0;       ///< Cost from the start; meaningful during a search only.
    int parent = 0;  ///< Index of the tile it is entered from; meaningful during a search only.
    int region = 0;  ///< Shared by tiles that can be walked between; found on demand.
};

/// The path finder and its grid. Row 0 is the top row.
///
/// Which of several paths it picks decides the move messages, so its departures from textbook A* are deliberate:
/// among equal f the oldest tile goes first; a cheaper parent lowers g but never f, also on an expanded tile; the two
/// diagonals cost differently; and a path may slip between two blocked corners.
class Astar {
public:
    /// An all-walkable grid. Its memory is kept from one map to the next.
    void Reset(int columns, int rows);

    /// Null outside the grid.
    const AstarNode* GetNode(int col, int row) const;
    /// False outside the grid.
    bool AddNodeProp(int col, int row, TileProp prop);

    /// Appends the tiles from the goal back to the first step; the start, which may be blocked, is left out.
    bool FindPath(int col, int row, int goalCol, int goalRow, std::list<Engine::Point>& path);

private:
    bool Contains(int col, int row) const { return col >= 0 && col < m_Columns && row >= 0 && row < m_Rows; }
    int Stride() const { return m_Columns + 2; }
    int IndexOf(int col, int row) const { return (row + 1) * Stride() + col + 1; }

    bool AreConnected(int start, int goal);
    void LabelRegion(int seed);
    void Search(int start, int goal);
    void ClearSearchMarks();

    int m_Columns = 0;
    int m_Rows = 0;
    /// Framed by a ring of blocked tiles, so that visiting a neighbour needs no bounds check.
    /// One array, not pooled nodes: those make a search about a tenth slower.
    std::vector<AstarNode> m_Nodes;
    /// The tiles that the running search has marked, oldest first.
    std::vector<int> m_Marked;
    /// A min-heap of f in the upper half and the place in m_Marked in the lower.
    std::vector<uint64_t> m_Open;
    int m_LastRegion = 0;
    /// Regions up to this one were labelled before the walls last changed.
    int m_LastStaleRegion = 0;
};
