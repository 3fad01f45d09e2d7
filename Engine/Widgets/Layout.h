#pragma once

#include "Engine/Widgets/PictureWidget.h"

namespace Engine {

/// A container. It can have a plain colour and a picture behind its children, and clip them (`SetClipping`).
class Layout : public PictureWidget {
public:
    void SetBackground(Rgba4 color) { m_Background = color; }

protected:
    Ref<Widget> Copy() const override { return Make<Layout>(*this); }
    void DrawBeforeChildren(Renderer& renderer, const DrawState& state) override;

private:
    Rgba4 m_Background{0, 0, 0, 0};
};

}  // namespace Engine
