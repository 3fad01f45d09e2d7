#pragma once

#include "EngineTypes.h"
#include "Scene/Behave/BehaveType.h"
#include "Scene/Unit/AnimType.h"
#include "Scene/Unit/UnitKey.h"

class IUnit;

/// What a unit is doing. A unit keeps one object of each type that it has used; `Begin` and `End` frame the time in
/// which one is current, and `Begin` may come twice in a row.
class FBehave {
public:
    virtual ~FBehave() = default;

    BehaveType GetType() const { return m_Type; }

    virtual void Begin() {}
    virtual void End() {}
    virtual void Update(float /*dt*/) {}
    /// The unit's walk has come to its end.
    virtual void MoveStop() { m_Moving = false; }
    /// Stands after an attack.
    virtual void AnimationRoundOver(AnimType anim);
    virtual void SetPendingSkill(SkillMainKey /*skill*/, UnitKEY /*target*/) {}
    virtual void SetBreakAutoAttack(bool /*flag*/) {}

protected:
    FBehave(BehaveType type, IUnit& unit) : m_Unit(unit), m_Type(type) {}

    /// True when the unit is within `reach` of `goal`. If not, walks it there and tells the server, or makes it idle
    /// when there is no way.
    bool Approach(Point goal, float reach, const UnitKEY& traceTarget = {});
    /// The same for a unit, which is followed if it moves. False when there is no such unit.
    bool Approach(const UnitKEY& target, float reach);

    IUnit& m_Unit;
    /// A walk that this behaviour started is under way.
    bool m_Moving = false;

private:
    BehaveType m_Type;
};

class IdleBehave final : public FBehave {
public:
    explicit IdleBehave(IUnit& unit) : FBehave(BEHAVE_IDLE, unit) {}

    void Begin() override;
};

class RunBehave final : public FBehave {
public:
    explicit RunBehave(IUnit& unit) : FBehave(BEHAVE_RUN, unit) {}

    void Begin() override;
    void AnimationRoundOver(AnimType anim) override;
};

/// One attack of a unit that the server controls; the fight result has started the animation.
class AttackBehave final : public FBehave {
public:
    explicit AttackBehave(IUnit& unit) : FBehave(BEHAVE_ATTACK, unit) {}
};
