/*
 * Breaks text into lines, picks a font size and places the lines, using widths from a callback and
 * no font of its own. LayOutText filters the characters, then a Typesetter for one size breaks
 * them; if the result does not fit, a smaller size is tried. The first size that fits, or the
 * smallest one allowed, goes through Cut and Place. Cut must come before Place, since it changes
 * the line count and widths that positions and size are computed from.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Base/Utf8.h"

namespace Engine {
namespace {

constexpr float kLineHeightPerFontSize = 1.2f;
constexpr float kSmallestShrink = 0.7f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Not U+2026, which a CJK font draws halfway up the line.
constexpr std::u32string_view kEllipsis = U"...";

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】,.!?:;)";
    if (before == U' ') return true;
    // Next to a CJK character a line may break without a space, unless the new line would start
    // with one of the listed marks.
    return (IsCjk(before) || IsCjk(after)) && kNeverFirst.find(after) == std::u32string_view::npos;
}

std::u32string Printable(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::replace(characters.begin(), characters.end(), U'\t', U' ');
    // Newlines stay for Break to split at; a carriage return goes, so CR LF ends one line.
    std::erase_if(characters, [](char32_t c) { return (c < U' ' && c != U'\n') || c == 0x7F; });
    return characters;
}

std::u32string_view WithoutTrailingSpaces(std::u32string_view text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

/// Sets a text at one font size.
class Typesetter {
public:
    Typesetter(const TextStyle& style, float fontSize, const CharacterWidth& widthOf)
        : m_Style(style), m_FontSize(fontSize), m_WidthOf(widthOf) {}

    TextLayout Break(std::u32string_view text) const {
        TextLayout layout{{}, m_FontSize, LineHeight(), {}};
        // The end itself counts as a start, so an empty text has one empty line and "a\n" has two.
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find(U'\n', start), text.size());
            Wrap(text.substr(start, end - start), layout.lines);
            start = end + 1;
        }
        return layout;
    }

    bool Fits(const TextLayout& layout) const {
        return layout.lines.size() <= MaxLines() && (Wraps() || WidestOf(layout) <= MaxWidth());
    }

    void Cut(TextLayout& layout) const {
        if (layout.lines.size() > MaxLines()) {
            layout.lines.resize(MaxLines());
            EndWithEllipsis(layout.lines.back());
        }
        for (TextLine& line : layout.lines) {
            if (!Wraps() && line.width > MaxWidth()) EndWithEllipsis(line);
        }
    }

    void Place(TextLayout& layout) const {
        const float pitch = LineHeight() + m_Style.lineGap;
        const float height = pitch * static_cast<float>(layout.lines.size()) - m_Style.lineGap;
        layout.size = {Wraps() ? m_Style.area.width : std::ceil(WidestOf(layout)),
                       m_Style.area.height > 0 ? m_Style.area.height : height};

        const float left = FractionOf(m_Style.align);
        const float above = FractionOf(m_Style.verticalAlign);
        // y is the bottom of the first line: in an area 100 high, a text 52 high with lines of 24
        // and a fraction of 0.5 starts at 52, leaving 24 free above and below.
        float y = layout.size.height - (layout.size.height - height) * above - LineHeight();
        for (TextLine& line : layout.lines) {
            line.origin = {(layout.size.width - line.width) * left, y};
            y -= pitch;
        }
    }

private:
    bool Wraps() const { return m_Style.area.width > 0; }
    // The small deduction keeps a product that rounding leaves just above a whole number from
    // going up by one.
    float LineHeight() const { return std::ceil(m_FontSize * kLineHeightPerFontSize - 0.001f); }
    float Width(char32_t c) const { return m_WidthOf(c) * m_FontSize; }

    float MaxWidth() const {
        if (Wraps()) return m_Style.area.width;
        return m_Style.maxWidth > 0 ? m_Style.maxWidth : kUnlimited;
    }

    size_t MaxLines() const {
        if (m_Style.area.height <= 0) return std::numeric_limits<size_t>::max();
        const float pitch = std::max(1.0f, LineHeight() + m_Style.lineGap);
        // The last line needs no gap, so one is added to the area: 80 high with lines of 24 and a
        // gap of 4 holds 84 / 28 = 3. At least one line is kept, which Cut relies on for back().
        return static_cast<size_t>(std::clamp((m_Style.area.height + m_Style.lineGap) / pitch, 1.0f, 1e6f));
    }

    static float WidestOf(const TextLayout& layout) {
        float widest = 0;
        for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
        return widest;
    }

    TextLine MakeLine(std::u32string_view characters) const {
        TextLine line{std::u32string(characters)};
        for (const char32_t c : characters) line.width += Width(c);
        return line;
    }

    /// At least one character, so that wrapping always advances. Spaces may hang over the edge.
    size_t FirstLineLength(std::u32string_view text) const {
        size_t lastBreak = 0;
        float width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            width += Width(text[i]);
            if (i == 0 || text[i] == U' ') continue;
            if (CanBreakBetween(text[i - 1], text[i])) lastBreak = i;
            // With characters 10 wide and a limit of 35, "ab cd" passes it at c and breaks at 3,
            // after the space; a word with no break in it is split at i.
            if (width > MaxWidth()) return lastBreak > 0 ? lastBreak : i;
        }
        return text.size();
    }

    void Wrap(std::u32string_view paragraph, std::vector<TextLine>& lines) const {
        while (Wraps()) {
            const size_t length = FirstLineLength(paragraph);
            if (length == paragraph.size()) break;
            lines.push_back(MakeLine(WithoutTrailingSpaces(paragraph.substr(0, length))));
            paragraph.remove_prefix(length);
        }
        lines.push_back(MakeLine(paragraph));
    }

    void EndWithEllipsis(TextLine& line) const {
        const float room = MaxWidth() - MakeLine(kEllipsis).width;
        // If the dots alone are too wide, the line loses its characters and just the dots remain.
        while (!line.characters.empty() && line.width > room) {
            line.width -= Width(line.characters.back());
            line.characters.pop_back();
        }
        line = MakeLine(std::u32string(WithoutTrailingSpaces(line.characters)).append(kEllipsis));
    }

    const TextStyle& m_Style;
    float m_FontSize;
    const CharacterWidth& m_WidthOf;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const CharacterWidth& widthOf) {
    constexpr float kLargestFontSize = 200;

    const std::u32string characters = Printable(text);
    const float largest = std::clamp(style.fontSize, 1.0f, kLargestFontSize);
    for (float fontSize = largest;; fontSize -= 1) {
        const Typesetter typesetter(style, fontSize, widthOf);
        TextLayout layout = typesetter.Break(characters);
        // At a style size of 25 the limit is 17.5, so sizes from 25 down to 18 are tried, and at
        // 18 the text is cut if it still does not fit.
        if (!typesetter.Fits(layout) && fontSize - 1 >= largest * kSmallestShrink) continue;
        typesetter.Cut(layout);
        typesetter.Place(layout);
        return layout;
    }
}

}  // namespace Engine
