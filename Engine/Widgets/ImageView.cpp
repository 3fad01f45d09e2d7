/*
 * Draws the picture about the widget's centre, so that a flip mirrors it in place.
 */
#include "Engine/Widgets/ImageView.h"

namespace Engine {

void ImageView::Draw(Renderer& renderer, const DrawState& state) {
    if (MainPicture().IsEmpty()) return;

    Size size = ContentSize();
    if (const Size image = ImageSize(); m_KeepAspect && image.width > 0 && image.height > 0) {
        // The smaller ratio fits both sides: a 200 by 100 image in a 100 by 100 widget becomes 100
        // by 50.
        size = image * std::min(size.width / image.width, size.height / image.height);
    }
    const Transform aboutCenter{{m_FlippedX ? -1 : 1, 0}, {0, m_FlippedY ? -1 : 1}, ContentRect().Center()};
    MainPicture().Draw(renderer, {state.transform * aboutCenter, state.color}, CenteredAt({}, size), Nine());
}

}  // namespace Engine
