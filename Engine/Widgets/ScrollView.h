#pragma once

#include "Engine/Widgets/Layout.h"

namespace Engine {

/// A clipped window on a larger inner area, from whose lower-left corner the children are placed. It follows a drag,
/// also one that began on a child, and glides on after it. It never scrolls past the inner area's edges.
class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };

    ScrollView();
    ScrollView(const ScrollView& other);

    /// Limits dragging only; code can scroll both ways.
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction) { m_Direction = direction; }
    /// Of the slim bar that shows while the inner area is longer than the view.
    void SetIndicatorColor(Rgba4 color) { m_IndicatorColor = color; }

    /// Never smaller than the view.
    Size InnerSize() const;
    /// The view keeps its distance from the inner area's top left corner.
    void SetInnerSize(Size size);
    Rect ChildArea() const override { return {Point(), InnerSize()}; }

    // Each of these ends the scrolling that was under way.

    /// The inner area's lower-left corner from the view's: zero or negative.
    Point InnerPosition() const;
    void SetInnerPosition(Point position);
    void JumpToTop();
    void JumpToBottom();
    /// Slows down as it goes. A touch interrupts it.
    void ScrollToTop(float seconds);
    /// Jumps just far enough to have the descendant in view.
    void Reveal(const Node& descendant);

    /// It moves by itself: gliding after a drag, or on its way to the top.
    bool IsScrolling() const { return m_Glide.has_value(); }

protected:
    Ref<Widget> Copy() const override { return Make<ScrollView>(*this); }
    void OnResized() override { MoveTo(m_Scrolled); }
    bool TakesAsDrag(TouchPhase phase, const Touch& touch) override;
    void OnFrame(float seconds) override;
    void DrawAfterChildren(Renderer& renderer, const DrawState& state) override;

private:
    struct Glide {
        Point from;
        Point to;
        float seconds = 0;
        float elapsed = 0;
    };

    Point Range() const;
    Point Clamped(Point scrolled) const;
    Point ScrollFor(Point sceneMovement) const;
    void MoveTo(Point scrolled);
    void JumpTo(Point scrolled);
    void GlideTo(Point scrolled, float seconds);
    void AdvanceGlide(float seconds);

    Direction m_Direction = Direction::Vertical;
    Rgba4 m_IndicatorColor{255, 255, 255, 90};
    Size m_WantedInnerSize;
    /// How far the view is from the inner area's top left corner: x right, y down.
    Point m_Scrolled;
    std::optional<Glide> m_Glide;

    bool m_Dragging = false;
    Point m_DraggedThisFrame;
    /// Of the drag, in units a second.
    Point m_Velocity;
};

}  // namespace Engine
