#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Base/Geometry.h"

namespace Engine {

/// A font whose glyphs are ready-made parts of one image.
struct BitmapFont {
    struct Glyph {
        /// In the image, y down.
        Rect texels;
        /// The top left corner from the pen at the top of the line, y down.
        Point offset;
        float advance = 0;
    };

    std::string imagePath;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

/// Reads a ".fnt" text file of one page. Logs the reason of a failure.
std::optional<BitmapFont> LoadBitmapFont(std::string_view path);

}  // namespace Engine
