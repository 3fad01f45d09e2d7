/*
 * Walks a unit along straight segments, each timed by its length and the unit's speed when the
 * segment begins. `Update` adds the frame's time, `UpdatePosition` places the unit by the share of
 * the segment that has passed, and `UpdateNextPath` begins the next one or ends the walk. When
 * tracing another unit, `CheckValidate` refreshes that unit's position before the stop distance is
 * measured to it.
 */
#include "Scene/Task/MoveAStarTask.h"

#include "Scene/Map/MapData.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"

MoveAStarTask::MoveAStarTask(const UnitKEY& key, std::list<Point> path, Point target, float stopDistance)
    : WalkTask(key), m_Path(std::move(path)), m_Target(target), m_StopDistance(stopDistance) {
    if (!m_Path.empty()) m_Path.pop_front();
}

void MoveAStarTask::Update(float dt) {
    m_SegmentElapsed += dt;
    // Begins at most one new segment per frame; time beyond that segment's end stays in
    // `m_SegmentElapsed` for the next frame.
    if (!UpdatePosition() && UpdateNextPath()) UpdatePosition();
}

bool MoveAStarTask::UpdatePosition() {
    if (m_SegmentElapsed >= m_Segment->seconds) return false;
    if (m_SegmentElapsed == 0) return true;

    const float walked = m_SegmentElapsed / m_Segment->seconds;
    const Point position = m_Segment->start + (m_Segment->end - m_Segment->start) * walked;
    StepTo(position);
    if (m_StopDistance > 0 && position.DistanceTo(StopTarget()) <= m_StopDistance) Arrive(StateWhenClose());
    return true;
}

bool MoveAStarTask::UpdateNextPath() {
    if (m_Segment) {
        // At 0.52 seconds into a segment of 0.5, the unit is put exactly on the end and 0.02
        // seconds carry over.
        StepTo(m_Segment->end);
        // What the frame had left is spent in the next segment.
        m_SegmentElapsed -= m_Segment->seconds;
    }
    const Point start = Unit().GetMapPos();
    // Points where the unit already stands are skipped, as they would make segments of no length.
    std::optional<Point> end = TakeNextPoint();
    while (end == start) end = TakeNextPoint();
    if (!end) {
        Arrive(TASK_STATE_DONE);
        return false;
    }
    const float speed = Unit().GetSpeed();
    if (speed < std::numeric_limits<float>::epsilon()) {
        SetState(TASK_STATE_FAILED);
        return false;
    }
    m_Segment = {start, *end, start.DistanceTo(*end) / speed};
    UpdateAnimation(*end - start);
    return true;
}

std::optional<Point> MoveAStarTask::TakeNextPoint() {
    // After the last tile this gives the target once and then nothing, because `std::exchange`
    // returns the old flag while setting it.
    if (m_Path.empty()) return std::exchange(m_TargetTaken, true) ? std::nullopt : std::optional(m_Target);
    const Point center = MapData::Instance()->GetTilePosition(m_Path.back());
    m_Path.pop_back();
    return center;
}

void MoveAStarTask::Arrive(Task_State state) {
    SetState(state);
    UnitAdmin::Instance()->SetUnitMapPostion_NotifyServer(&Unit(), Unit().GetMapPos(), /*force=*/true,
                                                          /*stopped=*/true);
    Unit().StopMove();
}

bool TraceUnitMoveTask::CheckValidate() {
    if (!MoveAStarTask::CheckValidate()) return false;
    if (const IUnit* traced = UnitAdmin::Instance()->FetchUnit(m_TraceKey)) {
        m_TracedPosition = traced->GetMapPos();
        return true;
    }
    SetState(TASK_STATE_LOST);
    // Auto-play begins again, and so looks for another target.
    Unit().SwitchBehave(Unit().GetBehaveType() == BEHAVE_HANG_UP ? BEHAVE_HANG_UP : BEHAVE_IDLE);
    return false;
}
