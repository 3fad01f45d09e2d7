#pragma once

#include "Engine/Text/TextBlock.h"
#include "Engine/Widgets/PictureWidget.h"

namespace Engine {

/// A touchable picture with a title, in three looks: normal, pressed, and dim while it is not bright. A look without
/// a picture of its own darkens the normal one. A title too long for the button shrinks and is cut.
class Button : public PictureWidget {
public:
    explicit Button(StringArg image = "");

    void SetPressedImage(StringArg name) { m_PressedPicture.Load(name); }
    void SetDimImage(StringArg name) { m_DimPicture.Load(name); }

    const std::string& Title() const { return m_Title.GetText(); }
    void SetTitle(StringArg title) { m_Title.SetText(title); }
    std::string ShownText() const override { return Title(); }
    const TextStyle& TitleStyle() const { return m_TitleStyle; }
    void SetTitleStyle(const TextStyle& style);
    /// From the button's centre.
    void SetTitleOffset(Point offset) { m_TitleOffset = offset; }
    /// Where the title is drawn, in the button's space.
    Rect TitleRect() const;

    /// Also that of the other two looks, unless they have their own.
    Rgb3 TitleColor() const { return m_TitleColor; }
    void SetTitleColor(Rgb3 color) { m_TitleColor = color; }
    void SetPressedTitleColor(Rgb3 color) { m_PressedTitleColor = color; }
    void SetDimTitleColor(Rgb3 color) { m_DimTitleColor = color; }

protected:
    Ref<Widget> Copy() const override { return Make<Button>(*this); }
    void OnResized() override { FitTitle(); }
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    void FitTitle();
    void DrawFace(Renderer& renderer, const DrawState& state) const;
    Rgb3 ShownTitleColor() const;

    Picture m_PressedPicture;
    Picture m_DimPicture;

    TextBlock m_Title;
    TextStyle m_TitleStyle{.align = TextAlign::Center};
    Point m_TitleOffset;
    Rgb3 m_TitleColor;
    std::optional<Rgb3> m_PressedTitleColor;
    std::optional<Rgb3> m_DimTitleColor;
};

}  // namespace Engine
