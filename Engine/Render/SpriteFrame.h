#pragma once

#include "Engine/Render/Quad.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// A picture within a texture. A sheet may have trimmed its transparent edges and stored it turned.
class SpriteFrame final : public RefCounted {
public:
    /// The whole texture.
    explicit SpriteFrame(Ref<Texture> texture);
    /// An untrimmed part of the texture.
    SpriteFrame(Ref<Texture> texture, const Rect& texels);
    /// `texels` has the upright size of the trimmed picture; when `rotated`, the texture holds it turned a quarter
    /// clockwise. `offset` leads from the centre of the source picture to that of the trimmed one, y up.
    SpriteFrame(Ref<Texture> texture, const Rect& texels, bool rotated, Point offset, Size sourceSize);

    Texture* GetTexture() const { return m_Texture.Get(); }
    Size SourceSize() const { return m_SourceSize; }
    /// Where the stored picture lies within the source picture, from its lower-left corner.
    const Rect& TrimmedRect() const { return m_Whole.rect; }

    /// The picture at its own size, with the source's lower-left corner at the origin.
    const Quad& WholeQuad() const { return m_Whole; }
    /// Stretches `part` of the source picture (y up) over `target`. What was trimmed away is left out.
    Quad PartQuad(const Rect& part, const Rect& target) const;

private:
    Ref<Texture> m_Texture;
    Size m_SourceSize;
    Quad m_Whole;
};

}  // namespace Engine
