/*
 * Passes text and style to a text block and copies the block's new extent into the node's content
 * size each time.
 */
#include "Engine/Text/Label.h"

namespace Engine {

Label::Label(StringArg text, const TextStyle& style) {
    SetAnchor({0.5, 0.5});
    SetStyle(style);
    SetText(text);
}

void Label::SetText(StringArg text) {
    m_Block.SetText(text);
    Node::SetContentSize(m_Block.Extent());
}

void Label::SetStyle(const TextStyle& style) {
    m_Block.SetStyle(style);
    Node::SetContentSize(m_Block.Extent());
}

void Label::SetOutline(Rgba4 color, float width) {
    // Changes a copy, as the block compares it with the style in place to tell whether to lay out
    // again.
    TextStyle style = Style();
    style.outlineColor = color;
    if (width > 0) style.outlineWidth = width;
    SetStyle(style);
}

void Label::Draw(Renderer& renderer, const DrawState& state) {
    m_Block.Draw(renderer, state, {});
}

}  // namespace Engine
