#pragma once

#include <list>
#include <optional>

#include "Scene/Task/UnitTask.h"

/// Walks a unit over the centres of a path's tiles to an exact point.
class MoveAStarTask : public WalkTask {
public:
    /// `path` is as the path finder gives it, or empty for a straight walk; `target` stands in for its goal tile.
    /// With a `stopDistance` above 0 the walk ends as soon as the unit is that close to the target.
    MoveAStarTask(const UnitKEY& key, std::list<Point> path, Point target, float stopDistance);

protected:
    /// What the stop distance is measured to.
    virtual Point StopTarget() const { return m_Target; }
    virtual Task_State StateWhenClose() const { return TASK_STATE_DONE; }

private:
    struct Segment {
        Point start;
        Point end;
        float seconds;
    };

    void Init() override { UpdateNextPath(); }
    void Update(float dt) override;
    /// False when the current segment has been walked.
    bool UpdatePosition();
    /// False when the walk has ended instead.
    bool UpdateNextPath();
    std::optional<Point> TakeNextPoint();
    void Arrive(Task_State state);

    /// Walked from the back.
    std::list<Point> m_Path;
    Point m_Target;
    bool m_TargetTaken = false;
    float m_StopDistance;
    std::optional<Segment> m_Segment;
    float m_SegmentElapsed = 0;
};

/// Walks to where another unit stood, and stops when close to where that unit is now.
class TraceUnitMoveTask final : public MoveAStarTask {
public:
    TraceUnitMoveTask(const UnitKEY& key, std::list<Point> path, Point target, float stopDistance,
                      const UnitKEY& traceKey)
        : MoveAStarTask(key, std::move(path), target, stopDistance), m_TraceKey(traceKey) {}

private:
    bool CheckValidate() override;
    Point StopTarget() const override { return m_TracedPosition; }
    /// The walker does not stand in between: it attacks or talks next.
    Task_State StateWhenClose() const override { return TASK_STATE_PURGED; }

    UnitKEY m_TraceKey;
    Point m_TracedPosition;
};
