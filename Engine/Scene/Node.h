#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Transform.h"
#include "Engine/Scene/Action.h"
#include "Engine/Scene/Input.h"

namespace Engine {

class Renderer;
struct DrawState;

/// Whether a node that is removed, and its descendants, lose their actions or only pause them.
enum class Cleanup { StopActions, KeepActions };

/// An element of the scene tree. It owns its children, which are drawn by ascending z, and in the order they were
/// added where z is equal; those below zero go behind the node itself.
///
/// A node's *space* is the one its children are placed in and it draws in. Its origin is the lower-left corner of the
/// content, or, for widgets and layers, the anchor point.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    ~Node() override;

    // Tree

    /// Takes the child from its former parent, if any, and returns it. Null is ignored. Without `z` it keeps its own.
    template <class T>
    T* AddChild(const Ref<T>& child, std::optional<int> z = {}) {
        return AddChild(child.Get(), z);
    }
    template <class T>
    T* AddChild(T* child, std::optional<int> z = {}) {
        Attach(child, z);
        return child;
    }
    /// The node lives at least until the end of the frame, so a handler may remove its own widget.
    void RemoveFromParent(Cleanup cleanup = Cleanup::StopActions);
    void RemoveAllChildren(Cleanup cleanup = Cleanup::StopActions);

    Node* Parent() const { return m_Parent; }
    /// Back to front. Copy it before a loop that adds, removes or reorders children.
    const std::vector<Ref<Node>>& Children() const;
    /// Among the direct children; null when there is none.
    Node* ChildByTag(int tag) const;
    /// Part of the running scene. Only then do actions and `OnFrame` run.
    bool IsRunning() const { return m_Running; }

    int Tag() const { return m_Tag; }
    void SetTag(int tag) { m_Tag = tag; }
    int Z() const { return m_Z; }
    void SetZ(int z);

    // Geometry

    /// Of the anchor point, in the parent's space.
    Point Position() const { return m_Position; }
    void SetPosition(Point position) { m_Position = position; }
    /// A fraction of the content size; the node scales and turns about it.
    Point Anchor() const { return m_Anchor; }
    void SetAnchor(Point anchor) { m_Anchor = anchor; }
    Size ContentSize() const { return m_ContentSize; }
    virtual void SetContentSize(Size size) { m_ContentSize = size; }
    float ScaleX() const { return m_Scale.x; }
    float ScaleY() const { return m_Scale.y; }
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float x, float y) { m_Scale = {x, y}; }
    /// Degrees, clockwise.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }

    /// The content in the node's own space.
    Rect ContentRect() const;
    /// The upright box around the content, in the parent's space.
    Rect BoundingBox() const { return ToParent().Apply(ContentRect()); }
    /// The same in the scene's space.
    Rect SceneBox() const { return ToScene().Apply(ContentRect()); }
    Transform ToParent() const;
    Transform ToScene() const;
    Point ToScene(Point local) const { return ToScene().Apply(local); }
    Point FromScene(Point scenePoint) const { return ToScene().Inverse().Apply(scenePoint); }

    // Look

    bool IsVisible() const { return m_Visible; }
    virtual void SetVisible(bool visible) { m_Visible = visible; }
    /// A disabled node and its subtree are neither drawn nor touched, yet still report that they are visible.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    /// Running, and visible and enabled like all its ancestors.
    bool IsShown() const;

    /// Tints the node, but not its children.
    Rgb3 Color() const { return m_Color; }
    void SetColor(Rgb3 color) { m_Color = color; }
    /// Fades the node and its children.
    uint8_t Opacity() const { return m_Opacity; }
    void SetOpacity(uint8_t opacity) { m_Opacity = opacity; }

    /// Cuts off the drawing and the touching of the subtree at the content rectangle.
    bool IsClipping() const { return m_Clipping; }
    void SetClipping(bool clipping) { m_Clipping = clipping; }
    /// Draws the subtree over the rest of the nearest layer that holds it, and past the clipping of the nodes in
    /// between, as long as its parent is in view: for a pointer that has to show whatever it points at.
    bool IsLifted() const { return m_Lifted; }
    void SetLifted(bool lifted) { m_Lifted = lifted; }
    /// Promises that the subtree draws only within `bounds` (in the node's space): out of view it is not even walked.
    void SetDrawBounds(const std::optional<Rect>& bounds) { m_DrawBounds = bounds; }

    // Time

    /// Starts in this frame's action step, which follows every `OnFrame`. Returns the action, for `StopAction`.
    Action* RunAction(Ref<Action> action);
    void StopAction(const Action* action);
    void StopAllActions();
    bool HasActions() const { return !m_Actions.empty(); }
    /// Turns the calls of `OnFrame` on or off.
    void SetFrameUpdates(bool wanted);

    // Called by the director, and by tests

    /// The frontmost node of this subtree that claims a touch at a point of the parent's space.
    Node* HitTest(Point inParent);
    /// Draws the subtree.
    void Render(Renderer& renderer, const DrawState& parentState);

