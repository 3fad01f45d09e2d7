/*
 * Keeps a grid of walls row by row in one vector and copies it into an Astar, with makers for a
 * random field and for one with a sealed tile.
 */
#pragma once

#include <random>
#include <vector>

#include "Scene/Map/Astar.h"

/// A grid of walls for testing path finders.
struct TileField {
    int columns;
    int rows;
    // Sized from the two members above, so it must stay declared after them. Starts with no walls.
    std::vector<char> blocked = std::vector<char>(columns * rows);

    bool IsBlocked(int col, int row) const { return blocked[row * columns + col]; }
    void Block(int col, int row, bool wall = true) { blocked[row * columns + col] = wall; }

    Astar MakeAstar() const {
        Astar astar;
        astar.Reset(columns, rows);
        for (int i = 0; i < columns * rows; ++i) {
            if (blocked[i]) astar.AddNodeProp(i % columns, i / columns, TILE_PROP_BLOCK);
        }
        return astar;
    }

    static TileField Scattered(int columns, int rows, unsigned percentBlocked, std::mt19937& random) {
        TileField field{columns, rows};
        for (char& tile : field.blocked) tile = random() % 100 < percentBlocked;
        return field;
    }

    /// Open ground with a ring of walls around tile (size - 3, size - 3).
    static TileField WalledIn(int size) {
        TileField field{size, size};
        // Covers a 3 by 3 square and leaves its middle, i = 4, open. With size 10 the square spans
        // 6 to 8 and (7, 7) is sealed.
        for (int i = 0; i < 9; ++i) field.Block(size - 4 + i % 3, size - 4 + i / 3, i != 4);
        return field;
    }
};
