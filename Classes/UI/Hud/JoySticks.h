#pragma once

#include <optional>

#include "Engine/Scene/Layer.h"
#include "EngineTypes.h"

/// The on-screen joystick. It takes every touch in the lower-left corner that no widget wants, moves under the thumb,
/// and steers the lead until that finger lifts.
class JoySticks : public Layer {
public:
    JoySticks();

    bool IsInControl() const { return m_Finger.has_value(); }
    /// Set when the steering finger lifts, so that the map, which hears it next, does not take it for a tap.
    bool IsPendingCancel() const { return m_PendingCancel; }
    void SetPendingCancel(bool pending) { m_PendingCancel = pending; }

    /// Where the knob can be drawn.
    Rect GetSticksBound() const;
    Point GetKnobPosition() const;

private:
    void OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;

    /// Where the stick waits, in design units.
    static constexpr Point kHome{160, 160};

    void SetCenter(Point center);
    /// Back to the corner.
    void ResetPosition() { SetCenter(kHome); }
    void LetGo();

    Sprite* m_Ring;
    Sprite* m_Knob;
    std::optional<int> m_Finger;
    bool m_PendingCancel = false;
};
