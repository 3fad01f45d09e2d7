#pragma once

#include <optional>

#include "EngineTypes.h"
#include "Scene/Task/FTask.h"
#include "Scene/Unit/UnitKey.h"
#include "Vek/Singleton.h"
#include "VekMVC/NotificationId.h"
#include "VekMVC/Subscriptions.h"

class IUnit;

/// Controls the lead, the player's own unit: keeps the camera on it, turns touches and the joystick into walking,
/// chooses the targets of its skills, and carries it from map to map.
class LeadController : public Vek::Singleton<LeadController> {
public:
    /// The player has touched the ground to walk there. No body.
    static inline const int LEAD_TOUCHTILEMAP = NextUIEventId();

    LeadController();

    void SetSelfID(const UnitKEY& key) { m_SelfKey = key; }
    /// Invalid until a character has entered the game, and after logout.
    const UnitKEY& GetSelfID() const { return m_SelfKey; }
    bool IsLead(const UnitKEY& key) const { return key == m_SelfKey; }
    IUnit* GetLeadChar() const;
    /// (0, 0) without a lead.
    Point GetLeadPos() const;
    SkillMainKey GetLeadDefaultSkill() const;
    /// At logout: deletes the lead.
    void OnReset();

    /// Takes the lead off the old map. `position` is where it appears on the next, in the server's axes.
    void BeginLoadScene(Point position);
    void AfterLoadScene();
    /// Takes up play again on the map that stayed on screen while the connection was down. In the server's axes.
    void AfterRejoin(Point position);
    /// Moves the lead and the camera at once. With `sync` the objects around it are loaded at once too.
    void SetLeadMapPosition(Point position, bool sync);
    void Update(float /*dt*/) { CameraFollow(); }
    void CameraFollow();

    void TouchTileMap(Point tile, Point mapPoint);
    /// The zero vector is a release.
    void JoySticksMove(Point vector);
    Point GetJoystickVector() const { return m_JoystickVector; }

    /// Chooses a target for the skill and makes both the lead's pending ones. False when there is none.
    bool SelectFightTarget(SkillMainKey skill);
    /// The same, and starts attacking.
    bool PrepareFightUnit(SkillMainKey skill);

private:
    void ForgetStick();
    void Behave_BreakAutoAttack();
    void ArriveAt(IUnit& lead, Point serverPosition);
    /// Null when nothing can be targeted.
    const IUnit* ChooseFightTarget(const IUnit& lead, const SkillMainKey& skill) const;

    UnitKEY m_SelfKey;
    TaskKey m_ClickMarker = FTask::ms_InvalidKey;
    /// The direction last sent to the server, a multiple of 45.
    std::optional<int> m_JoystickDegrees;
    Point m_JoystickVector;
    Point m_PendingPosition;
    VekMVC::Subscriptions m_Subscriptions;
};
