/*
 * Fills the colour first, so that the picture lies over it and the children over both.
 */
#include "Engine/Widgets/Layout.h"

namespace Engine {

void Layout::DrawBeforeChildren(Renderer& renderer, const DrawState& state) {
    if (m_Background.a > 0) renderer.Fill(state.Tinted(m_Background), ContentRect());
    MainPicture().Draw(renderer, state, ContentRect(), Nine());
}

}  // namespace Engine
