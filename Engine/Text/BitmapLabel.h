#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Text/BitmapText.h"

namespace Engine {

/// A line in a ".fnt" font as a plain node, anchored at its centre.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(StringArg fontPath = "", StringArg text = "");

    void SetFont(StringArg path);
    const std::string& GetText() const { return m_Line.GetText(); }
    void SetText(StringArg text);
    /// In its own space, where the content's bottom left is the origin.
    Rect Painted() const { return m_Line.Painted(); }

protected:
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    BitmapText m_Line;
};

}  // namespace Engine
