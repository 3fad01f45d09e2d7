#include "Engine/Widgets/LoadingBar.h"

namespace Engine {

void LoadingBar::SetPercent(double percent) {
    m_Percent = percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0;
}

Rect LoadingBar::FilledPart(Rect whole) const {
    const float width = whole.size.width * m_Percent / 100;
    return {m_Direction == Direction::Right ? whole.MinX() : whole.MaxX() - width, whole.MinY(), width,
            whole.size.height};
}

void LoadingBar::Draw(Renderer& renderer, const DrawState& state) {
    if (Nine()) {
        MainPicture().Draw(renderer, state, FilledPart(ContentRect()), Nine());
    } else {
        MainPicture().DrawPart(renderer, state, FilledPart({Point(), ImageSize()}), FilledPart(ContentRect()));
    }
}

}  // namespace Engine
