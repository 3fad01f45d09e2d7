/*
 * Files a fixed set of quads in a uniform grid and hands the renderer only those near the view.
 * The constructor measures the quads, sizes the grid and files each index under one cell; Draw
 * maps the clip rectangle into the quads' own space and turns it into a range of cells. The quads
 * gathered for that range are kept, so a view that moves within the same cells copies nothing.
 */
#include "Engine/Render/StaticQuads.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kSmallestCell = 256;
/// Bounds the grid's memory however far apart the quads lie.
constexpr float kMaxCellsPerSide = 256;

}  // namespace

StaticQuads::StaticQuads(std::vector<Quad> quads) : m_Quads(std::move(quads)) {
    if (m_Quads.empty()) return;
    Point low = m_Quads.front().rect.origin;
    Point high = low;
    for (const Quad& quad : m_Quads) {
        const Rect& rect = quad.rect;
        low = {std::min(low.x, rect.MinX()), std::min(low.y, rect.MinY())};
        high = {std::max(high.x, rect.MaxX()), std::max(high.y, rect.MaxY())};
        m_LargestQuad = {std::max(m_LargestQuad.width, rect.size.width),
                         std::max(m_LargestQuad.height, rect.size.height)};
    }
    m_Bounds = {low, Size{high.x - low.x, high.y - low.y}};
    // The larger side decides. Bounds 1000 wide and 500 high keep cells of 256, giving 4 columns
    // and 2 rows; bounds 102400 wide get cells of 400, giving 257 columns, as the far edge needs
    // one more.
    m_CellSize = std::max(kSmallestCell, std::max(m_Bounds.size.width, m_Bounds.size.height) / kMaxCellsPerSide);
    m_Columns = static_cast<int>(m_Bounds.size.width / m_CellSize) + 1;
    m_Rows = static_cast<int>(m_Bounds.size.height / m_CellSize) + 1;

    m_Cells.resize(static_cast<size_t>(m_Columns) * m_Rows);
    for (uint32_t index = 0; index < m_Quads.size(); ++index) {
        const CellRange cells = CellsOf(m_Quads[index].rect);
        m_Cells[cells.bottom * m_Columns + cells.left].push_back(index);
    }
}

StaticQuads::CellRange StaticQuads::CellsOf(const Rect& rect) const {
    const auto cell = [this](float distance, int count) {
        // Clamped while still a float, since converting one too large for an int is undefined.
        // Places outside the bounds fall into the edge cells.
        return static_cast<int>(std::clamp(distance / m_CellSize, 0.0f, static_cast<float>(count - 1)));
    };
    return {cell(rect.MinX() - m_Bounds.MinX(), m_Columns), cell(rect.MinY() - m_Bounds.MinY(), m_Rows),
            cell(rect.MaxX() - m_Bounds.MinX(), m_Columns), cell(rect.MaxY() - m_Bounds.MinY(), m_Rows)};
}

void StaticQuads::Gather(const CellRange& range) {
    std::vector<uint32_t> indexes;
    for (int row = range.bottom; row <= range.top; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            const std::vector<uint32_t>& cell = m_Cells[row * m_Columns + column];
            indexes.insert(indexes.end(), cell.begin(), cell.end());
        }
    }
    // The cells were visited row by row; sorting the indexes brings back the order of the
    // constructor's list.
    std::ranges::sort(indexes);
    m_Gathered.clear();
    for (const uint32_t index : indexes) m_Gathered.push_back(m_Quads[index]);
    m_GatheredRange = range;
}

void StaticQuads::Draw(Renderer& renderer, const DrawState& state, const Paint& paint) {
    const Rect view = state.transform.Inverse().Apply(renderer.ClipRect());
    if (m_Quads.empty() || !view.Intersects(m_Bounds)) return;

    // A quad whose corner lies to the left of the view, or below it, may still reach into it.
    const CellRange range = CellsOf({view.MinX() - m_LargestQuad.width, view.MinY() - m_LargestQuad.height,
                                     view.size.width + m_LargestQuad.width, view.size.height + m_LargestQuad.height});
    if (range != m_GatheredRange) Gather(range);
    renderer.Draw(state, paint, m_Gathered);
}

}  // namespace Engine
