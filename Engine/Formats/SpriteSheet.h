#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Geometry.h"

namespace Engine {

/// The named pictures packed into one texture, as an XML property list describes them (docs/formats.md).
struct SpriteSheet {
    struct Frame {
        std::string name;
        /// In texture pixels from the top left. The size is that of the upright picture, also when it is rotated.
        Rect rect;
        /// From the centre of the untrimmed picture to the centre of the trimmed one, with y up.
        Point offset;
        /// The size before transparent edges were trimmed.
        Size sourceSize;
        /// Stored turned a quarter clockwise, so that it covers `rect`'s height by its width.
        bool rotated = false;

        bool operator==(const Frame&) const = default;
    };

    /// When loaded, a path that `LoadImage` takes. For encoding, the name relative to the sheet's own folder.
    std::string textureFile;
    /// When loaded, in ascending byte order of their names.
    std::vector<Frame> frames;
};

/// Logs the reason of a failure.
std::optional<SpriteSheet> LoadSpriteSheet(std::string_view path);

/// The text of a ".plist" file.
std::string EncodeSpriteSheet(const SpriteSheet& sheet);

}  // namespace Engine
