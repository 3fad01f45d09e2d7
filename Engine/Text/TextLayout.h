#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/TextStyle.h"

namespace Engine {

struct TextLine {
    std::u32string characters;
    float width = 0;
    /// The bottom left of the line's box, from the bottom left of the text.
    Point origin{};
};

/// A text broken into lines and placed. There is always a line, if only an empty one.
struct TextLayout {
    std::vector<TextLine> lines;
    /// Less than the style's when the text had to shrink.
    float fontSize = 0;
    float lineHeight = 0;
    Size size;
};

/// How far a character moves the pen at font size 1.
using CharacterWidth = std::function<float(char32_t)>;

/// Wraps at spaces, around CJK characters, and inside a word that is longer than a line.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const CharacterWidth& widthOf);

}  // namespace Engine
