#include "Scene/Map/SpriteEx.h"

#include "Engine/Render/TextureCache.h"

SpriteEx::SpriteEx(std::string image, const Rect& texels) : m_Image(std::move(image)), m_Texels(texels) {
    setVisibleSync(false, false);
}

void SpriteEx::setVisibleSync(bool visible, bool sync) {
    Engine::TextureCache& cache = Engine::TextureCache::Instance();
    Texture* texture = !visible ? nullptr : sync ? cache.Load(m_Image) : cache.Find(m_Image);
    // Smoothing would blur the picture's edge into its neighbours in the image.
    if (texture && sync) texture->SetFiltering(Engine::Filter::Nearest);
    SetVisible(visible);
    SetTexture(texture, m_Texels);
}
