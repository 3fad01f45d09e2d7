/*
 * Finds walking paths with A* over a grid stored as one array, where a neighbour is a fixed index
 * offset away. `FindPath` first compares region labels, so a goal that is cut off costs no search.
 * Otherwise `Search` links the tiles it reaches to their parents, the links are followed back from
 * the goal, and the marks are cleared for the next call. Labels are made on demand and go stale
 * when `AddNodeProp` changes a tile.
 */
#include "Scene/Map/Astar.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

struct Step {
    int col;
    int row;
    int cost;
};

// `Search` estimates 35 for each column and row still to go, 70 for a diagonal that costs 32 or
// 64. The estimate can thus exceed the true cost, and the path need not be the cheapest.
constexpr int kStraightCost = 35;
constexpr int kSearchMarks = TILE_PROP_OPEN | TILE_PROP_START | TILE_PROP_END;

// The order breaks ties between paths.
constexpr Step AstarNeighbourTable[] = {
    {-1, -1, 32}, {-1, 0, kStraightCost}, {-1, 1, 64}, {0, 1, kStraightCost},
    {1, 1, 32},   {1, 0, kStraightCost},  {1, -1, 64}, {0, -1, kStraightCost},
};

}  // namespace

void Astar::Reset(int columns, int rows) {
    m_Columns = columns;
    m_Rows = rows;
    // Everything starts blocked and the next line opens the inside, which leaves the ring. With 3
    // columns and 2 rows the stride is 5, there are 20 nodes, and tile (0, 0) has index 6.
    m_Nodes.assign(static_cast<size_t>(Stride()) * (rows + 2), AstarNode{.flags = TILE_PROP_BLOCK});
    for (int row = 0; row < rows; ++row) std::fill_n(m_Nodes.begin() + IndexOf(0, row), columns, AstarNode{});
    m_LastRegion = m_LastStaleRegion = 0;
}

const AstarNode* Astar::GetNode(int col, int row) const {
    return Contains(col, row) ? &m_Nodes[IndexOf(col, row)] : nullptr;
}

bool Astar::AddNodeProp(int col, int row, TileProp prop) {
    if (!Contains(col, row)) return false;
    m_Nodes[IndexOf(col, row)].flags |= prop;
    // Region numbers only grow until the next `Reset`, so raising this mark outdates all existing
    // labels without visiting a tile.
    m_LastStaleRegion = m_LastRegion;
    return true;
}

bool Astar::FindPath(int col, int row, int goalCol, int goalRow, std::list<Engine::Point>& path) {
    if (!Contains(col, row) || !Contains(goalCol, goalRow)) return false;
    const int start = IndexOf(col, row);
    const int goal = IndexOf(goalCol, goalRow);
    if (start == goal || (m_Nodes[goal].flags & TILE_PROP_BLOCK) || !AreConnected(start, goal)) return false;

    Search(start, goal);
    for (int tile = goal; tile != start; tile = m_Nodes[tile].parent) {
        path.emplace_back(tile % Stride() - 1, tile / Stride() - 1);
    }
    ClearSearchMarks();
    return true;
}

bool Astar::AreConnected(int start, int goal) {
    // A tile never labelled has region 0, which counts as stale too. A current label is higher
    // than the outdated ones, so an old label beside the start cannot match it.
    if (m_Nodes[goal].region <= m_LastStaleRegion) LabelRegion(goal);
    // The start itself may be blocked and so belong to no region.
    return std::ranges::any_of(AstarNeighbourTable, [&](Step step) {
        return m_Nodes[start + step.row * Stride() + step.col].region == m_Nodes[goal].region;
    });
}

void Astar::LabelRegion(int seed) {
    const int region = ++m_LastRegion;
    const int stride = Stride();
    AstarNode* const nodes = m_Nodes.data();
    nodes[seed].region = region;
    for (std::vector<int> frontier{seed}; !frontier.empty();) {
        const int tile = frontier.back();
        frontier.pop_back();
        for (const Step& step : AstarNeighbourTable) {
            const int next = tile + step.row * stride + step.col;
            if ((nodes[next].flags & TILE_PROP_BLOCK) || nodes[next].region == region) continue;
            nodes[next].region = region;
            frontier.push_back(next);
        }
    }
}

// The goal is known to be reachable, so the open list cannot run dry.
void Astar::Search(int start, int goal) {
    const int stride = Stride();
    AstarNode* const nodes = m_Nodes.data();
    nodes[start].flags |= TILE_PROP_START;
    nodes[start].g = 0;
    nodes[goal].flags |= TILE_PROP_END;
    m_Marked = {start, goal};
    m_Open.clear();

    const int goalCol = goal % stride;
    const int goalRow = goal / stride;
    for (int current = start;;) {
        const int colsToGoal = goalCol - current % stride;
        const int rowsToGoal = goalRow - current / stride;
        const int currentCost = nodes[current].g;
#pragma GCC unroll 8
        for (const Step& step : AstarNeighbourTable) {
            const int index = current + step.row * stride + step.col;
            AstarNode& node = nodes[index];
            if (node.flags & (TILE_PROP_BLOCK | TILE_PROP_START)) continue;
            const int g = currentCost + step.cost;
            const bool isOpen = node.flags & TILE_PROP_OPEN;
            if (isOpen && g >= node.g) continue;
            node.parent = current;
            node.g = g;
            if (isOpen) continue;
            // The search ends when the goal is first reached, with its parent already set; the
            // goal never enters the heap.
            if (index == goal) return;

            node.flags |= TILE_PROP_OPEN;
            // With the goal two columns to the right and g at 0, a step right gives 35 + 35 * 1 =
            // 70, and a diagonal of 32 gives 32 + 35 * 2 = 102.
            const uint64_t f = g + kStraightCost * (std::abs(colsToGoal - step.col) + std::abs(rowsToGoal - step.row));
            // The size is read before the push below, so it is the place that `index` is about to
            // take.
            m_Open.push_back(f << 32 | m_Marked.size());
            std::push_heap(m_Open.begin(), m_Open.end(), std::greater{});
            m_Marked.push_back(index);
        }
        current = m_Marked[static_cast<uint32_t>(m_Open.front())];
        std::pop_heap(m_Open.begin(), m_Open.end(), std::greater{});
        m_Open.pop_back();
    }
}

void Astar::ClearSearchMarks() {
    for (int tile : m_Marked) m_Nodes[tile].flags &= ~kSearchMarks;
}
