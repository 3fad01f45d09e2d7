#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Content/Builder/Tools/Canvas.h"

namespace Builder {

struct AtlasFrame {
    std::string name;
    Canvas picture;
};

enum class FrameEdges {
    Trimmed,    ///< Transparent margins are cut off; the frame keeps its source size and offset.
    Stretched,  ///< Whole, with the edge pixels repeated outwards, so that a scaled frame does not fade at its rim.
};

/// Packs the frames into `texture` (a ".png" or a ".pvr.ccz") and describes them in the ".plist" of the same name.
void SaveAtlas(const std::vector<AtlasFrame>& frames, const std::filesystem::path& texture,
               FrameEdges edges = FrameEdges::Trimmed);

}  // namespace Builder
