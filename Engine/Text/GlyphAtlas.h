#pragma once

#include <map>
#include <utility>

#include "Engine/Render/Texture.h"
#include "Engine/Text/Font.h"

namespace Engine {

/// The pictures of the glyphs in use, of all fonts and sizes, in one texture. When that is full the atlas starts
/// afresh on a new one; the old texture lives for as long as some text still shows it.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a glyph that shows nothing.
        Ref<Texture> texture;
        Rect texels;
        /// The bottom left corner from the pen, in pixels.
        Point offset;
    };

    static GlyphAtlas& Instance();

    Glyph Get(Font& font, const GlyphSpec& spec);
    void Clear();

private:
    Glyph Add(const GlyphBitmap& bitmap);
    PixelRect Reserve(int width, int height);

    std::map<std::pair<const Font*, GlyphSpec>, Glyph> m_Glyphs;
    Ref<Texture> m_Texture;
    /// The part of the current row that is taken.
    PixelRect m_Row;
};

}  // namespace Engine
