#pragma once

#include <list>

#include "Scene/Behave/FBehave.h"
#include "VekMVC/NotificationId.h"

/// Walks the lead up to the selected unit, and talks to it if it is an NPC.
class MoveToUnitBehave final : public FBehave {
public:
    explicit MoveToUnitBehave(IUnit& unit) : FBehave(BEHAVE_MOVE_TO_UNIT, unit) {}

    void Begin() override;
    void MoveStop() override;

private:
    bool CheckBehave();
    void DoBehave();

    UnitKEY m_Target;
};

/// Walks the lead to where an NPC is known to stand, then selects it and talks to it.
class MoveToNPCBehave final : public FBehave {
public:
    explicit MoveToNPCBehave(IUnit& unit) : FBehave(BEHAVE_MOVE_TO_NPC, unit) {}

    void SetDestination(int npcId, Point destination);
    void Begin() override;
    void MoveStop() override;

private:
    bool CheckBehave();
    void DoBehave();

    UnitKEY m_Npc;
    Point m_Destination;
};

/// Walks the lead along a route that has one waypoint on each map. Each `Begin` takes the next waypoint.
class MoveCrossMapBehave final : public FBehave {
public:
    /// A walk of the route has ended. Body: the route's tag, an integer.
    static inline const int BEHAVE_MOVECROSSMAP_ARRIVE = NextUIEventId();
    /// The tag of a route to an NPC, which ends in a talk with it.
    static constexpr int ROUTE_TO_NPC = 3;

    explicit MoveCrossMapBehave(IUnit& unit) : FBehave(BEHAVE_MOVE_CROSS_MAP, unit) {}

    /// `waypoints` are tiles.
    void SetRoute(std::list<Point> waypoints, int tag);
    void Begin() override;
    void End() override { m_Waypoints.clear(); }
    void MoveStop() override;

private:
    void DoBehave();
    /// Tells of the end of the walk, here or on the way.
    void Arrive();

    std::list<Point> m_Waypoints;
    int m_Tag = 0;
};
