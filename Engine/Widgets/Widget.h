#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"
#include "Engine/Text/StringArg.h"
#include "Engine/Widgets/Handler.h"
#include "Engine/Widgets/Placement.h"

namespace Engine {

/// A named, touchable node of the user interface. It is anchored at its centre until told otherwise, and its
/// children are placed from its anchor. Its place on screen is `SceneBox()`.
class Widget : public Node {
public:
    using TouchHandler = Handler<Widget&, TouchPhase>::Function;
    using ClickHandler = Handler<>::Function;

    Widget();
    /// For `Clone`: copies the widget without its children.
    Widget(const Widget& other);

    /// A copy of the widget and all the widgets below it, with names, tags, flags, looks and texts, but without
    /// handlers, actions or a parent.
    Ref<Widget> Clone() const;

    // Finding

    const std::string& Name() const { return m_Name; }
    void SetName(StringArg name) { m_Name = name; }

    /// Among the direct children; null when there is none.
    Widget* FindChild(StringArg name) const;

    /// The descendant at a path of names such as "bg/list/template". Never null: when there is no such `T`, it logs
    /// an error and gives a stand-in that is never drawn, so that a damaged layout cannot crash its user.
    template <class T = Widget>
    T* Child(StringArg path) {
        if (T* found = dynamic_cast<T*>(FindDescendant(path))) return found;
        for (const Ref<Widget>& standIn : m_StandIns) {
            T* known = dynamic_cast<T*>(standIn.Get());
            if (known && standIn->Name() == path) return known;
        }
        const Ref<T> standIn = Make<T>();
        AddStandIn(path, *standIn);
        return standIn.Get();
    }

    /// The text, title or typed input that the player reads on the widget itself.
    virtual std::string ShownText() const { return {}; }

    // Look

    /// The look only: a widget that is not bright is touched like any other.
    bool IsBright() const { return m_Bright; }
    void SetBright(bool bright) { m_Bright = bright; }

    /// From here on the size no longer follows the widget's picture or text. Pinned and filling children follow.
    void SetContentSize(Size size) override;
    /// Moves the widget along with that spot of its parent, in fractions of its size, when the parent is resized.
    void SetPin(Point spot) { m_Pin = spot; }
    /// Keeps these distances from the parent's edges, now and when the parent is resized.
    void SetFill(const Margins& margins);
    /// What children are pinned to and fill, in the widget's space.
    virtual Rect ChildArea() const { return ContentRect(); }

    // Touch

    /// A touchable widget keeps a touch from everything under it, with or without a handler.
    bool IsTouchable() const { return m_Touchable; }
    void SetTouchable(bool touchable) { m_Touchable = touchable; }

    /// Hears every phase, and makes the widget touchable. A touch is cancelled rather than ended when it lifts
    /// outside the widget or has scrolled a view. A handler may replace itself and remove its widget.
    void OnTouch(TouchHandler handler);
    /// Hears a touch end, after the touch handler, and makes the widget touchable.
    void OnClick(ClickHandler handler);

    /// A finger is down on the widget, and lifting it now would be a click.
    bool IsPressed() const { return m_Pressed; }
    /// The touch in progress or the last one, in the scene's space.
    const Touch& LastTouch() const { return m_LastTouch; }

protected:
    /// Every kind of widget copies itself here.
    virtual Ref<Widget> Copy() const { return Make<Widget>(*this); }

    /// The size that the content asks for. It counts until `SetContentSize` is called.
    void SetNaturalSize(Size size);
    /// Changes the size without fixing it.
    void Resize(Size size);
    /// Call it when `ChildArea` has changed.
    void ArrangeChildren(const Rect& formerArea);
    /// After the size has changed, and before the children follow.
    virtual void OnResized() {}

    /// After the handlers of a click.
    virtual void OnClicked() {}
    /// Sees each touch on the widget or a descendant first. Returning true makes it a drag, which is no click.
    virtual bool TakesAsDrag(TouchPhase, const Touch&) { return false; }

private:
    bool ClaimsTouch(Point local) const final;
    void OnTouch(TouchPhase phase, const Touch& touch) final;
    bool OfferAsDrag(TouchPhase phase, const Touch& touch);

    Widget* FindDescendant(std::string_view path);
    void AddStandIn(std::string_view path, Widget& standIn);
    void Fill(const Rect& area);

    std::string m_Name;
    bool m_Bright = true;
    bool m_Touchable = false;
    bool m_SizeFixed = false;
    std::optional<Point> m_Pin;
    std::optional<Margins> m_Fill;

    bool m_Pressed = false;
    Touch m_LastTouch;
    Handler<Widget&, TouchPhase> m_OnTouch;
    Handler<> m_OnClick;

    std::vector<Ref<Widget>> m_StandIns;
    /// Outside the tree. It is there because callers expect a child to have a parent.
    Ref<Widget> m_StandInParent;
};

/// `Clone` that keeps the type.
template <class T>
Ref<T> CloneOf(const T& widget) {
    return static_cast<T*>(widget.Clone().Get());
}

}  // namespace Engine
