/*
 * Turns the text of a bitmap font into glyph rectangles, offsets and advances. Parse walks the
 * lines, tells their kind by the first word and reads values by key, so the order of keys does not
 * matter and unknown lines are skipped. A needed value that is missing or out of range throws
 * Malformed, which LoadFile turns into a log line and an empty result.
 */
#include "Engine/Formats/BitmapFont.h"

#include <algorithm>

#include "Engine/Formats/Image.h"
#include "Engine/Formats/Parsing.h"

namespace Engine {
namespace {

using Parsing::Require;

/// The value in `key=value` or `key="value"`.
std::string_view Field(std::string_view line, std::string_view key) {
    // The space and the equals sign match the whole key, so "x" is not found in "xoffset=".
    const std::string marker = fmt::format(" {}=", key);
    const size_t at = line.find(marker);
    Require(at != std::string_view::npos, "a line has no \"{}\"", key);
    line.remove_prefix(at + marker.size());
    if (!line.starts_with('"')) return line.substr(0, line.find_first_of(" \t\r"));
    return line.substr(1, line.find('"', 1) - 1);
}

int Number(std::string_view line, std::string_view key, int low = 0, int high = Image::kMaxSide) {
    const auto numbers = Parsing::ParseNumbers<int>(Field(line, key), " ");
    Require(numbers.size() == 1 && numbers[0] >= low && numbers[0] <= high, "\"{}\" is out of range", key);
    return numbers[0];
}

void AddGlyph(BitmapFont& font, std::string_view line) {
    constexpr int kLastCharacter = 0x10FFFF;
    constexpr int kLowest = -Image::kMaxSide;
    // A repeated id replaces the earlier glyph and counts once. Only the offsets may be negative.
    font.glyphs[Number(line, "id", 0, kLastCharacter)] = {
        Rect(Number(line, "x"), Number(line, "y"), Number(line, "width"), Number(line, "height")),
        Point(Number(line, "xoffset", kLowest), Number(line, "yoffset", kLowest)),
        static_cast<float>(Number(line, "xadvance"))};
}

BitmapFont Parse(std::string_view path, std::string_view text) {
    constexpr int kMaxGlyphs = 65536;

    BitmapFont font;
    size_t announced = 0;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a line break, and the minimum keeps the cut within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.starts_with("common ")) {
            font.lineHeight = static_cast<float>(Number(line, "lineHeight"));
        } else if (line.starts_with("page ")) {
            Require(font.imagePath.empty(), "more than one page");
            font.imagePath = Parsing::PathBeside(path, Field(line, "file"));
        } else if (line.starts_with("chars ")) {
            announced = Number(line, "count", 0, kMaxGlyphs);
        } else if (line.starts_with("char ")) {
            AddGlyph(font, line);
        }
    }
    Require(font.lineHeight > 0 && !font.imagePath.empty() && !font.glyphs.empty(), "not a bitmap font");
    // More glyphs than announced are accepted, and without a "chars " line the count stays 0 and
    // the check passes.
    Require(font.glyphs.size() >= announced, "cut short after {} of {} characters", font.glyphs.size(), announced);
    return font;
}

}  // namespace

std::optional<BitmapFont> LoadBitmapFont(std::string_view path) {
    return Parsing::LoadFile(path, [path](std::string_view text) { return Parse(path, text); });
}

}  // namespace Engine
