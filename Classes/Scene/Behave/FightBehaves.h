#pragma once

#include "Scene/Behave/FBehave.h"
#include "VekMVC/NotificationId.h"

/// What the lead's two ways of fighting share: closing in on a target, attacking it and waiting between attacks.
class FightBehave : public FBehave {
public:
    void End() override { m_Lock = 0; }
    void Update(float dt) override;
    void MoveStop() override;
    void SetPendingSkill(SkillMainKey skill, UnitKEY target) override;
    void SetBreakAutoAttack(bool flag) override { m_Break = flag; }

protected:
    using FBehave::FBehave;

    /// Stops the unit and takes over its pending skill and target.
    void TakeOrders();
    /// True when the target is within the skill's range; walks towards it if not.
    bool CheckBehave();
    /// One turn. False when the target is too far away to attack.
    virtual bool DoBehave() = 0;

    /// The target, or else the player's fighting unit, which then becomes the target; null when neither is alive.
    const IUnit* FindLivingTarget();
    SkillMainKey SkillOrDefault() const;
    bool CanReach(const IUnit& target) const;
    /// Sends and shows one attack, and goes back to the default skill. False when it was refused.
    bool Attack(const IUnit& target);
    /// After a skill on oneself or a friend, returns to the enemy. False when there is nobody to attack.
    bool KeepOrResumeTarget();
    /// Makes the unit idle if the player has asked for that during the attack that `anim` has ended.
    bool BreakOffAfter(AnimType anim);

    SkillMainKey m_Skill;
    UnitKEY m_Target;

private:
    void WaitForSkill();

    // In seconds. The lock lets a swing play out, and no change of skill shortens it.
    float m_SinceAttack = 0;
    float m_CoolDown = 0;
    float m_Lock = 0;
    bool m_Break = false;
};

/// Attacks one target until it dies or the player does something else.
class AutoAttackBehave final : public FightBehave {
public:
    /// Input during a swing has ended the attack. No body.
    static inline const int BEHAVE_BREAK_AUTO_ATTACK = NextUIEventId();

    explicit AutoAttackBehave(IUnit& unit) : FightBehave(BEHAVE_AUTO_ATTACK, unit) {}

    void Begin() override;
    void AnimationRoundOver(AnimType anim) override;

private:
    bool DoBehave() override;
    /// Stands, or hands back to auto-play when it is on.
    void EndAttacks();
};

/// Auto-play: picks targets, and skills from the shortcut bar, by itself.
class HangUpBehave final : public FightBehave {
public:
    explicit HangUpBehave(IUnit& unit) : FightBehave(BEHAVE_HANG_UP, unit) {}

    void Begin() override;
    void AnimationRoundOver(AnimType anim) override;

private:
    bool DoBehave() override;
    void PickShortcutSkill();
};
