/*
 * Draws the uncovered part of a picture by cutting the source area and the drawn area by the same
 * fraction, so that the picture is revealed and not squeezed.
 */
#include "Engine/Scene/ProgressBar.h"

#include <algorithm>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"

namespace Engine {

ProgressBar::ProgressBar(std::string_view imagePath, Edge from)
    : ProgressBar(Make<SpriteFrame>(TextureCache::Instance().Load(imagePath)), from) {}

ProgressBar::ProgressBar(Ref<SpriteFrame> frame, Edge from) : m_Frame(std::move(frame)), m_From(from) {
    SetAnchor({0.5f, 0.5f});
    if (m_Frame) SetContentSize(m_Frame->SourceSize());
}

void ProgressBar::SetPercent(float percent) {
    // NaN fails the comparison and becomes 0 as well.
    m_Percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::Draw(Renderer& renderer, const DrawState& state) {
    if (!m_Frame) return;
    // At 25 percent from the left, 200 by 40 becomes 50 by 40.
    const auto uncovered = [this](Size size) {
        (m_From == Edge::Left ? size.width : size.height) *= m_Percent / 100;
        return Rect{Point{}, size};
    };
    const Quad quad = m_Frame->PartQuad(uncovered(m_Frame->SourceSize()), uncovered(ContentSize()));
    renderer.Draw(state, {m_Frame->GetTexture()}, quad);
}

}  // namespace Engine
