/*
 * Moves a unit frame by frame along a stored unit vector, as long as the tile at the end of the
 * step is reachable. When the step is blocked, Update lets the lead, and no other unit, try single
 * axes taken from the live joystick.
 */
#include "Scene/Task/MoveDirectionTask.h"

#include "Scene/Map/MapData.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"

MoveDirectionTask::MoveDirectionTask(const UnitKEY& key, Point direction) : WalkTask(key) {
    ChangeDirection(direction);
}

void MoveDirectionTask::ChangeDirection(Point direction) {
    m_Direction = direction.Normalized();
    // May run outside Update, so CheckValidate must fetch the unit again before Unit() is used.
    // The direction is kept even if that fails.
    if (CheckValidate()) UpdateAnimation(m_Direction);
}

void MoveDirectionTask::Update(float dt) {
    if (m_Direction == Point{} || TryStep(m_Direction, dt)) return;
    if (LeadController::Instance()->IsLead(GetUnitKey())) Slide(dt);
}

bool MoveDirectionTask::TryStep(Point direction, float dt) {
    const MapData* map = MapData::Instance();
    const Size bounds = map->GetMapContentSize();
    const Point ahead = Unit().GetMapPos() + direction * (Unit().GetSpeed() * dt);
    // Stops at the map's edge: from x = 5, a step of 8 to the left gives -3, which becomes 0.
    const Point position{std::clamp(ahead.x, 0.0f, bounds.width), std::clamp(ahead.y, 0.0f, bounds.height)};
    if (!map->IsTileReachable(map->GetTileAt(position))) return false;
    StepTo(position);
    return true;
}

// Follows the stick itself, which may lean to one side although the walk is snapped to eight directions.
void MoveDirectionTask::Slide(float dt) {
    constexpr float kLeastLean = 1e-4f;
    const Point stick = LeadController::Instance()->GetJoystickVector();
    // Each axis is tried at full speed, x first: a stick at (0.3, -0.9) tries (1, 0), and (0, -1)
    // if that is blocked.
    if (std::abs(stick.x) > kLeastLean && TryStep({std::copysign(1.0f, stick.x), 0}, dt)) return;
    if (std::abs(stick.y) > kLeastLean) TryStep({0, std::copysign(1.0f, stick.y)}, dt);
}
