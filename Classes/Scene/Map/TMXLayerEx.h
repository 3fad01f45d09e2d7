#pragma once

#include <vector>

#include "Engine/Formats/TmxMap.h"
#include "Engine/Scene/SpriteBatch.h"
#include "EngineTypes.h"

/// The tiles of one ground layer that come from one tileset. They are not nodes, and cost nothing out of view.
class TMXLayerEx : public SpriteBatch {
public:
    /// `tiles` are indexes into the layer's gids, ascending. Loads the tileset's image at once.
    TMXLayerEx(const Engine::TmxMap& map, const Engine::TmxLayer& layer, Engine::TmxTileset tileset,
               const std::vector<int>& tiles);
};
