/*
 * Wraps FreeType to give character widths and glyph pictures. Widths come from the unscaled face
 * and are cached here; Rasterize loads, shifts, optionally grows and renders a glyph on each call
 * and caches nothing. Without a face, widths are a fixed fraction, Draws is false and pictures are
 * empty. Each font has its own library, and members are destroyed in reverse order: face, library,
 * then the file data that the face reads.
 */
#include "Engine/Text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <map>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Utf8.h"

namespace Engine {
namespace {

constexpr float kAdvanceWithoutFace = 0.5f;

/// Replaces the glyph with its outer border.
void Grow(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // A FreeType row may be padded, so rows are stepped by pitch, while width bytes are copied
        // from each.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace

void Font::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

void Font::Closer::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

Font& Font::Get(std::string_view path) {
    // Map entries do not move when others are added, so the returned reference, and a key made
    // from its address, stay valid.
    static std::map<std::string, Font, std::less<>> fonts;
    if (const auto found = fonts.find(path); found != fonts.end()) return found->second;
    return fonts.try_emplace(std::string(path), path).first->second;
}

Font::Font(std::string_view path) {
    auto file = Files::Read(path);
    if (!file) return;
    m_File = std::move(*file);

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(m_File.data()),
                           static_cast<FT_Long>(m_File.size()), 0, &face);
    }
    m_Library.reset(library);
    m_Face.reset(face);
    if (!face || !FT_IS_SCALABLE(face)) {
        LogError("{}: not a TrueType font", path);
        m_Face.reset();
    }
}

float Font::Advance(char32_t character) {
    if (!m_Face) return kAdvanceWithoutFace;
    const auto [entry, isNew] = m_Advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 1024 in a face with 2048 units per em gives 0.5. A
        // character the face lacks has index 0 and so the width of the missing glyph.
        FT_Get_Advance(m_Face.get(), FT_Get_Char_Index(m_Face.get(), character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / m_Face->units_per_EM;
    }
    return entry->second;
}

bool Font::Draws(std::string_view text) const {
    return m_Face && std::ranges::all_of(Utf8::Decode(text), [this](char32_t character) {
               return FT_Get_Char_Index(m_Face.get(), character) != 0;
           });
}

GlyphBitmap Font::Rasterize(const GlyphSpec& spec) {
    FT_Face face = m_Face.get();
    // Light hinting sharpens the horizontal edges and leaves the widths alone.
    if (!face || FT_Set_Char_Size(face, 0, spec.size, 0, 0) != 0 ||
        FT_Load_Char(face, spec.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // The shift comes before growing and rendering, so the coverage itself reflects the position
    // within the pixel.
    FT_Outline_Translate(&face->glyph->outline, spec.shift, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (spec.outline > 0) Grow(m_Library.get(), glyph, spec.outline);
    GlyphBitmap bitmap;
    // Success swaps the glyph for a bitmap glyph and failure leaves it alone, so the release below
    // fits both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace Engine
