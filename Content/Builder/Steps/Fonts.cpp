#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Disk.h"
#include "Content/Builder/Tools/Pictures.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

// The face of every text, so that the numbers of the interface read as part of it.
constexpr const char* kTextFace = "WenQuanYi Micro Hei";

struct NumberFont {
    std::string_view name;
    const char* face;
    double size;
    Color top;
    Color bottom;
    Color outline;
};

constexpr NumberFont kNumberFonts[] = {
    {"attr_num", kTextFace, 26, Hex(0xfffaf0), Hex(0xf3d596), Hex(0x1c120c)},
    {"damage_red", "DejaVu Serif", 30, Hex(0xffc2a1), Hex(0xf03a2a), Hex(0x3a0a08)},
    {"damage_green", "DejaVu Serif", 30, Hex(0xe6ffc0), Hex(0x4fc84a), Hex(0x0c2c10)},
    {"damage_yellow", "DejaVu Serif", 38, Hex(0xfffbd0), Hex(0xffa51e), Hex(0x4a1c04)},
};

constexpr std::string_view kNumberCharacters = "0123456789+-.,:/%() dhkmsx";
constexpr double kOutlineShare = 0.085;  // Of the font's size.

void SelectFont(const Canvas& canvas, const char* family, double size) {
    cairo_select_font_face(canvas.Cairo(), family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas.Cairo(), size);
}

/// Adds the glyph's outline to the path, centred on `baseline`, and gives its advance.
double TraceGlyph(Canvas& canvas, char character, Point baseline) {
    const char text[] = {character, '\0'};
    cairo_text_extents_t extents;
    cairo_text_extents(canvas.Cairo(), text, &extents);
    canvas.MoveTo(baseline - Point{extents.x_advance / 2, 0});
    cairo_text_path(canvas.Cairo(), text);
    return extents.x_advance;
}

/// The part of the square cell at `left` that is painted, so that a text in the font knows where it draws; none for
/// a blank.
PixelRect PaintedPart(const Canvas& page, int left, int cell) {
    cairo_surface_flush(page.Surface());
    int minX = cell, minY = cell, maxX = -1, maxY = -1;
    for (int y = 0; y < cell; ++y) {
        const auto row = page.Row(y).subspan(left, cell);
        for (int x = 0; x < cell; ++x) {
            if (row[x] >> 24 == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

void DrawNumberFont(const NumberFont& font, const fs::path& folder) {
    const int cell = std::lround(font.size * 1.3);
    const int base = std::lround((cell + font.size * 0.73) / 2);  // Centres the digits, which are that share tall.
    Canvas page(cell * kNumberCharacters.size(), cell);
    SelectFont(page, font.face, font.size);
    const Paint fill = Paint::Linear({0, base - font.size * 0.6}, {0, base}, {{0, font.top}, {1, font.bottom}});

    std::string description = fmt::format(
        "info face=\"{0}\" size={1}\ncommon lineHeight={2} base={3} scaleW={4} scaleH={2} pages=1\n"
        "page id=0 file=\"{0}.png\"\nchars count={5}\n",
        font.name, font.size, cell, base, page.Width(), kNumberCharacters.size());
    int x = 0;
    for (char character : kNumberCharacters) {
        const int advance = std::lround(TraceGlyph(page, character, {x + cell / 2.0, base}));
        page.FillOutlined(fill, font.outline, font.size * kOutlineShare);
        // A glyph's rectangle is only what it paints of its cell, and its offsets keep it where the cell has it.
        const PixelRect painted = PaintedPart(page, x, cell);
        description += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                                   int{character}, x + painted.x, painted.y, painted.width, painted.height,
                                   (advance - cell) / 2 + painted.x, painted.y, advance);
        x += cell;
    }
    SavePicture(page, folder / fmt::format("{}.png", font.name));
    WriteFile(folder / fmt::format("{}.fnt", font.name), description);
}

// The stack count on an item: ten digits side by side, in cells whose size the client fixes.
void DrawCountStrip(const fs::path& file) {
    constexpr int kWidth = 10, kHeight = 11;
    Canvas strip(10 * kWidth, kHeight);
    SelectFont(strip, "DejaVu Sans", 12);
    for (int digit = 0; digit < 10; ++digit) {
        TraceGlyph(strip, static_cast<char>('0' + digit), {(digit + 0.5) * kWidth, kHeight - 1});
        strip.FillOutlined(Hex(0xffffff), Hex(0x000000), 1.1);
    }
    SavePicture(strip, file);
}

}  // namespace

void DrawFonts(const Folders& folders) {
    const fs::path folder = folders.output / "UI/number";
    for (const NumberFont& font : kNumberFonts) DrawNumberFont(font, folder);
    DrawCountStrip(folder / "item_count.png");
}

}  // namespace Builder
