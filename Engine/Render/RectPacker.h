#pragma once

#include <map>
#include <optional>

#include "Engine/Render/Texture.h"

namespace Engine {

/// Hands out rectangles of an area, side by side on shelves of similar height, and takes them back.
class RectPacker {
public:
    RectPacker(int width, int height) : m_Width(width), m_Rows(height) {}

    std::optional<PixelRect> Allocate(int width, int height);
    void Free(const PixelRect& rect);

private:
    /// The free stretches of a line.
    class Line {
    public:
        explicit Line(int length) : m_Length(length), m_Free{{0, length}} {}

        std::optional<int> Allocate(int length);
        void Free(int start, int length);
        bool IsUnused() const { return !m_Free.empty() && m_Free.begin()->second == m_Length; }

    private:
        int m_Length;
        /// Lengths by start; neighbours are joined.
        std::map<int, int> m_Free;
    };

    struct Shelf {
        int height;
        Line columns;
    };

    std::optional<PixelRect> AllocateOnShelf(int width, int height, int tallestShelf);

    int m_Width;
    Line m_Rows;
    /// By their top row.
    std::map<int, Shelf> m_Shelves;
};

}  // namespace Engine
