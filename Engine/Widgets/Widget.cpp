/*
 * Adds names, touches and a layout that follows the parent to scene nodes. Fixed and natural sizes
 * both go through `Resize`, which calls `OnResized` and then `ArrangeChildren`; filling children
 * are resized there in turn, so a change runs down the tree. Touches go up it: `OnTouch` offers
 * each one as a drag to the widget and its ancestors before the handlers hear of it.
 */
#include "Engine/Widgets/Widget.h"

#include "Engine/Base/Log.h"

namespace Engine {
namespace {

Widget* AsWidget(Node* node) {
    return dynamic_cast<Widget*>(node);
}

}  // namespace

Widget::Widget() {
    PlaceChildrenFromAnchor();
    SetAnchor({0.5, 0.5});
    SetTag(0);
}

Widget::Widget(const Widget& other)
    : Node(),
      m_Name(other.m_Name),
      m_Bright(other.m_Bright),
      m_Touchable(other.m_Touchable),
      m_SizeFixed(other.m_SizeFixed),
      m_Pin(other.m_Pin),
      m_Fill(other.m_Fill) {
    PlaceChildrenFromAnchor();
    SetTag(other.Tag());
    SetZ(other.Z());
    SetPosition(other.Position());
    SetAnchor(other.Anchor());
    // The widget's own `SetContentSize` would set `m_SizeFixed`, and the copy would no longer
    // follow its content. The flag has already been copied above.
    Node::SetContentSize(other.ContentSize());
    SetScale(other.ScaleX(), other.ScaleY());
    SetRotation(other.Rotation());
    Node::SetVisible(other.IsVisible());
    SetEnabled(other.IsEnabled());
    SetColor(other.Color());
    SetOpacity(other.Opacity());
    SetClipping(other.IsClipping());
}

Ref<Widget> Widget::Clone() const {
    Ref<Widget> clone = Copy();
    for (const Ref<Node>& child : Children()) {
        if (const Widget* widget = AsWidget(child.Get())) clone->AddChild(widget->Clone());
    }
    return clone;
}

Widget* Widget::FindChild(StringArg name) const {
    // Unnamed widgets have an empty name, so an empty search would otherwise find one of them.
    if (name.empty()) return nullptr;
    for (const Ref<Node>& child : Children()) {
        Widget* widget = AsWidget(child.Get());
        if (widget && widget->m_Name == name) return widget;
    }
    return nullptr;
}

Widget* Widget::FindDescendant(std::string_view path) {
    const size_t slash = path.find('/');
    Widget* child = FindChild(path.substr(0, slash));
    // "bg/list" finds "bg" here and "list" in the next call. Only the first child named "bg" is
    // searched, even if a later one of that name has a "list".
    return child && slash != std::string_view::npos ? child->FindDescendant(path.substr(slash + 1)) : child;
}

void Widget::AddStandIn(std::string_view path, Widget& standIn) {
    LogError("widget \"{}\": child \"{}\" is {}", m_Name, path, FindDescendant(path) ? "of another type" : "missing");
    if (!m_StandInParent) m_StandInParent = Make<Widget>();
    standIn.SetName(path);
    m_StandIns.emplace_back(m_StandInParent->AddChild(&standIn));
}

void Widget::SetContentSize(Size size) {
    m_SizeFixed = true;
    Resize(size);
}

void Widget::SetNaturalSize(Size size) {
    if (!m_SizeFixed) Resize(size);
}

void Widget::Resize(Size size) {
    if (size == ContentSize()) return;
    // Must be read before the size changes, since pinned children move by the difference between
    // the old and the new area.
    const Rect formerArea = ChildArea();
    Node::SetContentSize(size);
    OnResized();
    ArrangeChildren(formerArea);
}

void Widget::ArrangeChildren(const Rect& formerArea) {
    const Rect area = ChildArea();
    for (const Ref<Node>& node : Children()) {
        Widget* child = AsWidget(node.Get());
        if (!child) continue;
        if (const auto pin = child->m_Pin) {
            // Keeps the child's offset from its spot. With a pin at the right edge, a parent
            // growing from 200 to 300 moves a child from 190 to 290.
            child->SetPosition(child->Position() - SpotOf(formerArea, *pin) + SpotOf(area, *pin));
        }
        if (child->m_Fill) child->Fill(area);
    }
}

void Widget::SetFill(const Margins& margins) {
    m_Fill = margins;
    // Without a widget as parent, the margins are only stored until an `ArrangeChildren` applies
    // them.
    if (const Widget* parent = AsWidget(Parent())) Fill(parent->ChildArea());
}

void Widget::Fill(const Rect& area) {
    // Margins work on a rectangle, but the position is that of the anchor, so it is converted here
    // and back below. `m_Fill` must be set.
    const Point corner = Position() - SpotOf({Point(), ContentSize()}, Anchor());
    const Rect rect = KeepMargins({corner, ContentSize()}, *m_Fill, area);
    SetContentSize(rect.size);
    SetPosition(SpotOf(rect, Anchor()));
}

void Widget::OnTouch(TouchHandler handler) {
    m_OnTouch.Set(std::move(handler));
    m_Touchable = true;
}

void Widget::OnClick(ClickHandler handler) {
    m_OnClick.Set(std::move(handler));
    m_Touchable = true;
}

bool Widget::ClaimsTouch(Point local) const {
    const Rect rect = ContentRect();
    return m_Touchable && !rect.IsEmpty() && rect.Contains(local);
}

bool Widget::OfferAsDrag(TouchPhase phase, const Touch& touch) {
    for (Node* node = this; node; node = node->Parent()) {
        Widget* widget = AsWidget(node);
        // The nearest taker wins, and the ancestors above it do not see this phase.
        if (widget && widget->TakesAsDrag(phase, touch)) return true;
    }
    return false;
}

void Widget::OnTouch(TouchPhase phase, const Touch& touch) {
    // A handler may remove the widget, which is still used after the handler returns.
    const Ref<Widget> keepAlive(this);
    m_LastTouch = touch;

    const bool isDrag = OfferAsDrag(phase, touch);
    const bool wouldClick = !isDrag && ContentRect().Contains(FromScene(touch.location));
    m_Pressed = wouldClick && (phase == TouchPhase::Began || phase == TouchPhase::Moved);
    // Handlers then hear a cancellation, and the click below is skipped.
    if (phase == TouchPhase::Ended && !wouldClick) phase = TouchPhase::Cancelled;

    m_OnTouch(*this, phase);
    if (phase == TouchPhase::Ended) {
        m_OnClick();
        OnClicked();
    }
}

}  // namespace Engine
