#pragma once

#include <vector>

#include "Content/Builder/Scenery/Terrain.h"

namespace Builder::Scenery {

struct TerrainGrid {
    int columns = 0;
    int rows = 0;
    std::vector<Terrain> cells;  ///< Row by row, from the top.
};

/// The ground of a whole map, with rounded, slightly ragged edges between its terrains, and faces on cliffs and banks.
Canvas PaintGround(const TerrainGrid& grid, const Mood& mood);

/// A picture cut into cells, of which equal ones are kept once.
struct CutGround {
    Canvas tileset;
    std::vector<int> tileOfCell;
};

CutGround CutIntoTiles(const Canvas& ground);

}  // namespace Builder::Scenery
