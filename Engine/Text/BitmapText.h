#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Text/StringArg.h"

namespace Engine {

struct BitmapFont;

/// One line in a bitmap font, which a node can measure and draw. Characters that the font lacks are left out, and
/// a font that cannot be loaded is logged and shows nothing.
class BitmapText {
public:
    /// A ".fnt" file, read once for all texts.
    void SetFont(StringArg path);
    /// An image of equal cells that hold the characters from `first` on, row by row.
    void SetGridFont(StringArg imagePath, Size cell, char first);

    const std::string& GetText() const { return m_Text; }
    void SetText(StringArg text);
    Size Extent() const { return m_Extent; }
    /// What its glyphs' pictures cover, from the bottom left of the text: a font's outlines and flourishes may reach
    /// beyond the extent, and its blank margins fall short of it.
    Rect Painted() const { return m_Painted; }

    /// `corner` is the bottom left of the text.
    void Draw(Renderer& renderer, const DrawState& state, Point corner) const;

private:
    void LayOut();

    std::shared_ptr<const BitmapFont> m_Font;
    Ref<Texture> m_Texture;
    std::string m_Text;
    std::vector<Quad> m_Quads;
    Size m_Extent;
    Rect m_Painted;
};

}  // namespace Engine
