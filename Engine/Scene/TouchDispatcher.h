#pragma once

#include <vector>

#include "Engine/Scene/Input.h"
#include "Engine/Scene/Layer.h"

namespace Engine {

/// Decides, when a finger goes down, who hears it: the frontmost node that claims it, or else every listening layer.
class TouchDispatcher {
public:
    /// Moves and ends of a finger that is not down are ignored.
    void Dispatch(Node* scene, TouchPhase phase, int id, Point location);
    void CancelAll();
    static void DispatchKey(Node& scene, Key key);

private:
    struct Finger {
        Touch touch;
        Ref<Node> owner;
        std::vector<Ref<Layer>> listeners;
    };

    void Begin(Node& scene, int id, Point location);
    void Continue(TouchPhase phase, int id, Point location);
    /// Takes a copy, because a handler may cancel the touches.
    static void Deliver(Finger finger, TouchPhase phase);

    std::vector<Finger> m_Fingers;
};

}  // namespace Engine
