/*
 * Copies the line's extent into the node's content size after a change of font or text, so that
 * the two agree.
 */
#include "Engine/Text/BitmapLabel.h"

namespace Engine {

BitmapLabel::BitmapLabel(StringArg fontPath, StringArg text) {
    SetAnchor({0.5, 0.5});
    SetFont(fontPath);
    SetText(text);
}

void BitmapLabel::SetFont(StringArg path) {
    m_Line.SetFont(path);
    Node::SetContentSize(m_Line.Extent());
}

void BitmapLabel::SetText(StringArg text) {
    m_Line.SetText(text);
    Node::SetContentSize(m_Line.Extent());
}

void BitmapLabel::Draw(Renderer& renderer, const DrawState& state) {
    m_Line.Draw(renderer, state, {});
}

}  // namespace Engine
