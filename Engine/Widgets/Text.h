#pragma once

#include "Engine/Text/TextBlock.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// TrueType text in the widget's colour. Its size is right as soon as the text or the style is set.
class Text : public Widget {
public:
    explicit Text(StringArg text = "", const TextStyle& style = {});

    const std::string& GetText() const { return m_Block.GetText(); }
    void SetText(StringArg text);
    std::string ShownText() const override { return GetText(); }

    const TextStyle& Style() const { return m_Block.Style(); }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    /// Sets the style's area, in which the text wraps.
    void SetContentSize(Size area) override;

protected:
    Ref<Widget> Copy() const override { return Make<Text>(*this); }
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    TextBlock m_Block;
};

}  // namespace Engine
