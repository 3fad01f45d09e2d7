#include "Engine/Widgets/ScrollView.h"

#include <cmath>

#include "Engine/Render/Renderer.h"

namespace Engine {
namespace {

/// A finger may stray this far and still click.
constexpr float kDragThreshold = 10;
/// The drag's velocity is averaged over about this time.
constexpr float kVelocitySeconds = 0.06f;
constexpr float kSlowestFling = 60;
constexpr float kFlingSeconds = 1.4f;
/// A glide has covered 1 - (1 - t)^power of its way, so it sets out at `power` times its mean speed.
constexpr float kGlidePower = 5;

constexpr float kIndicatorWidth = 3;
constexpr float kIndicatorMargin = 2;
constexpr float kShortestIndicator = 20;

struct Thumb {
    float start;
    float length;
};

Thumb ThumbOf(float view, float range, float scrolled) {
    const float track = view - 2 * kIndicatorMargin;
    const float length = std::min(track, std::max(kShortestIndicator, track * view / (view + range)));
    return {kIndicatorMargin + (track - length) * scrolled / range, length};
}

}  // namespace

ScrollView::ScrollView() {
    SetTouchable(true);
    SetClipping(true);
    MoveTo({});
}

ScrollView::ScrollView(const ScrollView& other)
    : Layout(other),
      m_Direction(other.m_Direction),
      m_IndicatorColor(other.m_IndicatorColor),
      m_WantedInnerSize(other.m_WantedInnerSize) {
    MoveTo(other.m_Scrolled);
}

Size ScrollView::InnerSize() const {
    return {std::max(ContentSize().width, m_WantedInnerSize.width),
            std::max(ContentSize().height, m_WantedInnerSize.height)};
}

void ScrollView::SetInnerSize(Size size) {
    const Rect formerArea = ChildArea();
    m_WantedInnerSize = size;
    MoveTo(m_Scrolled);
    ArrangeChildren(formerArea);
}

Point ScrollView::InnerPosition() const {
    return {-m_Scrolled.x, m_Scrolled.y - Range().y};
}

void ScrollView::SetInnerPosition(Point position) {
    JumpTo({-position.x, position.y + Range().y});
}

void ScrollView::JumpToTop() {
    JumpTo({m_Scrolled.x, 0});
}

void ScrollView::JumpToBottom() {
    JumpTo({m_Scrolled.x, Range().y});
}

void ScrollView::ScrollToTop(float seconds) {
    GlideTo({m_Scrolled.x, 0}, seconds);
}

void ScrollView::Reveal(const Node& descendant) {
    const Rect wanted = ToScene().Inverse().Apply(descendant.SceneBox());
    const Rect view = ContentRect();
    // Of something larger than the view, the top left is shown.
    const float right = std::min(std::max(0.0f, wanted.MaxX() - view.MaxX()), wanted.MinX() - view.MinX());
    const float down = std::min(std::max(0.0f, view.MinY() - wanted.MinY()), view.MaxY() - wanted.MaxY());
    JumpTo(m_Scrolled + Point(right, down));
}

Point ScrollView::Range() const {
    return {InnerSize().width - ContentSize().width, InnerSize().height - ContentSize().height};
}

Point ScrollView::Clamped(Point scrolled) const {
    // Not a number becomes zero.
    const auto clamp = [](float value, float high) { return value > 0 ? std::min(value, high) : 0; };
    return {clamp(scrolled.x, Range().x), clamp(scrolled.y, Range().y)};
}

void ScrollView::MoveTo(Point scrolled) {
    m_Scrolled = Clamped(scrolled);
    PlaceChildrenFrom(InnerPosition());
}

void ScrollView::JumpTo(Point scrolled) {
    m_Glide.reset();
    MoveTo(scrolled);
}

void ScrollView::GlideTo(Point scrolled, float seconds) {
    if (seconds <= 0 || Clamped(scrolled) == m_Scrolled) {
        JumpTo(scrolled);
        return;
    }
    m_Glide = Glide{m_Scrolled, scrolled, seconds};
    SetFrameUpdates(true);
}

void ScrollView::AdvanceGlide(float seconds) {
    constexpr float kCloseEnough = 0.25f;

    m_Glide->elapsed += seconds;
    const float timeLeft = std::max(0.0f, 1 - m_Glide->elapsed / m_Glide->seconds);
    MoveTo(m_Glide->to + (m_Glide->from - m_Glide->to) * std::pow(timeLeft, kGlidePower));
    if (m_Scrolled.DistanceTo(Clamped(m_Glide->to)) < kCloseEnough) JumpTo(m_Glide->to);
}

void ScrollView::OnFrame(float seconds) {
    if (m_Glide) {
        AdvanceGlide(seconds);
    } else if (!m_Dragging) {
        SetFrameUpdates(false);
    } else if (seconds > 0) {
        const Point velocity = std::exchange(m_DraggedThisFrame, {}) / seconds;
        m_Velocity += (velocity - m_Velocity) * std::min(1.0f, seconds / kVelocitySeconds);
    }
}

Point ScrollView::ScrollFor(Point sceneMovement) const {
    const Point movement = ToScene().Inverse().ApplyToVector(sceneMovement);
    const bool both = m_Direction == Direction::Both;
    return {both || m_Direction == Direction::Horizontal ? -movement.x : 0,
            both || m_Direction == Direction::Vertical ? movement.y : 0};
}

bool ScrollView::TakesAsDrag(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        m_Glide.reset();
        m_Dragging = false;
        m_DraggedThisFrame = m_Velocity = {};
        return false;
    }
    if (phase == TouchPhase::Moved) {
        const Point scroll = ScrollFor(m_Dragging ? touch.Delta() : touch.location - touch.start);
        if (!m_Dragging && scroll.Length() <= kDragThreshold) return false;
        m_Dragging = true;
        m_DraggedThisFrame += ScrollFor(touch.Delta());
        JumpTo(m_Scrolled + scroll);
        SetFrameUpdates(true);
        return true;
    }
    if (m_Dragging && phase == TouchPhase::Ended && m_Velocity.Length() > kSlowestFling) {
        GlideTo(m_Scrolled + m_Velocity * (kFlingSeconds / kGlidePower), kFlingSeconds);
    }
    return std::exchange(m_Dragging, false);
}

void ScrollView::DrawAfterChildren(Renderer& renderer, const DrawState& state) {
    if (m_IndicatorColor.a == 0) return;
    const DrawState tinted = state.Tinted(m_IndicatorColor);
    const Rect view = ContentRect();
    const bool both = m_Direction == Direction::Both;

    if (Range().y >= 1 && (both || m_Direction == Direction::Vertical)) {
        const auto [start, length] = ThumbOf(view.size.height, Range().y, m_Scrolled.y);
        const float x = view.MaxX() - kIndicatorMargin - kIndicatorWidth;
        renderer.Fill(tinted, {x, view.MaxY() - start - length, kIndicatorWidth, length});
    }
    if (Range().x >= 1 && (both || m_Direction == Direction::Horizontal)) {
        const auto [start, length] = ThumbOf(view.size.width, Range().x, m_Scrolled.x);
        renderer.Fill(tinted, {view.MinX() + start, view.MinY() + kIndicatorMargin, length, kIndicatorWidth});
    }
}

}  // namespace Engine
