#include "Engine/Widgets/Text.h"

namespace Engine {

Text::Text(StringArg text, const TextStyle& style) {
    SetStyle(style);
    SetText(text);
}

void Text::SetText(StringArg text) {
    m_Block.SetText(text);
    Resize(m_Block.Extent());
}

void Text::SetStyle(const TextStyle& style) {
    m_Block.SetStyle(style);
    Resize(m_Block.Extent());
}

void Text::SetFontSize(float size) {
    TextStyle style = Style();
    style.fontSize = size;
    SetStyle(style);
}

void Text::SetContentSize(Size area) {
    TextStyle style = Style();
    style.area = area;
    SetStyle(style);
}

void Text::Draw(Renderer& renderer, const DrawState& state) {
    m_Block.Draw(renderer, state, ContentRect().origin);
}

}  // namespace Engine