protected:
    /// Makes the node a layer: the lifted nodes inside it are drawn after it.
    void GatherLiftedNodes() { m_GathersLifted = true; }
    /// Puts the origin of the node's space at the anchor point.
    void PlaceChildrenFromAnchor() { m_OriginAtAnchor = true; }
    /// Puts it at a point measured from the content's lower-left corner instead. Moving it scrolls the children.
    void PlaceChildrenFrom(Point origin) {
        m_OriginAtAnchor = false;
        m_Origin = origin;
    }

    /// A parent enters before its children and exits after them. Overrides need not call the base.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnFrame(float /*seconds*/) {}
    /// The director's visible size has changed. Only running nodes are told.
    virtual void OnViewResized() {}

    // Drawing must not change the tree.
    virtual void DrawBeforeChildren(Renderer&, const DrawState&) {}
    /// Between the children below zero and the others.
    virtual void Draw(Renderer&, const DrawState&) {}
    virtual void DrawAfterChildren(Renderer&, const DrawState&) {}

    /// Whether a touch that begins at a point of the node's space is this node's, and hidden from all others.
    /// All the children are asked first.
    virtual bool ClaimsTouch(Point /*local*/) const { return false; }
    /// Every phase of a claimed touch, one finger at a time. If the node is no longer shown when the finger lifts, or
    /// leaves the scene, the touch is cancelled.
    virtual void OnTouch(TouchPhase, const Touch&) {}

private:
    friend class Director;
    friend class Scheduler;
    friend class TouchDispatcher;

    static constexpr size_t kUnscheduled = SIZE_MAX;

    void Attach(Node* child, std::optional<int> z);
    void Enter();
    void Exit();
    void NotifyViewResized();
    void StopActionsOfSubtree();
    void AdvanceActions(float seconds);
    void RenderInPlace(Renderer& renderer, const DrawState& parentState);
    void RenderContent(Renderer& renderer, const DrawState& state);

    bool m_Visible = true;
    bool m_Enabled = true;
    bool m_Running = false;
    bool m_Clipping = false;
    bool m_Lifted = false;
    bool m_GathersLifted = false;
    bool m_OriginAtAnchor = false;
    bool m_FrameUpdates = false;
    mutable bool m_ChildrenSorted = true;
    uint8_t m_Opacity = 255;
    Rgb3 m_Color;
    int m_Z = 0;
    int m_Tag = kNoTag;
    Point m_Position;
    Point m_Anchor;
    Point m_Origin;
    Point m_Scale{1, 1};
    float m_Rotation = 0;
    Size m_ContentSize;
    std::optional<Rect> m_DrawBounds;

    Node* m_Parent = nullptr;
    mutable std::vector<Ref<Node>> m_Children;
    /// Orders siblings of equal z.
    uint64_t m_Arrival = 0;
    std::vector<Ref<ActionRun>> m_Actions;
    size_t m_SchedulerSlot = kUnscheduled;
};

}  // namespace Engine
