#pragma once

#include <string_view>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace Engine {

/// A picture, anchored at its centre. Its content size is that of the untrimmed picture.
class Sprite : public Node {
public:
    Sprite();
    /// Stays empty when the file cannot be loaded.
    explicit Sprite(std::string_view imagePath);
    explicit Sprite(const Ref<SpriteFrame>& frame);

    /// Null is ignored.
    void SetFrame(const SpriteFrame* frame);
    /// Shows the whole texture; null shows nothing and keeps the size.
    void SetTexture(Ref<Texture> texture);
    /// Shows a part of the texture (y down). The size is set even without a texture.
    void SetTexture(Ref<Texture> texture, const Rect& texels);
    Texture* GetTexture() const { return m_Texture.Get(); }
    /// The part of the content rectangle that the picture covers: a trimmed frame leaves out its empty margins.
    const Rect& PictureRect() const { return m_Quad.rect; }

    /// Mirrors the picture within the content rectangle; children stay as they are.
    bool IsFlippedX() const { return m_FlippedX; }
    void SetFlippedX(bool flipped) { m_FlippedX = flipped; }

    void SetBlend(Blend blend) { m_Blend = blend; }
    /// Null restores plain drawing. All uniforms start at zero.
    void SetShader(Ref<Shader> shader) { m_Effect = {std::move(shader), {}}; }
    void SetUniform(std::string_view name, float value) { m_Effect.Set(name, value); }
    const ShaderEffect& Effect() const { return m_Effect; }

protected:
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Texture> m_Texture;
    Quad m_Quad;
    bool m_FlippedX = false;
    Blend m_Blend = Blend::Normal;
    ShaderEffect m_Effect;
};

}  // namespace Engine
