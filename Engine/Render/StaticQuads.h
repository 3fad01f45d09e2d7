#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/Renderer.h"

namespace Engine {

/// Many quads that never move, such as a layer of map tiles. They are filed by place, so drawing them costs only as
/// much as the part in view. Overlapping quads keep their order.
class StaticQuads {
public:
    StaticQuads() = default;
    explicit StaticQuads(std::vector<Quad> quads);

    size_t Count() const { return m_Quads.size(); }
    void Draw(Renderer& renderer, const DrawState& state, const Paint& paint);

private:
    /// Inclusive.
    struct CellRange {
        int left = 0;
        int bottom = 0;
        int right = -1;
        int top = -1;

        bool operator==(const CellRange&) const = default;
    };

    CellRange CellsOf(const Rect& rect) const;
    void Gather(const CellRange& range);

    std::vector<Quad> m_Quads;
    Rect m_Bounds;
    Size m_LargestQuad;
    float m_CellSize = 1;
    int m_Columns = 0;
    int m_Rows = 0;
    /// For each cell, the quads whose lower-left corner lies in it.
    std::vector<std::vector<uint32_t>> m_Cells;
    CellRange m_GatheredRange;
    std::vector<Quad> m_Gathered;
};

}  // namespace Engine
