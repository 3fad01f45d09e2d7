/*
 * Turns raw finger events into calls on nodes and layers. A finger that goes down gets its
 * receivers once, either one owner or a list of layers, and they are kept with it in m_Fingers;
 * later phases find the entry by id and reach the same receivers. The list is brought up to date
 * before a handler is called, so a handler that calls back in meets the new state.
 */
#include "Engine/Scene/TouchDispatcher.h"

#include <algorithm>

namespace Engine {
namespace {

/// Appends the shown layers of a subtree in the order they are drawn.
void CollectLayers(Node& node, std::vector<Ref<Layer>>& layers) {
    if (!node.IsVisible() || !node.IsEnabled()) return;
    const std::vector<Ref<Node>>& children = node.Children();
    auto child = children.begin();
    // Children must be sorted by Z, as the loop stops at the first one that is not negative: with
    // Z of -1, 0 and 2, one child is collected before the node and two after it.
    for (; child != children.end() && (*child)->Z() < 0; ++child) CollectLayers(**child, layers);
    if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(layer);
    for (; child != children.end(); ++child) CollectLayers(**child, layers);
}

std::vector<Ref<Layer>> LayersFrontToBack(Node& scene) {
    std::vector<Ref<Layer>> layers;
    CollectLayers(scene, layers);
    std::ranges::reverse(layers);
    return layers;
}

}  // namespace

void TouchDispatcher::Dispatch(Node* scene, TouchPhase phase, int id, Point location) {
    if (phase != TouchPhase::Began) {
        Continue(phase, id, location);
        return;
    }
    // If this finger is still down, its end was lost.
    Continue(TouchPhase::Cancelled, id, location);
    if (scene) Begin(*scene, id, location);
}

void TouchDispatcher::CancelAll() {
    for (const Finger& finger : std::exchange(m_Fingers, {})) Deliver(finger, TouchPhase::Cancelled);
}

void TouchDispatcher::DispatchKey(Node& scene, Key key) {
    for (const Ref<Layer>& layer : LayersFrontToBack(scene)) {
        if (layer->IsRunning()) layer->OnKeyReleased(key);
    }
}

void TouchDispatcher::Begin(Node& scene, int id, Point location) {
    Finger finger{{id, location, location, location}, scene.HitTest(location), {}};
    if (!finger.owner) {
        finger.listeners = LayersFrontToBack(scene);
        std::erase_if(finger.listeners, [](const Ref<Layer>& layer) { return !layer->m_HearsTouches; });
    } else if (std::ranges::find(m_Fingers, finger.owner, &Finger::owner) != m_Fingers.end()) {
        // An owner follows one finger at a time; a second finger on it is dropped, and its later
        // phases find no entry.
        return;
    }
    m_Fingers.push_back(finger);
    Deliver(std::move(finger), TouchPhase::Began);
}

void TouchDispatcher::Continue(TouchPhase phase, int id, Point location) {
    const auto found = std::ranges::find(m_Fingers, id, [](const Finger& finger) { return finger.touch.id; });
    if (found == m_Fingers.end()) return;
    found->touch.previous = std::exchange(found->touch.location, location);

    Finger finger = *found;
    // An owner that has stopped running gets Cancelled in place of a move or an end, and a hidden
    // one in place of an end; a hidden owner that still runs goes on hearing moves.
    if (finger.owner && (!finger.owner->IsRunning() || (phase == TouchPhase::Ended && !finger.owner->IsShown()))) {
        phase = TouchPhase::Cancelled;
    }
    if (phase != TouchPhase::Moved) m_Fingers.erase(found);
    Deliver(std::move(finger), phase);
}

void TouchDispatcher::Deliver(Finger finger, TouchPhase phase) {
    if (finger.owner) finger.owner->OnTouch(phase, finger.touch);
    for (const Ref<Layer>& layer : finger.listeners) {
        if (!layer->IsRunning()) continue;
        switch (phase) {
            case TouchPhase::Began: layer->OnTouchBegan(finger.touch); break;
            case TouchPhase::Moved: layer->OnTouchMoved(finger.touch); break;
            case TouchPhase::Ended: layer->OnTouchEnded(finger.touch); break;
            case TouchPhase::Cancelled: layer->OnTouchCancelled(finger.touch); break;
        }
    }
}

}  // namespace Engine
