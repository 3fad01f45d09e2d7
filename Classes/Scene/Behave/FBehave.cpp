/*
 * Moves a unit within reach of a goal on behalf of its behaviours, and sets the animations for
 * standing and running. Approach reports each walk it starts to the server and marks it in
 * m_Moving, which MoveStop clears. It returns false while the unit is on its way, so a behaviour
 * has to ask again later.
 */
#include "Scene/Behave/FBehave.h"

#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"

namespace {

/// The point that the server is told a walk leads to: its end when the way is straight, else its second step.
Point ReportedPoint(Point from, Point goal, float reach, const std::list<Point>& path) {
    // An empty path means a straight walk that ends `reach` short of the goal: from (0,0) to
    // (100,0) with a reach of 30 it gives (70,0).
    if (path.empty()) return goal - (goal - from).Normalized() * reach;
    if (path.size() == 1) return goal;
    // Steps are taken from the back of the list, so the second from the end is the second to be
    // walked.
    return MapData::Instance()->GetTileCorner(*std::next(path.rbegin()));
}

}  // namespace

void FBehave::AnimationRoundOver(AnimType anim) {
    if (IsAttackAnimation(anim)) m_Unit.ResetAnimation(ANIM_IDLE, true);
}

bool FBehave::Approach(Point goal, float reach, const UnitKEY& traceTarget) {
    const Point from = m_Unit.GetMapPos();
    if (from.DistanceTo(goal) <= reach) return true;

    std::list<Point> path;
    if (UnitAdmin::Instance()->DoMove(m_Unit.GetKey(), from, goal, reach, traceTarget, &path)) {
        m_Moving = true;
        const Point reported = ReportedPoint(from, goal, reach, path);
        SceneProxy::Instance()->Req_CharMove(reported.x, reported.y, /*broadcast=*/true);
    } else {
        m_Unit.SwitchBehave(BEHAVE_IDLE);
    }
    return false;
}

bool FBehave::Approach(const UnitKEY& target, float reach) {
    const IUnit* unit = UnitAdmin::Instance()->FetchUnit(target);
    return unit && Approach(unit->GetMapPos(), reach, target);
}

void IdleBehave::Begin() {
    m_Unit.SetActionTask(FTask::ms_InvalidKey);
    m_Unit.SetAnimationType(ANIM_IDLE, false);
}

void RunBehave::Begin() {
    m_Unit.ResetAnimation(ANIM_RUN, false);
}

void RunBehave::AnimationRoundOver(AnimType anim) {
    if (IsAttackAnimation(anim)) m_Unit.ResetAnimation(ANIM_RUN, false);
}
