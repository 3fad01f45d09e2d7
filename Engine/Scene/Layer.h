#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

/// A node that can listen to keys, and to the touches that no widget claimed, wherever they land. Layers hear them
/// front to back, and none keeps them from the next. A layer's position is its origin, whatever its size.
class Layer : public Node {
public:
    Layer() {
        PlaceChildrenFromAnchor();
        GatherLiftedNodes();
    }

    /// A layer hears a touch to its end if it was shown and listening when the touch began.
    void ListenToTouches(bool listen) { m_HearsTouches = listen; }

protected:
    virtual void OnTouchBegan(const Touch&) {}
    virtual void OnTouchMoved(const Touch&) {}
    virtual void OnTouchEnded(const Touch&) {}
    virtual void OnTouchCancelled(const Touch&) {}
    /// Every shown layer is told.
    virtual void OnKeyReleased(Key) {}

private:
    friend class TouchDispatcher;

    bool m_HearsTouches = false;
};

}  // namespace Engine
