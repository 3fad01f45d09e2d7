/*
 * Pins down how UTF-8 text is decoded and judged legible, and how it is broken into lines, shrunk
 * and aligned. The layout tests replace the real font with a fixed width rule, so expected breaks
 * and positions can be worked out by hand and depend on no font file.
 */
#include <gmock/gmock.h>

#include "Engine/Base/Utf8.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::u32string>;

/// At the default font size a Latin character is 10 wide, an ideograph 20, and a line 24 high.
TextLayout LayOut(std::string_view text, const TextStyle& style) {
    // The result is a width in units of the font size. The replacement character lies above 0x3000
    // too, so it is excluded by name to count as narrow.
    return LayOutText(text, style, [](char32_t c) { return c >= 0x3000 && c != Utf8::kReplacement ? 1 : 0.5f; });
}

Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (const TextLine& line : layout.lines) lines.push_back(line.characters);
    return lines;
}

TEST(Utf8, CountsEachInvalidByteAsOneCharacter) {
    EXPECT_EQ(Utf8::Decode("aé灯\xF0\x9F\x8F\xAE"), U"aé灯\U0001F3EE");
    // In order: a lone continuation byte, a byte UTF-8 never uses, a cut sequence, an overlong
    // form, a surrogate, and a value above U+10FFFF.
    for (const std::string_view bad : {"\x80", "\xFF", "\xE7\x81", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Utf8::Decode(bad), std::u32string(bad.size(), Utf8::kReplacement));
        EXPECT_EQ(Utf8::Length(std::string(bad) + "ab"), bad.size() + 2);
    }
    EXPECT_EQ(Utf8::Prefix("a灯b", 2), "a灯");
    EXPECT_EQ(Utf8::Prefix("a", 5), "a");
}

TEST(Utf8, OnlyATextThatShowsEveryCharacterIsLegible) {
    for (const std::string_view legible : {"Brave Ann", "a", "Zoë", "灯笼谷", "Ünal-Ödön", "\xF0\x9F\x8F\xAE"}) {
        EXPECT_TRUE(Utf8::IsLegible(legible)) << legible;
    }
    const std::string_view hidden[] = {
        "",          "   ",       "\u200B\u200B\u200B", "Ann\u200D",    "\u202EnnA\u202C", "\u2067Ann\u2069",
        "\u200FAnn", "An\u00ADn", "\uFEFFAnn",          "Ann\u00A0",    "\u3000",          "\u3164",
        "A\u2028nn", "Ann\uFE0F", "\uE000Ann",          "\U000E0041nn", "Ann\uFFFF",       "Two\nlines",
        "Ann\x7F",   "Ann\u0085", "bad\xE7\x81",        "\uFFFD"};
    for (const std::string_view text : hidden) EXPECT_FALSE(Utf8::IsLegible(text)) << testing::PrintToString(text);
}

TEST(TextLayout, WrapsInAnArea) {
    // A width of 80 holds eight Latin characters or four ideographs. Spaces at a break vanish,
    // "\r\n" is one break, and a full stop takes the ideograph before it along rather than start a
    // line.
    const std::pair<const char*, Lines> cases[] = {
        {"", {U""}},
        {"one two three", {U"one two", U"three"}},
        {"eighteen   more", {U"eighteen", U"more"}},
        {"a unbreakableword", {U"a", U"unbreaka", U"bleword"}},
        {"a\r\n\nb\t", {U"a", U"", U"b "}},
        {"灯火山谷之夜", {U"灯火山谷", U"之夜"}},
        {"灯火山谷。夜", {U"灯火山", U"谷。夜"}},
        {"灯火山word", {U"灯火山", U"word"}},
        {"bad\xE7\x81 bytes", {U"bad\uFFFD\uFFFD", U"bytes"}},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOut(text, {.area = {80, 0}});
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_EQ(layout.size, Size(80, 24 * lines.size())) << text;
    }
    // Even an area narrower than one character gets one per line.
    EXPECT_THAT(LinesOf(LayOut("灯火", {.area = {5, 0}})), ElementsAre(U"灯", U"火"));
}

TEST(TextLayout, ShrinksWhatIsTooLongAndThenCutsIt) {
    EXPECT_EQ(LayOut("0123456789", {.maxWidth = 100}).fontSize, 20);

    const TextLayout shrunk = LayOut("0123456789", {.maxWidth = 80});
    EXPECT_EQ(shrunk.fontSize, 16);
    EXPECT_THAT(LinesOf(shrunk), ElementsAre(U"0123456789"));

    // Shrinking stops at 14, where a character is 7 wide: six take 42 of the 44, leaving three
    // digits beside the dots.
    const TextLayout cut = LayOut("0123456789", {.maxWidth = 44});
    EXPECT_EQ(cut.fontSize, 14);
    EXPECT_THAT(LinesOf(cut), ElementsAre(U"012..."));
    EXPECT_LE(cut.size.width, 44);

    EXPECT_THAT(LinesOf(LayOut("aaa bbb ccc ddd", {.area = {40, 40}})), ElementsAre(U"aaa", U"bb..."));
}

TEST(TextLayout, AlignsLinesInTheArea) {
    const TextLayout layout =
        LayOut("ab\nabcd",
               {.lineGap = 2, .area = {100, 70}, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Center});
    // The lines and gap take 24 + 2 + 24 = 50 of 70, leaving 10 below. The upper line therefore
    // starts at 10 + 24 + 2 = 36.
    EXPECT_EQ(layout.lines[0].origin, Point(80, 36));
    EXPECT_EQ(layout.lines[1].origin, Point(60, 10));
}

}  // namespace
}  // namespace Engine
