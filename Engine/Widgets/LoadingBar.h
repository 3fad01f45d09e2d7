#pragma once

#include "Engine/Widgets/PictureWidget.h"

namespace Engine {

/// A picture that shows a percentage of its width: a plain one is cropped, a scale-nine one keeps both its ends.
class LoadingBar : public PictureWidget {
public:
    /// Where the bar grows to.
    enum class Direction { Right, Left };

    float Percent() const { return m_Percent; }
    /// Kept within 0 to 100; not a number counts as 0.
    void SetPercent(double percent);
    void SetDirection(Direction direction) { m_Direction = direction; }

protected:
    Ref<Widget> Copy() const override { return Make<LoadingBar>(*this); }
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect FilledPart(Rect whole) const;

    float m_Percent = 100;
    Direction m_Direction = Direction::Right;
};

}  // namespace Engine
