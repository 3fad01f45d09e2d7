/*
 * Searches a tile grid from start to goal with a list of nodes sorted by estimated total cost.
 * FindPath expands the front node until the goal turns up as a neighbour or the list runs dry,
 * then walks the parent links back. The nodes are kept between searches, so their flags must be
 * cleared after each one.
 */
#pragma once

#include <cstdlib>
#include <forward_list>
#include <list>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Tests/Support/TileField.h"

/// The game's search rules written as plainly as possible, on a sorted linked list. `Astar` must find the same paths.
class LiteralPathFinder {
public:
    explicit LiteralPathFinder(const TileField& field) : m_Field(field) {
        for (int row = 0; row < field.rows; ++row) {
            for (int col = 0; col < field.columns; ++col) m_Nodes.push_back({.col = col, .row = row});
        }
    }

    // Appends to the path without clearing it, goal first and the start left out. On failure the
    // path stays as it was.
    bool FindPath(int col, int row, int goalCol, int goalRow, std::list<Engine::Point>& path) {
        m_Start = NodeAt(col, row);
        m_Goal = NodeAt(goalCol, goalRow);
        if (!m_Start || !m_Goal || m_Start == m_Goal || m_Field.IsBlocked(goalCol, goalRow)) return false;

        m_Start->g = 0;
        m_Open = {m_Start};
        while (!m_Open.empty() && !Expand(*m_Open.front())) {
            // Moves the expanded node to the closed list. Its open flag stays set, which keeps it
            // from being listed a second time.
            m_Closed.splice_after(m_Closed.before_begin(), m_Open, m_Open.before_begin());
        }
        const bool found = !m_Open.empty();
        for (Node* node = m_Goal; found && node != m_Start; node = node->parent)
            path.emplace_back(node->col, node->row);
        Empty(m_Open);
        Empty(m_Closed);
        return found;
    }

private:
    struct Node {
        int col = 0;
        int row = 0;
        int g = 0;
        int f = 0;
        bool open = false;
        Node* parent = nullptr;
    };

    // Column step, row step and cost. Diagonals are cheap one way and dear the other, and the
    // order settles which of two equal neighbours is listed first.
    static constexpr int kSteps[8][3] = {{-1, -1, 32}, {-1, 0, 35}, {-1, 1, 64}, {0, 1, 35},
                                         {1, 1, 32},   {1, 0, 35},  {1, -1, 64}, {0, -1, 35}};

    Node* NodeAt(int col, int row) {
        const bool inside = col >= 0 && col < m_Field.columns && row >= 0 && row < m_Field.rows;
        return inside ? &m_Nodes[row * m_Field.columns + col] : nullptr;
    }

    /// True when the goal is a neighbour.
    bool Expand(Node& current) {
        for (const auto& [dx, dy, cost] : kSteps) {
            Node* node = NodeAt(current.col + dx, current.row + dy);
            // Tested before anything else, so the search ends at the first contact with the goal,
            // even if a cheaper way exists.
            if (node == m_Goal) {
                node->parent = &current;
                return true;
            }
            if (!node || node->open || node == m_Start || m_Field.IsBlocked(node->col, node->row)) continue;
            node->open = true;
            node->parent = &current;
            node->g = current.g + cost;
            // With the start at (0, 0) and the goal at (3, 0), the node (1, 0) gets 35 + 35 * 2 =
            // 105 and (1, 1) gets 32 + 35 * 3 = 137.
            node->f = node->g + 35 * (std::abs(m_Goal->col - node->col) + std::abs(m_Goal->row - node->row));
            auto before = m_Open.begin();
            // The search begins behind the front, which is the node being expanded and must stay
            // there for FindPath to move it. Equal estimates keep their order of arrival.
            for (auto it = std::next(before); it != m_Open.end() && (*it)->f <= node->f; ++it) before = it;
            m_Open.insert_after(before, node);
        }
        for (const auto& [dx, dy, cost] : kSteps) {
            Node* node = NodeAt(current.col + dx, current.row + dy);
            if (!node || !node->open || current.g + cost >= node->g) continue;
            node->parent = &current;
            // A cheaper way changes the cost and parent, but f and the place in the list stay as
            // they were. This reaches closed nodes too; the start is spared, as its flag is not
            // set.
            node->g = current.g + cost;
        }
        return false;
    }

    static void Empty(std::forward_list<Node*>& list) {
        for (Node* node : list) node->open = false;
        list.clear();
    }

    TileField m_Field;
    std::vector<Node> m_Nodes;
    std::forward_list<Node*> m_Open;
    std::forward_list<Node*> m_Closed;
    Node* m_Start = nullptr;
    Node* m_Goal = nullptr;
};
