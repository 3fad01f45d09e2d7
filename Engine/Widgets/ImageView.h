#pragma once

#include "Engine/Widgets/PictureWidget.h"

namespace Engine {

/// A picture.
class ImageView : public PictureWidget {
public:
    explicit ImageView(StringArg image = "") { SetImage(image); }

    /// The flips turn the picture over and leave the children alone.
    bool IsFlippedX() const { return m_FlippedX; }
    void SetFlippedX(bool flipped) { m_FlippedX = flipped; }
    bool IsFlippedY() const { return m_FlippedY; }
    void SetFlippedY(bool flipped) { m_FlippedY = flipped; }
    /// Draws the picture as large as fits in the widget without distortion.
    void SetKeepAspect(bool keep) { m_KeepAspect = keep; }

protected:
    Ref<Widget> Copy() const override { return Make<ImageView>(*this); }
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    bool m_FlippedX = false;
    bool m_FlippedY = false;
    bool m_KeepAspect = false;
};

}  // namespace Engine
