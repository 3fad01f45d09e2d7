/*
 * Turns a string into quads over a font's texture. A font comes from a shared file or is built
 * from a grid image; each setter stores its input and then runs LayOut, which rebuilds quads,
 * extent and painted area from nothing. Draw uses these stored results, so drawing does no layout
 * work.
 */
#include "Engine/Text/BitmapText.h"

#include <map>

#include "Engine/Base/Files.h"
#include "Engine/Base/Utf8.h"
#include "Engine/Formats/BitmapFont.h"
#include "Engine/Render/TextureCache.h"

namespace Engine {
namespace {

std::shared_ptr<const BitmapFont> SharedFont(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    const auto [entry, isNew] = fonts.try_emplace(Files::FullPath(path));
    // A font that fails to load leaves a null entry, so its file is not tried again.
    if (isNew) {
        if (auto font = LoadBitmapFont(path)) entry->second = std::make_shared<BitmapFont>(std::move(*font));
    }
    return entry->second;
}

BitmapFont GridFont(Size image, Size cell, char32_t first) {
    constexpr char32_t kLastCharacter = 0xFF;

    BitmapFont font{{}, cell.height, {}};
    if (cell.width < 1 || cell.height < 1) return font;
    // Partial cells at the right and bottom are cut off: an image 100 wide with cells of 16 has 6
    // columns, and glyph 7 lies in column 1 of row 1.
    const auto columns = static_cast<unsigned>(image.width / cell.width);
    const unsigned count = columns * static_cast<unsigned>(image.height / cell.height);
    for (unsigned i = 0; i < count && first + i <= kLastCharacter; ++i) {
        const Point corner(cell.width * static_cast<float>(i % columns), cell.height * static_cast<float>(i / columns));
        font.glyphs[first + i] = {{corner, cell}, {}, cell.width};
    }
    return font;
}

}  // namespace

void BitmapText::SetFont(StringArg path) {
    m_Font = path.empty() ? nullptr : SharedFont(path);
    m_Texture = m_Font ? TextureCache::Instance().Load(m_Font->imagePath) : nullptr;
    LayOut();
}

void BitmapText::SetGridFont(StringArg imagePath, Size cell, char first) {
    m_Texture = TextureCache::Instance().Load(imagePath);
    const Size image = m_Texture ? m_Texture->PixelSize() : Size();
    m_Font = std::make_shared<BitmapFont>(GridFont(image, cell, static_cast<unsigned char>(first)));
    LayOut();
}

void BitmapText::SetText(StringArg text) {
    m_Text = text;
    LayOut();
}

void BitmapText::LayOut() {
    m_Quads.clear();
    m_Extent = {};
    m_Painted = {};
    // A texture implies a font, so m_Font is not null below this check.
    if (!m_Texture) return;

    m_Extent.height = m_Font->lineHeight;
    for (const char32_t character : Utf8::Decode(m_Text)) {
        const auto found = m_Font->glyphs.find(character);
        if (found == m_Font->glyphs.end()) continue;
        const auto& [texels, offset, advance] = found->second;
        // Font offsets run down from the top of the line and quads up from its bottom: with line
        // height 20, offset 3 and a picture 10 high, the bottom is at 7.
        const Point corner(m_Extent.width + offset.x, m_Font->lineHeight - offset.y - texels.size.height);
        if (!texels.IsEmpty() && m_Texture->Bounds().Contains(Point(texels.MaxX(), texels.MaxY()))) {
            const Rect quad{corner, texels.size};
            m_Quads.push_back(Quad::Showing(texels, quad));
            m_Painted = m_Painted.Union(quad);
        }
        m_Extent.width += advance;
    }
}

void BitmapText::Draw(Renderer& renderer, const DrawState& state, Point corner) const {
    renderer.Draw(renderer.SnappedToPixels(state.Moved(corner)), {m_Texture.Get()}, m_Quads);
}

}  // namespace Engine
