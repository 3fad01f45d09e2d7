/*
 * Describes a picture by one quad: where its trimmed rectangle lies in the source picture, and
 * which texels its corners show. The constructors settle trimming and rotation once, in those
 * corners. Parts are then cut by interpolating between them, with no further case for turned
 * pictures.
 */
#include "Engine/Render/SpriteFrame.h"

namespace Engine {

// The texture is copied, not moved, because the second argument still reads it and the order of
// evaluation is not fixed. Without a texture the frame is empty.
SpriteFrame::SpriteFrame(Ref<Texture> texture) : SpriteFrame(texture, texture ? texture->Bounds() : Rect{}) {}

SpriteFrame::SpriteFrame(Ref<Texture> texture, const Rect& texels)
    : SpriteFrame(std::move(texture), texels, false, {}, texels.size) {}

SpriteFrame::SpriteFrame(Ref<Texture> texture, const Rect& texels, bool rotated, Point offset, Size sourceSize)
    : m_Texture(std::move(texture)), m_SourceSize(sourceSize) {
    const Size size = texels.size;
    // Centres the trimmed picture, then shifts it: 60 x 40 in a source of 100 x 80 with offset (5,
    // -10) starts at (20 + 5, 20 - 10) = (25, 10).
    const Point corner = offset + Point{sourceSize.width - size.width, sourceSize.height - size.height} / 2;
    if (!rotated) {
        m_Whole = Quad::Showing(texels, {corner, size});
        return;
    }
    // Turned, a 60 x 40 picture takes up 40 x 60 texels. A clockwise quarter turn brings its top
    // left to the stored top right, and so on round the corners.
    const Quad stored = Quad::Showing({texels.origin, Size{size.height, size.width}}, {});
    m_Whole = {.rect = {corner, size},
               .bottomLeft = stored.topLeft,
               .bottomRight = stored.bottomLeft,
               .topLeft = stored.topRight,
               .topRight = stored.bottomRight};
}

Quad SpriteFrame::PartQuad(const Rect& part, const Rect& target) const {
    const Rect& trimmed = m_Whole.rect;
    const Rect shown = part.Intersection(trimmed);
    // An empty overlap also ends here before any division by the sizes below.
    if (shown.IsEmpty()) return {};

    const Point stretch{target.size.width / part.size.width, target.size.height / part.size.height};
    // The target shrinks by what was trimmed: if a part 100 wide fills 200, a picture trimmed to
    // 25 through 85 is drawn from 50, 120 wide.
    const Rect rect{target.MinX() + (shown.MinX() - part.MinX()) * stretch.x,
                    target.MinY() + (shown.MinY() - part.MinY()) * stretch.y, shown.size.width * stretch.x,
                    shown.size.height * stretch.y};

    // Texels passed per unit to the right and per unit up: (1, 0) and (0, -1) for an upright
    // picture, (0, 1) and (1, 0) for a turned one.
    const Point across = (m_Whole.bottomRight - m_Whole.bottomLeft) / trimmed.size.width;
    const Point up = (m_Whole.topLeft - m_Whole.bottomLeft) / trimmed.size.height;
    const auto texel = [&](float x, float y) {
        return m_Whole.bottomLeft + across * (x - trimmed.MinX()) + up * (y - trimmed.MinY());
    };
    return {rect, texel(shown.MinX(), shown.MinY()), texel(shown.MaxX(), shown.MinY()),
            texel(shown.MinX(), shown.MaxY()), texel(shown.MaxX(), shown.MaxY())};
}

}  // namespace Engine
