#pragma once

#include "Scene/Task/UnitTask.h"

/// Walks a character in a joystick direction until it is told otherwise. The lead slides along walls.
class MoveDirectionTask final : public WalkTask {
public:
    MoveDirectionTask(const UnitKEY& key, Point direction);

    void ChangeDirection(Point direction);

private:
    void Update(float dt) override;
    /// False when the step would end on a blocked tile.
    bool TryStep(Point direction, float dt);
    void Slide(float dt);

    Point m_Direction;
};
