/*
 * Turns the drag of one finger in the lower-left corner into a direction for the lead. A touch
 * that begins in the corner becomes the steering finger and brings the ring under it, its moves
 * pull the knob and pass a unit vector to `LeadController`, and its end sends the stick home and
 * passes a zero vector. While `m_Finger` is set, other fingers change nothing.
 */
#include "UI/Hud/JoySticks.h"

#include <algorithm>

#include "Engine/Scene/Sprite.h"
#include "Engine/Widgets/Placement.h"
#include "Scene/Unit/LeadController.h"

namespace {

constexpr float kCornerSize = 330;
constexpr float kDeadZone = 10;

}  // namespace

JoySticks::JoySticks()
    : m_Ring(AddChild(Make<Sprite>("UI/control/joystick_outer.png"))),
      m_Knob(AddChild(Make<Sprite>("UI/control/joystick_rocker.png"))) {
    ListenToTouches(true);
    ResetPosition();
}

Rect JoySticks::GetSticksBound() const {
    const Size ring = m_Ring->ContentSize();
    const Size knob = m_Knob->ContentSize();
    // The knob's centre goes no further than the ring's radius, so its picture sticks out by half
    // a knob on each side.
    return Engine::CenteredAt(m_Ring->Position(), {ring.width + knob.width, ring.height + knob.height});
}

Point JoySticks::GetKnobPosition() const {
    return m_Knob->Position();
}

void JoySticks::OnTouchBegan(const Touch& touch) {
    if (m_Finger) return;
    // Still set after steering through an exit: the new map never heard that finger, and would lose this tap instead.
    m_PendingCancel = false;

    const Point place = touch.location;
    if (place.x > kCornerSize || place.y > kCornerSize) return;
    // The ring is not centred left of or below `kHome`: a touch at (40, 200) puts it at (160,
    // 200).
    SetCenter({std::max(place.x, kHome.x), std::max(place.y, kHome.y)});
    m_Finger = touch.id;
}

void JoySticks::OnTouchMoved(const Touch& touch) {
    if (m_Finger != touch.id) return;
    const Point push = touch.location - m_Ring->Position();
    // A shorter push leaves the knob and the last direction as they were, and keeps a zero vector
    // from being normalized.
    if (push.Length() < kDeadZone) return;

    const float radius = m_Ring->ContentSize().width / 2;
    m_Knob->SetPosition(m_Ring->Position() + push.Normalized() * std::min(push.Length(), radius));
    // The lead gets the direction alone; how far the knob is pulled does not count.
    LeadController::Instance()->JoySticksMove(push.Normalized());
}

void JoySticks::OnTouchEnded(const Touch& touch) {
    if (m_Finger != touch.id) return;
    LetGo();
    m_PendingCancel = true;
}

void JoySticks::OnTouchCancelled(const Touch& touch) {
    if (m_Finger == touch.id) LetGo();
}

void JoySticks::SetCenter(Point center) {
    m_Ring->SetPosition(center);
    m_Knob->SetPosition(center);
}

void JoySticks::LetGo() {
    m_Finger.reset();
    ResetPosition();
    LeadController::Instance()->JoySticksMove({});
}
