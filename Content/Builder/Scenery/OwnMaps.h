#pragma once

#include <filesystem>

namespace Builder::Scenery {

/// A map made with tilesets of its own lies in a folder of its name, `Maps/<name>/`, with its tilesets, pictures and
/// overview, and goes into the game as it is, as `scene/<name>/`.
struct OwnMap {
    std::filesystem::path source;
    std::filesystem::path copy;
};

void CopyOwnMap(const OwnMap& map);

/// Once every map is copied, as one may ask for the files of another: names each file that the map asks for and the
/// content lacks, and draws the overview that the folder lacks.
void CheckOwnMap(const OwnMap& map, const std::filesystem::path& content);

}  // namespace Builder::Scenery
