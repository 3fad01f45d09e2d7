#pragma once

#include <random>

#include "Tests/Support/TileField.h"

namespace Bench {

/// Scattered walls, and a ring of them around the tile (size - 3, size - 3). The top-left corner is open.
inline TileField WalledInAmongScatteredWalls(int size, unsigned percentBlocked) {
    std::mt19937 random(1);
    TileField field = TileField::Scattered(size, size, percentBlocked, random);
    for (int i = 0; i < 9; ++i) field.Block(size - 4 + i % 3, size - 4 + i / 3, i != 4);
    field.Block(0, 0, false);
    return field;
}

/// Square rooms behind one-tile walls, each joined to a neighbour by a door two tiles wide, so that every room can be
/// reached and the way from one corner to the other winds through many of them. A few more doors make loops.
inline TileField Rooms(int size, int room) {
    TileField field{size, size};
    const int span = room + 1;
    const int rooms = (size - 1) / span;
    for (int i = 0; i < size; i += span) {
        for (int j = 0; j < size; ++j) {
            field.Block(i, j);
            field.Block(j, i);
        }
    }
    const auto openDoor = [&](int col, int row, bool east) {
        const int middle = room / 2;
        for (int k = middle; k < middle + 2; ++k) {
            if (east)
                field.Block((col + 1) * span, row * span + 1 + k, false);
            else
                field.Block(col * span + 1 + k, (row + 1) * span, false);
        }
    };
    std::mt19937 random(7);
    std::vector<char> seen(rooms * rooms);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = true;
    while (!stack.empty()) {
        const auto [col, row] = stack.back();
        std::vector<std::pair<int, int>> next;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int c = col + dc, r = row + dr;
            if (c >= 0 && c < rooms && r >= 0 && r < rooms && !seen[r * rooms + c]) next.emplace_back(c, r);
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [c, r] = next[random() % next.size()];
        openDoor(std::min(col, c), std::min(row, r), r == row);
        seen[r * rooms + c] = true;
        stack.emplace_back(c, r);
    }
    for (int extra = 0; extra < rooms * rooms / 10; ++extra) {
        openDoor(random() % (rooms - 1), random() % (rooms - 1), random() % 2);
    }
    return field;
}

}  // namespace Bench
