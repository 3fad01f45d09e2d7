#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Text/TextBlock.h"

namespace Engine {

/// TrueType text as a plain node, anchored at its centre. The node's colour is that of the letters.
class Label : public Node {
public:
    explicit Label(StringArg text = "", const TextStyle& style = {});

    const std::string& GetText() const { return m_Block.GetText(); }
    void SetText(StringArg text);
    const TextStyle& Style() const { return m_Block.Style(); }
    void SetStyle(const TextStyle& style);
    /// A width that is not positive keeps the present one.
    void SetOutline(Rgba4 color, float width);

protected:
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    TextBlock m_Block;
};

}  // namespace Engine
