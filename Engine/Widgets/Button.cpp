/*
 * Draws a face picture and a title over its middle, both chosen from the brightness and the press
 * at each draw. The title is refitted when its style or the button's size changes.
 */
#include "Engine/Widgets/Button.h"

namespace Engine {
namespace {

constexpr float kTitleMargin = 8;

}  // namespace

Button::Button(StringArg image) {
    SetTouchable(true);
    SetImage(image);
}

void Button::SetTitleStyle(const TextStyle& style) {
    m_TitleStyle = style;
    FitTitle();
}

void Button::FitTitle() {
    TextStyle style = m_TitleStyle;
    // Set on a copy, so that the limit follows later resizes: a button 120 wide leaves its title
    // 104.
    if (style.maxWidth <= 0) style.maxWidth = ContentSize().width - 2 * kTitleMargin;
    m_Title.SetStyle(style);
}

Rgb3 Button::ShownTitleColor() const {
    if (!IsBright()) return m_DimTitleColor.value_or(m_TitleColor);
    return IsPressed() ? m_PressedTitleColor.value_or(m_TitleColor) : m_TitleColor;
}

void Button::DrawFace(Renderer& renderer, const DrawState& state) const {
    const Picture& face = !IsBright() ? m_DimPicture : IsPressed() ? m_PressedPicture : MainPicture();
    if (face.IsEmpty()) {
        MainPicture().Draw(renderer, Darkened(state), ContentRect(), Nine());
    } else {
        face.Draw(renderer, state, ContentRect(), Nine());
    }
}

void Button::Draw(Renderer& renderer, const DrawState& state) {
    DrawFace(renderer, state);

    const Rgb3 color = ShownTitleColor();
    // The title takes only the alpha of the state's colour, so a tint on the button does not reach
    // it.
    m_Title.Draw(renderer, {state.transform, {color.r, color.g, color.b, state.color.a}}, TitleRect().origin);
}

Rect Button::TitleRect() const {
    return CenteredAt(ContentRect().Center() + m_TitleOffset, m_Title.Extent());
}

}  // namespace Engine
