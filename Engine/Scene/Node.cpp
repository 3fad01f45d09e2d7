/*
 * Keeps the scene tree and walks it for entering, leaving, hit testing, actions and drawing. A
 * parent owns its children through references, while a child points back with a plain pointer that
 * is cleared when the two part. Changes of order only mark the child list unsorted; `Children()`
 * sorts it when drawing or hit testing next asks. Nodes with actions or frame updates register
 * with the scheduler, which then calls back into them.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scheduler.h"

namespace Engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Shared by all parents and only ever counted up, so a child that is added again goes in front of
// its siblings of equal z.
uint64_t nextArrival = 0;

}  // namespace

Node::~Node() {
    // The scheduler holds a plain pointer, which must be cleared before the node is gone.
    if (m_SchedulerSlot != kUnscheduled) Scheduler::Instance().Remove(*this);
    // Another reference may keep a child alive longer than its parent.
    for (const Ref<Node>& child : m_Children) child->m_Parent = nullptr;
}

// Tree

void Node::Attach(Node* child, std::optional<int> z) {
    if (!child) return;
    // This happens even when the parent stays the same: a running child then exits, enters again
    // and gets a new arrival number.
    child->RemoveFromParent(Cleanup::KeepActions);
    child->m_Parent = this;
    child->m_Z = z.value_or(child->m_Z);
    child->m_Arrival = nextArrival++;
    // The newcomer has the highest arrival number, so only a larger z at the end breaks the order:
    // after z 0 and 2, adding 2 keeps it and adding 1 does not.
    if (!m_Children.empty() && m_Children.back()->m_Z > child->m_Z) m_ChildrenSorted = false;
    m_Children.emplace_back(child);
    if (m_Running) child->Enter();
}

void Node::RemoveFromParent(Cleanup cleanup) {
    if (!m_Parent) return;
    // The parent may hold the last reference, and the node is still in use here and perhaps in its
    // own handler.
    Scheduler::Instance().KeepUntilFrameEnd(this);
    // Comes before the unlinking, so that `OnExit` still finds the parent.
    Exit();
    if (cleanup == Cleanup::StopActions) StopActionsOfSubtree();
    // An `OnExit` may already have removed it.
    if (Node* parent = std::exchange(m_Parent, nullptr)) std::erase(parent->m_Children, this);
}

void Node::RemoveAllChildren(Cleanup cleanup) {
    // A copy, since each removal erases from the list. The check skips children that an `OnExit`
    // has meanwhile moved elsewhere.
    for (const Ref<Node>& child : std::vector(m_Children)) {
        if (child->m_Parent == this) child->RemoveFromParent(cleanup);
    }
}

const std::vector<Ref<Node>>& Node::Children() const {
    if (m_ChildrenSorted) return m_Children;
    m_ChildrenSorted = true;

    // An insertion sort: from one frame to the next few siblings move, and not far.
    const auto isBehind = [](const Ref<Node>& a, const Ref<Node>& b) {
        return std::tie(a->m_Z, a->m_Arrival) < std::tie(b->m_Z, b->m_Arrival);
    };
    const auto begin = m_Children.begin();
    // With z 0, 3, 1 the last child is behind its neighbour; `upper_bound` finds the 3 and the
    // rotation gives 0, 1, 3. A child already in place costs one comparison.
    for (auto child = begin; child != m_Children.end(); ++child) {
        if (child == begin || !isBehind(*child, *(child - 1))) continue;
        std::rotate(std::upper_bound(begin, child, *child, isBehind), child, child + 1);
    }
    return m_Children;
}

Node* Node::ChildByTag(int tag) const {
    const auto found = std::ranges::find_if(m_Children, [tag](const Ref<Node>& child) { return child->m_Tag == tag; });
    return found == m_Children.end() ? nullptr : found->Get();
}

void Node::SetZ(int z) {
    if (z == m_Z) return;
    m_Z = z;
    if (m_Parent) m_Parent->m_ChildrenSorted = false;
}

bool Node::IsShown() const {
    for (const Node* node = this; node; node = node->m_Parent) {
        if (!node->m_Visible || !node->m_Enabled) return false;
    }
    return m_Running;
}

// The hooks called below may add and remove nodes, hence the copies of the child lists.

void Node::Enter() {
    if (m_Running) return;
    m_Running = true;
    OnEnter();
    for (const Ref<Node>& child : std::vector(m_Children)) {
        // An `OnEnter` may take this node out of the scene, and then the remaining children must
        // not enter. Children that it added have entered already, and return at once.
        if (m_Running && child->m_Parent == this) child->Enter();
    }
}

void Node::Exit() {
    if (!m_Running) return;
    // Cleared first, so that a nested `Exit` returns at once and a child attached by a hook does
    // not enter.
    m_Running = false;
    for (const Ref<Node>& child : std::vector(m_Children)) {
        if (child->m_Parent == this) child->Exit();
    }
    OnExit();
}

void Node::NotifyViewResized() {
    if (!m_Running) return;
    OnViewResized();
    for (const Ref<Node>& child : std::vector(m_Children)) child->NotifyViewResized();
}

// Geometry

Rect Node::ContentRect() const {
    if (!m_OriginAtAnchor) return {-m_Origin, m_ContentSize};
    return {Point{-m_Anchor.x * m_ContentSize.width, -m_Anchor.y * m_ContentSize.height}, m_ContentSize};
}

Transform Node::ToParent() const {
    Transform transform{{m_Scale.x, 0}, {0, m_Scale.y}, m_Position};
    if (m_Rotation != 0) {
        const float sine = std::sin(m_Rotation * kRadiansPerDegree);
        const float cosine = std::cos(m_Rotation * kRadiansPerDegree);
        // At 90 degrees the x axis becomes (0, -1), which is a clockwise turn with y up.
        transform.xAxis = Point{cosine, -sine} * m_Scale.x;
        transform.yAxis = Point{sine, cosine} * m_Scale.y;
    }
    if (!m_OriginAtAnchor) {
        const Point anchor{m_Anchor.x * m_ContentSize.width, m_Anchor.y * m_ContentSize.height};
        // Moves from the anchor point to the origin of the node's space. With a width of 100,
        // anchor 0.5, scale 2 and no scrolling, that is 100 to the left of the position.
        transform.origin += transform.ApplyToVector(m_Origin - anchor);
    }
    return transform;
}

Transform Node::ToScene() const {
    return m_Parent ? m_Parent->ToScene() * ToParent() : ToParent();
}

Node* Node::HitTest(Point inParent) {
    if (!m_Visible || !m_Enabled) return nullptr;
    const Transform toParent = ToParent();
    // A scale of zero leaves no inverse to map the point with.
    if (toParent.Determinant() == 0) return nullptr;
    const Point local = toParent.Inverse().Apply(inParent);
    if (m_Clipping && !ContentRect().Contains(local)) return nullptr;

    const std::vector<Ref<Node>>& children = Children();
    // Front to back. Children below zero are also asked before the node, though they are drawn
    // behind it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* hit = (*child)->HitTest(local)) return hit;
    }
    return ClaimsTouch(local) ? this : nullptr;
}

// Actions

Action* Node::RunAction(Ref<Action> action) {
    if (!action) return nullptr;
    Scheduler::Instance().Add(*this);
    return m_Actions.emplace_back(Make<ActionRun>(*this, std::move(action)))->action.Get();
}

void Node::StopAction(const Action* action) {
    const auto found =
        std::ranges::find_if(m_Actions, [&](const Ref<ActionRun>& run) { return run->action == action; });
    if (found == m_Actions.end()) return;
    const Ref<ActionRun> run = *found;
    // `AdvanceActions` may be going through a copy of the list, where only this flag stops the
    // run.
    run->stopped = true;
    m_Actions.erase(found);
}

void Node::StopAllActions() {
    for (const Ref<ActionRun>& run : std::exchange(m_Actions, {})) run->stopped = true;
}

void Node::StopActionsOfSubtree() {
    StopAllActions();
    for (const Ref<Node>& child : m_Children) child->StopActionsOfSubtree();
}

void Node::SetFrameUpdates(bool wanted) {
    m_FrameUpdates = wanted;
    if (wanted) Scheduler::Instance().Add(*this);
}

void Node::AdvanceActions(float seconds) {
    for (const Ref<ActionRun>& run : std::vector(m_Actions)) {
        // Checked for each run, as an earlier action may have stopped this one or removed the
        // node.
        if (run->stopped || !m_Running) continue;
        if (!std::exchange(run->started, true)) run->action->Start(*this);
        if (run->action->Advance(*run, seconds)) std::erase(m_Actions, run);
    }
}

// Drawing

void Node::Render(Renderer& renderer, const DrawState& parentState) {
    if (!m_Visible || !m_Enabled || m_Opacity == 0) return;
    if (m_Lifted && m_Parent) {
        // Tests the parent's rectangle, not the node's, which may well lie outside it.
        if (!renderer.IsInView(parentState.transform, m_Parent->ContentRect())) return;
        if (renderer.Defer(*this, parentState)) return;
    }
    RenderInPlace(renderer, parentState);
}

void Node::RenderInPlace(Renderer& renderer, const DrawState& parentState) {
    // Rounds to the nearest: 200 within 200 is 156.86 and gives 157. An opacity of 255 leaves the
    // other factor unchanged.
    const auto opacity = static_cast<uint8_t>((m_Opacity * parentState.color.a + 127) / 255);
    const DrawState state{parentState.transform * ToParent(), {m_Color.r, m_Color.g, m_Color.b, opacity}};
    if (m_DrawBounds && !renderer.IsInView(state.transform, *m_DrawBounds)) return;

    const size_t lifted = m_GathersLifted ? renderer.OpenLiftScope() : 0;

    if (!m_Clipping) {
        RenderContent(renderer, state);
    } else {
        renderer.PushClip(state.transform.Apply(ContentRect()));
        if (!renderer.ClipRect().IsEmpty()) RenderContent(renderer, state);
        renderer.PopClip();
    }
    if (!m_GathersLifted) return;
    // Runs after the clip is popped, so this node's clipping does not cut the lifted ones.
    // `Render` would try to defer them again.
    for (const auto& [node, nodeParentState] : renderer.CloseLiftScope(lifted)) {
        node->RenderInPlace(renderer, nodeParentState);
    }
}

void Node::RenderContent(Renderer& renderer, const DrawState& state) {
    DrawBeforeChildren(renderer, state);
    const std::vector<Ref<Node>>& children = Children();
    auto child = children.begin();
    // Relies on the sorted list: the second loop goes on where this one stops, at the first z that
    // is not negative.
    for (; child != children.end() && (*child)->m_Z < 0; ++child) (*child)->Render(renderer, state);
    Draw(renderer, state);
    for (; child != children.end(); ++child) (*child)->Render(renderer, state);
    DrawAfterChildren(renderer, state);
}

}  // namespace Engine
