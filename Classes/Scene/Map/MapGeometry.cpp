/*
 * Checks straight lines against blocked tiles and finds the tile under a position. A line is
 * tested in two passes, where it crosses vertical and then horizontal grid lines. Sizes come from
 * the map passed in but walls from `MapData`, so both must describe the same map.
 */
#include "Scene/Map/MapGeometry.h"

#include "Scene/Map/MapData.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Map/TMXTiledMapEx.h"

namespace {

bool IsBlocked(int col, int row) {
    // Tiles outside the grid count as open, so the passes below may ask about a neighbour beyond
    // the edge.
    return MapData::Instance()->GetTileInfo(col, row) & TILE_PROP_BLOCK;
}

/// Looks at the tiles on both sides of each vertical grid line that the segment crosses.
bool IsBlockedAtColumnLines(Point a, Point b, Size tile, Size grid) {
    const auto [left, right] = a.x <= b.x ? std::pair{a, b} : std::pair{b, a};
    // With tiles 32 wide, a segment from x = 40 to x = 100 gives columns 1 and 2, hence the lines
    // at 64 and 96. A vertical segment gives no turns, so the division by its width is never
    // reached.
    const int end = std::min(TruncateToInt(right.x / tile.width), TruncateToInt(grid.width));
    for (int col = std::max(0, TruncateToInt(left.x / tile.width)); col < end; ++col) {
        const float x = static_cast<float>(col + 1) * tile.width;
        const float y = (x - left.x) * (right.y - left.y) / (right.x - left.x) + left.y;
        const int row = TruncateToInt((grid.height * tile.height - y) / tile.height);
        if (IsBlocked(col, row) || IsBlocked(col + 1, row)) return true;
    }
    return false;
}

/// The same for the horizontal lines, which are counted from the bottom.
bool IsBlockedAtRowLines(Point a, Point b, Size tile, Size grid) {
    const auto [low, high] = a.y <= b.y ? std::pair{a, b} : std::pair{b, a};
    const int rows = TruncateToInt(grid.height);
    const int end = std::min(TruncateToInt(high.y / tile.height), rows);
    for (int line = std::max(0, TruncateToInt(low.y / tile.height)); line < end; ++line) {
        const float y = static_cast<float>(line + 1) * tile.height;
        const float x = (y - low.y) * (high.x - low.x) / (high.y - low.y) + low.x;
        const int col = TruncateToInt(x / tile.width);
        if (IsBlocked(col, rows - line - 1) || IsBlocked(col, rows - line - 2)) return true;
    }
    return false;
}

}  // namespace

bool UtilityHelper::HasBlock_BetweenTowPoints_Orth(const TMXTiledMapEx* map, Point a, Point b) {
    return map && (IsBlockedAtColumnLines(a, b, map->getTileSize(), map->getMapSize()) ||
                   IsBlockedAtRowLines(a, b, map->getTileSize(), map->getMapSize()));
}

Point UtilityHelper::WorldPos_To_TileCoordinate_Orth(const TMXTiledMapEx* map, Point position) {
    if (!map) return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    const Size tile = map->getTileSize() * map->ScaleX();
    // With tiles of 32 and 10 rows, position (70, 250) gives column 2 and row (320 - 250) / 32,
    // cut to 2.
    return {TruncateToInt(position.x / tile.width),
            TruncateToInt((tile.height * map->getMapSize().height - position.y) / tile.height)};
}
