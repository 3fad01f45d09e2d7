/*
 * Measures the line anew on each text change, and draws it shifted back by its own anchor spot.
 */
#include "Engine/Widgets/BitmapTextWidget.h"

namespace Engine {

void BitmapTextWidget::SetText(StringArg text) {
    m_Line.SetText(text);
    SetNaturalSize(m_Line.Extent());
}

void BitmapTextWidget::Draw(Renderer& renderer, const DrawState& state) {
    m_Line.Draw(renderer, state, -SpotOf({Point(), m_Line.Extent()}, Anchor()));
}

}  // namespace Engine
