/*
 * Lays text out at once and turns it into textured quads when drawing needs them. A changed text
 * or style runs LayOut, which drops the runs and sets m_PixelsPerUnit to zero; Draw then finds a
 * different resolution and rasterises again. Rasterize walks the lines in pixels, fetches glyphs
 * from the atlas and scales the quads back to units. Runs hold references to their textures, so
 * they outlast a reset of the atlas.
 */
#include "Engine/Text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"

namespace Engine {
namespace {

/// A glyph is rasterised for this many places within a pixel, which keeps the gaps between letters even.
constexpr int kShiftsPerPixel = 3;
constexpr float kLargestGlyphPixels = 256;
constexpr float kWidestOutline = 16;
/// Centres capitals and ideographs in the line. As a fraction of the font size.
constexpr float kBaselineBelowMiddle = 0.35f;

int To64ths(float pixels) {
    return static_cast<int>(std::lround(pixels * 64));
}

}  // namespace

TextBlock::TextBlock() {
    LayOut();
}

void TextBlock::SetText(StringArg text) {
    if (m_Text == text) return;
    m_Text = text;
    LayOut();
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (m_Style == style) return;
    m_Style = style;
    LayOut();
}

void TextBlock::LayOut() {
    Font* font = m_Text.empty() ? nullptr : &Font::Get(m_Style.font);
    m_Layout = LayOutText(m_Text, m_Style, [font](char32_t c) { return font ? font->Advance(c) : 0; });
    m_PixelsPerUnit = 0;
    m_Letters.clear();
    m_Outlines.clear();
}

std::vector<TextBlock::Run> TextBlock::Rasterize(float outlineWidth) const {
    Font& font = Font::Get(m_Style.font);
    // Large glyphs are rasterised smaller and stretched: at size 200 and 2 pixels per unit the
    // scale drops from 2 to 1.28, giving 256 pixels.
    const float scale = std::min(m_PixelsPerUnit, kLargestGlyphPixels / m_Layout.fontSize);
    const float size = m_Layout.fontSize * scale;
    const float baseline = m_Layout.lineHeight / 2 - m_Layout.fontSize * kBaselineBelowMiddle;
    const int outline = To64ths(std::clamp(outlineWidth, 0.0f, kWidestOutline) * scale);

    std::vector<Run> runs;
    for (const TextLine& line : m_Layout.lines) {
        Point pen(std::round(line.origin.x * scale), std::round((line.origin.y + baseline) * scale));
        for (const char32_t character : line.characters) {
            // The place is rounded to a third of a pixel, but the pen is not, so errors do not add
            // up: 10.4 becomes 10.333, which is pixel 10 and a shift of 21.
            const float x = std::round(pen.x * kShiftsPerPixel) / kShiftsPerPixel;
            const Point pixel(std::floor(x), pen.y);
            pen.x += font.Advance(character) * size;

            const auto glyph =
                GlyphAtlas::Instance().Get(font, {character, To64ths(size), outline, To64ths(x - pixel.x)});
            if (!glyph.texture) continue;
            // The atlas may start a new texture in the middle of a text, which then needs another
            // run.
            if (runs.empty() || runs.back().texture.Get() != glyph.texture.Get()) runs.push_back({glyph.texture, {}});
            const Rect place((pixel + glyph.offset) / scale, glyph.texels.size * (1 / scale));
            runs.back().quads.push_back(Quad::Showing(glyph.texels, place));
        }
    }
    return runs;
}

void TextBlock::Draw(Renderer& renderer, const DrawState& state, Point corner) {
    if (m_Text.empty() || !renderer.IsInView(state.transform, {corner, m_Layout.size})) return;

    if (m_PixelsPerUnit != renderer.PixelsPerUnit()) {
        m_PixelsPerUnit = renderer.PixelsPerUnit();
        m_Letters = Rasterize(0);
        if (m_Style.outlineColor.a > 0) m_Outlines = Rasterize(m_Style.outlineWidth);
    }

    const auto draw = [&renderer](const std::vector<Run>& runs, const DrawState& runState) {
        for (const Run& run : runs) renderer.Draw(runState, {run.texture.Get()}, run.quads);
    };
    const DrawState letters = renderer.SnappedToPixels(state.Moved(corner));
    // Shadow and outline keep their own colours and take just the alpha of the state, so they fade
    // with the letters.
    const DrawState untinted{letters.transform, {255, 255, 255, state.color.a}};
    if (m_Style.shadowColor.a > 0) {
        const DrawState shadow = renderer.SnappedToPixels(untinted.Moved(m_Style.shadowOffset));
        draw(m_Outlines.empty() ? m_Letters : m_Outlines, shadow.Tinted(m_Style.shadowColor));
    }
    draw(m_Outlines, untinted.Tinted(m_Style.outlineColor));
    draw(m_Letters, letters);
}

}  // namespace Engine
