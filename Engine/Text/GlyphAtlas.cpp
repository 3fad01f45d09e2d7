/*
 * Caches glyph pictures in one square texture, packed in rows from left to right. A glyph that Get
 * does not find is rasterised, placed by Reserve and uploaded. When no row is left, the cache, the
 * texture and the row are dropped together, so a cached glyph does not point at a space that has
 * been given out again.
 */
#include "Engine/Text/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

constexpr int kSide = 512;
/// Transparent, and part of the glyph's quad, so that its edge stays soft when it is scaled.
constexpr int kBorder = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Glyph GlyphAtlas::Get(Font& font, const GlyphSpec& spec) {
    if (const auto found = m_Glyphs.find({&font, spec}); found != m_Glyphs.end()) return found->second;
    // Adding may clear the atlas, so the entry is stored afterwards; blank glyphs are stored too.
    const Glyph glyph = Add(font.Rasterize(spec));
    m_Glyphs.emplace(std::pair(&font, spec), glyph);
    return glyph;
}

void GlyphAtlas::Clear() {
    *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    constexpr size_t kChannels = 4;

    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    if (bitmap.coverage.empty() || width > kSide || height > kSide) return {};

    const PixelRect place = Reserve(width, height);
    if (!m_Texture) m_Texture = Texture::Create(kSide, kSide);
    if (!m_Texture) return {};

    // Premultiplied white has the coverage in every channel.
    std::vector<uint8_t> pixels(kChannels * width * height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::fill_n(&pixels[kChannels * ((y + kBorder) * width + x + kBorder)], kChannels,
                        bitmap.coverage[y * bitmap.width + x]);
        }
    }
    m_Texture->Update(place, pixels);
    return {m_Texture, Rect(place.x, place.y, width, height),
            Point(bitmap.left - kBorder, bitmap.top - bitmap.height - kBorder)};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    // m_Row.width is where the next glyph starts: with 500 taken, a glyph 20 wide would pass 512
    // and opens a new row, which starts past the tallest glyph of this one.
    if (m_Row.width + width > kSide) m_Row = {0, m_Row.y + m_Row.height, 0, 0};
    if (m_Row.y + height > kSide) Clear();

    const PixelRect place{m_Row.width, m_Row.y, width, height};
    m_Row.width += width;
    m_Row.height = std::max(m_Row.height, height);
    return place;
}

}  // namespace Engine
