#pragma once

#include "Engine/Widgets/Picture.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// Base of the widgets that show a picture. They have its size until they are given one.
class PictureWidget : public Widget {
public:
    const std::string& ImageName() const { return m_Picture.Name(); }
    /// A frame ("common/...") or an image file; an empty name shows nothing.
    void SetImage(StringArg name);
    /// The picture's own size, however the widget stretches it.
    Size ImageSize() const { return m_Picture.NaturalSize(); }

    /// Keeps the borders from being stretched. The default cuts the picture into thirds.
    void SetNineSlice(const NineSlice& borders = {}) { m_Nine = borders; }

protected:
    const Picture& MainPicture() const { return m_Picture; }
    const std::optional<NineSlice>& Nine() const { return m_Nine; }

    /// The state for a picture that stands in for a missing pressed or dimmed one.
    static DrawState Darkened(const DrawState& state) { return state.Tinted({170, 170, 170, 255}); }

private:
    Picture m_Picture;
    std::optional<NineSlice> m_Nine;
};

}  // namespace Engine
