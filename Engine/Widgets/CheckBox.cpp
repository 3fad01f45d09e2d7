/*
 * Flips its state on a click, and draws box and mark with the same look.
 */
#include "Engine/Widgets/CheckBox.h"

namespace Engine {

void CheckBox::OnClicked() {
    // Toggled first, so a handler that asks IsChecked gets the new state.
    m_Checked = !m_Checked;
    m_OnToggle(m_Checked);
}

void CheckBox::Draw(Renderer& renderer, const DrawState& state) {
    const DrawState look = IsPressed() || !IsBright() ? Darkened(state) : state;
    MainPicture().Draw(renderer, look, ContentRect(), Nine());
    if (m_Checked) m_Mark.Draw(renderer, look, CenteredAt(ContentRect().Center(), m_Mark.NaturalSize()));
}

}  // namespace Engine
