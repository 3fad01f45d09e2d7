/*
 * Holds one texture that the tiles and newly added sprites take, and draws the tiles before the
 * children with the texture held at that moment.
 */
#include "Engine/Scene/SpriteBatch.h"

#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Sprite.h"

namespace Engine {

SpriteBatch::SpriteBatch(std::string_view imagePath) : m_Texture(TextureCache::Instance().Load(imagePath)) {}

Sprite* SpriteBatch::AddSprite() {
    Sprite* sprite = AddChild(Make<Sprite>());
    sprite->SetTexture(m_Texture);
    return sprite;
}

void SpriteBatch::DrawBeforeChildren(Renderer& renderer, const DrawState& state) {
    m_Tiles.Draw(renderer, state, {m_Texture.Get()});
}

}  // namespace Engine
