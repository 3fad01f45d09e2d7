/*
 * Divides an area into horizontal shelves, and each shelf into columns, with the same free-stretch
 * bookkeeping for both directions. A request tries shelves of about its height, then opens a new
 * shelf, then settles for a taller one. When the last rectangle of a shelf is freed, its rows
 * return to the area and can be divided anew.
 */
#include "Engine/Render/RectPacker.h"

#include <algorithm>
#include <climits>

namespace Engine {
namespace {

/// Shelf heights are multiples of this, so that pictures of nearly one height share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

// Takes the first stretch that is long enough and puts back the rest: with 0 to 100 free, a
// request for 30 returns 0 and leaves 30 to 100.
std::optional<int> RectPacker::Line::Allocate(int length) {
    const auto found = std::ranges::find_if(m_Free, [&](const auto& stretch) { return stretch.second >= length; });
    if (found == m_Free.end()) return std::nullopt;
    const auto [start, available] = *found;
    m_Free.erase(found);
    if (available > length) m_Free[start + length] = available - length;
    return start;
}

// Joins the freed stretch with the free ones that touch it on either side. Without this, space
// would stay in pieces too short for later requests, and `IsUnused` could not recognise an empty
// line.
void RectPacker::Line::Free(int start, int length) {
    if (const auto after = m_Free.find(start + length); after != m_Free.end()) {
        length += after->second;
        m_Free.erase(after);
    }
    const auto freed = m_Free.emplace(start, length).first;
    if (freed == m_Free.begin()) return;
    if (const auto before = std::prev(freed); before->first + before->second == start) {
        before->second += length;
        m_Free.erase(freed);
    }
}

std::optional<PixelRect> RectPacker::Allocate(int width, int height) {
    if (width > m_Width) return std::nullopt;
    // A height of 20 becomes 27 / 8 * 8 = 24, and shelves up to 36 high then count as a good fit.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (const auto snug = AllocateOnShelf(width, height, shelfHeight * 3 / 2)) return snug;
    if (const auto top = m_Rows.Allocate(shelfHeight)) {
        Shelf& shelf = m_Shelves.emplace(*top, Shelf{shelfHeight, Line(m_Width)}).first->second;
        // The inner allocation cannot fail: the new shelf is free over the full width, and wider
        // requests were turned away above.
        return PixelRect{*shelf.columns.Allocate(width), *top, width, height};
    }
    // With no rows left for a new shelf, wasting height on a tall one is better than failing.
    return AllocateOnShelf(width, height, INT_MAX);
}

std::optional<PixelRect> RectPacker::AllocateOnShelf(int width, int height, int tallestShelf) {
    for (auto& [top, shelf] : m_Shelves) {
        if (shelf.height < height || shelf.height > tallestShelf) continue;
        if (const auto left = shelf.columns.Allocate(width)) return PixelRect{*left, top, width, height};
    }
    return std::nullopt;
}

void RectPacker::Free(const PixelRect& rect) {
    // Rectangles start at the top row of their shelf, so `y` finds it. It must be one that
    // `Allocate` returned and that has not been freed since.
    Shelf& shelf = m_Shelves.at(rect.y);
    shelf.columns.Free(rect.x, rect.width);
    if (!shelf.columns.IsUnused()) return;
    // The rows were reserved at the shelf's height, which can exceed that of the rectangle.
    m_Rows.Free(rect.y, shelf.height);
    m_Shelves.erase(rect.y);
}

}  // namespace Engine
