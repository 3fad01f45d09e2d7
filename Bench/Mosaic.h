#pragma once

#include <filesystem>

#include "Tests/Support/TempDir.h"

namespace Bench {

/// The game's content, linked file by file, with the meadow's map replaced by `size` by `size` tiles of copies of
/// itself, side by side. It keeps its walls, trees and ground, but only its start, moved to the copy in the middle.
class MosaicContent {
public:
    static constexpr int kMapId = 1002;

    explicit MosaicContent(int size);

    const std::filesystem::path& Path() const { return m_Folder.Path(); }

private:
    TempDir m_Folder;
};

}  // namespace Bench
