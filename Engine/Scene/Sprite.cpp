/*
 * Draws one textured quad, which is worked out when the picture is set and at most mirrored when
 * drawn.
 */
#include "Engine/Scene/Sprite.h"

#include "Engine/Render/TextureCache.h"

namespace Engine {

Sprite::Sprite() {
    SetAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view imagePath) : Sprite() {
    SetTexture(TextureCache::Instance().Load(imagePath));
}

Sprite::Sprite(const Ref<SpriteFrame>& frame) : Sprite() {
    SetFrame(frame.Get());
}

void Sprite::SetFrame(const SpriteFrame* frame) {
    // Null keeps the present picture, whereas a null texture clears it.
    if (!frame) return;
    m_Texture = frame->GetTexture();
    m_Quad = frame->WholeQuad();
    SetContentSize(frame->SourceSize());
}

void Sprite::SetTexture(Ref<Texture> texture) {
    if (texture) {
        // Not moved, because `Bounds()` is read from it in the same call.
        SetTexture(texture, texture->Bounds());
    } else {
        m_Texture = nullptr;
    }
}

void Sprite::SetTexture(Ref<Texture> texture, const Rect& texels) {
    m_Texture = std::move(texture);
    m_Quad = Quad::Showing(texels, {Point{}, texels.size});
    SetContentSize(texels.size);
}

void Sprite::Draw(Renderer& renderer, const DrawState& state) {
    Quad quad = m_Quad;
    if (m_FlippedX) {
        quad.FlipX();
        // In a content 100 wide, a part from 10 to 40 has its mirror image start at 60.
        quad.rect.origin.x = ContentSize().width - quad.rect.MaxX();
    }
    renderer.Draw(state, {m_Texture.Get(), m_Blend, &m_Effect}, quad);
}

}  // namespace Engine
