#pragma once

#include "Engine/Base/Geometry.h"

class TMXTiledMapEx;

// Positions are map pixels with y up.
namespace UtilityHelper {

/// The column and row (from the top) under a position, which may lie off the map. Without a map, the largest floats.
Engine::Point WorldPos_To_TileCoordinate_Orth(const TMXTiledMapEx* map, Engine::Point position);

/// Whether the straight line between two positions crosses a blocked tile of `MapData`. False without a map.
bool HasBlock_BetweenTowPoints_Orth(const TMXTiledMapEx* map, Engine::Point a, Engine::Point b);

}  // namespace UtilityHelper
