/*
 * Places a picture on a texture page, passes checked pixel updates on to that page, and hands the
 * place back when the texture is destroyed, holding a reference that keeps the page alive until
 * then.
 */
#include "Engine/Render/Texture.h"

#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Render/TexturePage.h"

namespace Engine {

Ref<Texture> Texture::Create(int width, int height, std::span<const uint8_t> pixels) {
    auto place = TexturePage::Allocate(width, height);
    if (!place) {
        LogError("A texture of {}x{} pixels cannot be made", width, height);
        return nullptr;
    }
    auto texture = Make<Texture>(std::move(place->page), place->rect);
    const PixelRect whole{0, 0, width, height};
    if (pixels.empty()) {
        // The place may have held another picture before, so zeros are written rather than leaving
        // its pixels.
        texture->Update(whole, std::vector<uint8_t>(texture->ByteSize()));
    } else {
        texture->Update(whole, pixels);
    }
    return texture;
}

Texture::Texture(Ref<TexturePage> page, const PixelRect& place) : m_Page(std::move(page)), m_Place(place) {}

Texture::~Texture() {
    m_Page->Free(m_Place);
}

void Texture::Update(const PixelRect& area, std::span<const uint8_t> pixels) {
    if (area.width <= 0 || area.height <= 0) return;
    // Subtracting from the size, instead of adding to the offset, keeps a huge width from
    // overflowing.
    const bool inside =
        area.x >= 0 && area.y >= 0 && area.width <= Width() - area.x && area.height <= Height() - area.y;
    if (!inside || pixels.size() < size_t{4} * area.width * area.height) {
        LogError("An update of {}x{} pixels does not fit its texture or its data", area.width, area.height);
        return;
    }
    m_Page->Write(m_Place, area, pixels);
}

}  // namespace Engine
