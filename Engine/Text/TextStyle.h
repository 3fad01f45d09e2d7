#pragma once

#include <string>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// How much of the spare room goes to the left of, or above, the text.
constexpr float FractionOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}
constexpr float FractionOf(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5f : 1;
}

/// How TrueType text is set, but for its colour. Lengths are in design units.
struct TextStyle {
    std::string font = "fonts/Hei.ttf";
    float fontSize = 20;
    float lineGap = 0;

    /// Lines wrap at its width, and a text too long for its height is fitted like a line too long for `maxWidth`.
    /// A zero side follows the text.
    Size area{};
    /// Without an area, a longer line shrinks and is then cut with an ellipsis. Zero is no limit.
    float maxWidth = 0;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    /// Outline and shadow are off while transparent, and never add to the text's size.
    Rgba4 outlineColor{0, 0, 0, 0};
    float outlineWidth = 1;
    Rgba4 shadowColor{0, 0, 0, 0};
    Point shadowOffset{0, -1};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
