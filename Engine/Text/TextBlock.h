#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Text/StringArg.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

/// A TrueType text that a node can measure and draw. It is laid out as soon as it changes, and rasterised when it
/// is first drawn, at the window's own resolution.
class TextBlock {
public:
    TextBlock();

    const std::string& GetText() const { return m_Text; }
    void SetText(StringArg text);
    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);

    const TextLayout& Layout() const { return m_Layout; }
    Size Extent() const { return m_Layout.size; }

    /// The letters take the state's colour. `corner` is the bottom left of the text.
    void Draw(Renderer& renderer, const DrawState& state, Point corner);

private:
    /// Neighbouring glyphs that lie in one texture.
    struct Run {
        Ref<Texture> texture;
        std::vector<Quad> quads;
    };

    void LayOut();
    std::vector<Run> Rasterize(float outlineWidth) const;

    std::string m_Text;
    TextStyle m_Style;
    TextLayout m_Layout;

    /// What the runs were made for; zero while there are none.
    float m_PixelsPerUnit = 0;
    std::vector<Run> m_Letters;
    std::vector<Run> m_Outlines;
};

}  // namespace Engine
