/*
 * Packs pictures into one sheet and writes it with a description of where each frame lies.
 * SaveAtlas first decides how much of each picture to keep, then Arrange gives every placement its
 * position, and only then are the pixels pasted and the frames described. Placements point at the
 * caller's frames, which must stay in place until the end.
 */
#include "Content/Builder/Tools/Atlas.h"

#include <algorithm>
#include <cmath>

#include "Content/Builder/Tools/Disk.h"
#include "Content/Builder/Tools/Pictures.h"
#include "Engine/Base/Log.h"
#include "Engine/Formats/Image.h"
#include "Engine/Formats/SpriteSheet.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

constexpr int kMargin = 1;  // Around each frame, so that filtering never reads a neighbour.

struct Placement {
    const AtlasFrame* frame;
    PixelRect kept;  ///< In the frame's picture.
    // Where the kept area's corner lands in the sheet, inside the margin; Arrange sets both.
    int x = 0;
    int y = 0;

    int OuterWidth() const { return kept.width + 2 * kMargin; }
    int OuterHeight() const { return kept.height + 2 * kMargin; }
};

PixelRect KeptArea(const Canvas& picture, FrameEdges edges) {
    if (edges == FrameEdges::Stretched) return {0, 0, picture.Width(), picture.Height()};
    const PixelRect drawn = picture.DrawnBounds();
    // A fully transparent picture keeps one pixel, so that its frame still has a size.
    return drawn.width > 0 ? drawn : PixelRect{0, 0, 1, 1};
}

/// Lays the frames on shelves, tallest first, in a roughly square area, which it returns.
PixelRect Arrange(std::vector<Placement>& placements) {
    std::vector<Placement*> order;
    double area = 0;
    int widest = 0;
    for (Placement& placement : placements) {
        order.push_back(&placement);
        area += placement.OuterWidth() * placement.OuterHeight();
        widest = std::max(widest, placement.OuterWidth());
    }
    // Only pointers are sorted, so the description lists frames in the caller's order; equal
    // heights keep that order on the shelves too.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->kept.height > b->kept.height; });

    // At least the widest frame, so that each fits on an empty shelf. Four frames of 10 x 10 take
    // 12 x 12 each, 576 in all, which gives a width of 26: two shelves of two, 24 x 24 used.
    const int shelfWidth = std::max<int>(widest, std::sqrt(area) * 1.1);
    PixelRect used;
    int x = 0, shelfTop = 0;
    for (Placement* placement : order) {
        if (x + placement->OuterWidth() > shelfWidth) {
            x = 0;
            // The shelf's first frame is its tallest, so the height used so far is where the next
            // shelf can begin.
            shelfTop = used.height;
        }
        placement->x = x + kMargin;
        placement->y = shelfTop + kMargin;
        x += placement->OuterWidth();
        used.width = std::max(used.width, x);
        used.height = std::max(used.height, shelfTop + placement->OuterHeight());
    }
    return used;
}

void Paste(Canvas& sheet, const Placement& placement) {
    const PixelRect& kept = placement.kept;
    cairo_set_source_surface(sheet.Cairo(), placement.frame->picture.Surface(), placement.x - kept.x,
                             placement.y - kept.y);
    // Beyond the picture the nearest edge pixel is repeated, which fills the margin of a frame
    // kept up to its picture's edge.
    cairo_pattern_set_extend(cairo_get_source(sheet.Cairo()), CAIRO_EXTEND_PAD);
    cairo_rectangle(sheet.Cairo(), placement.x - kMargin, placement.y - kMargin, placement.OuterWidth(),
                    placement.OuterHeight());
    cairo_fill(sheet.Cairo());
}

std::string Describe(const std::vector<Placement>& placements, const fs::path& texture) {
    Engine::SpriteSheet sheet{texture.filename().string(), {}};
    for (const auto& [frame, kept, x, y] : placements) {
        const int width = frame->picture.Width(), height = frame->picture.Height();
        // From the picture's centre to the kept area's centre, with y up. For a 100 x 80 picture
        // that keeps 40 x 30 at (10, 20) it is (-20, 5).
        const Point offset{kept.x + (kept.width - width) / 2.0, (height - kept.height) / 2.0 - kept.y};
        sheet.frames.push_back({frame->name, {x, y, kept.width, kept.height}, offset, {width, height}});
    }
    return Engine::EncodeSpriteSheet(sheet);
}

}  // namespace

void SaveAtlas(const std::vector<AtlasFrame>& frames, const fs::path& texture, FrameEdges edges) {
    std::vector<Placement> placements;
    for (const AtlasFrame& frame : frames) placements.push_back({&frame, KeptArea(frame.picture, edges)});

    const PixelRect used = Arrange(placements);
    // Checked before anything is written, so a sheet that is too large leaves both output files
    // untouched.
    if (std::max(used.width, used.height) > Engine::Image::kMaxSide) {
        return Engine::LogError("{}: the frames need {} x {} pixels", texture.string(), used.width, used.height);
    }
    Canvas sheet(used.width, used.height);
    for (const Placement& placement : placements) Paste(sheet, placement);
    SavePicture(sheet, texture);

    fs::path description = texture;
    // "a.pvr.ccz" has two extensions to lose: this leaves "a.pvr", and the next line makes
    // "a.plist".
    if (description.extension() == ".ccz") description.replace_extension();
    WriteFile(description.replace_extension(".plist"), Describe(placements, texture));
}

}  // namespace Builder
