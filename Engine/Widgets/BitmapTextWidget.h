#pragma once

#include "Engine/Text/BitmapText.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// Base of the widgets that show one line in a bitmap font. Whatever the widget's size, the line lies at its anchor.
class BitmapTextWidget : public Widget {
public:
    const std::string& GetText() const { return m_Line.GetText(); }
    void SetText(StringArg text);
    std::string ShownText() const override { return GetText(); }

protected:
    BitmapText& Line() { return m_Line; }
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    BitmapText m_Line;
};

}  // namespace Engine
