#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "Scene/Behave/BehaveType.h"
#include "Scene/Task/FTask.h"
#include "Scene/Unit/AnimType.h"
#include "Scene/Unit/UnitInfo.h"

class FAnimationImpl;
class FBehave;
class PartSprite;
class SceneLabel;
class UnitHost;

/// A character, monster or NPC on the map: its nodes, its animation, what it is doing and the tasks that move it.
/// `UnitAdmin` owns the units; keep a unit's key, not its address.
class IUnit {
public:
    IUnit(const IUnit&) = delete;
    IUnit& operator=(const IUnit&) = delete;
    virtual ~IUnit();

    void Update(float dt);

    const UnitInfo& GetInfo() const { return *m_Info; }
    const UnitKEY& GetKey() const { return m_Info->key; }
    UnitType GetMainType() const { return static_cast<UnitType>(m_Info->key.type); }
    /// Carries the unit's sprites; its origin is at the feet.
    Node* GetHost() const;
    /// How high above its feet the unit's pictures reach, but for its swings; its name and HP bar float just above.
    float GetHeadHeight() const { return m_HeadHeight; }
    Rect GetTouchRect() const;
    /// What the unit's parts have drawn in any frame so far, in the scene's space; empty while their pictures are not
    /// loaded.
    Rect GetPictureBox() const;
    /// The same, given the scene's transform of the unit's parent, which a pass over many units takes once.
    Rect GetPictureBox(const Transform& parentToScene) const;
    /// A figure turns, sways and swings: its picture grows to hold every frame that it has shown while this is called,
    /// so that what keeps clear of it does not jump at each frame. Its head rises to the top of all but its swings.
    void GrowPicture();
    void SetVisible(bool visible);

    // Place

    /// Also sorts the unit by its new tile row.
    void SetMapPosition(Point position);
    Point GetMapPos() const { return m_Info->mapPos; }
    Point GetTileCoord() const { return m_Info->tile; }
    void SetCurTile(Point tile) { m_Info->tile = tile; }
    /// Map pixels per second.
    virtual float GetSpeed() const { return m_Info->speed; }
    void SetSpeed(float speed) { m_Info->speed = speed; }
    /// Among the other units of the map; nothing while the unit is off the map.
    void ReorderZ(int z);

    // Name and HP bar

    virtual void SetNameVisible(bool visible);
    void SetName(std::string name);
    /// Where the name and the HP bar under it lie on the screen when nothing lifts them; none while both are hidden.
    std::optional<Rect> GetNameBox() const;
    std::optional<Rect> GetNameBox(const Transform& parentToScene) const;
    /// Moves the name and the HP bar by so many units of the screen from their place, to clear the names and faces in
    /// their way. None leaves them undrawn until they are given a place again: there is no room for them near the head.
    void MoveName(std::optional<Point> offset, const Transform& parentToScene);
    void MoveName(std::optional<Point> offset) { MoveName(offset, ParentToScene()); }
    /// Shows the bar unless the unit is at full health, and drops the values of hits that are still in flight.
    void SetHeadHpPercent(int percent);
    /// For the task that a hit started: shows its value and drops those of older hits, but not of newer ones.
    void ApplyHitHpPercent(TaskKey hit, int percent);
    void ClearHpFloatTask();

    // Look and animation

    const AvatarMap& GetEquipments() const { return m_Info->avatars; }
    void ChangeEquipment(const AvatarMap& avatars);
    /// Loads the sheets of the unit's look that are not in the `ResourceCache`.
    void LoadAnimationFiles();
    /// Null for a part that the unit was not created with.
    PartSprite* GetPartSprite(int part) const;
    /// Does nothing during an attack animation.
    void SetAnimationType(AnimType anim, bool force);
    void ResetAnimation(AnimType anim, bool force);
    AnimType GetCurAnimationType() const;
    void SetAnimationDirection(AnimtionDirection facing);
    AnimtionDirection GetAnimationDirection() const;
    void AnimationRoundOver(AnimType anim);

    // Walking

    /// Cancels the task that drives the unit, and the pending one, and makes `key` the one that drives it.
    void SetActionTask(TaskKey key);
    TaskKey GetActionTask() const { return m_ActionTask; }
    /// A delayed task that the next `SetActionTask` cancels.
    void SetPendingActionTask(TaskKey key);
    /// Joystick walking; only characters do it. The zero vector stops it.
    virtual void DirectionMove(Point /*direction*/) {}
    /// Counter-clockwise from the right.
    void DirectionMove(int degrees);
    /// Called by a walking task as it ends.
    void StopMove();

    // Behaviour

    /// Switching to the current behaviour begins it again.
    void SwitchBehave(BehaveType type);
    void SwitchMoveToNPCBehave(int npcId, Point destination);
    /// `waypoints` are tiles, one for each map on the way; `tag` comes back with the arrival.
    void SwitchMoveCrossMapBehave(std::list<Point> waypoints, int tag);
    BehaveType GetBehaveType() const;
    /// False during a swing of the auto attack.
    bool IsBehaveBreakable() const;
    void SetBreakAutoAttack(bool flag);

    // Skills

    virtual SkillMainKey GetDefaultSkillId() const { return SkillMainKey::s_InvalidSkillMainKey; }
    void SetPendingSkillId(SkillMainKey skill, UnitKEY target);
    SkillMainKey GetPendingSkillId() const { return m_PendingSkill; }
    UnitKEY GetPendingSkillTarget() const { return m_PendingSkillTarget; }

    static bool IsBaseSkill(const SkillMainKey& skill);
    /// Seconds.
    static constexpr float GetCommonSkillCoolDown() { return 0.8f; }
    static float GetSkillCoolDown(const SkillMainKey& skill);
    static float GetSkillAnimationTime(const SkillMainKey& skill);
    /// Map pixels.
    static float GetFightDistance(const SkillMainKey& skill);

    /// Plays the skill's effects on this unit and sends its missiles to the targets.
    void Attacker_CheckPlayAnimEffect(const SkillMainKey& skill, const std::vector<UnitKEY>& targets);
    /// Plays the skill's sounds, and its effects on this unit once they have flown here.
    void Target_CheckPlayAnimEffect(const SkillMainKey& skill, const UnitKEY& attacker);
    /// Floats the HP change (negative for damage) over this unit and updates its bar when the hit lands.
    void Target_CheckPlayFloat(const SkillMainKey& skill, const UnitKEY& attacker, int value, int hpPercent, bool miss,
                               bool critical);

protected:
    explicit IUnit(std::unique_ptr<UnitInfo> info);

    /// Completes a new unit, which then shows its first standing frame.
    void Init(std::unique_ptr<FAnimationImpl> animation);
    /// Gives a new unit its shadow and puts it on the map. Null, and the unit is gone, when the registry refuses it.
    template <class Unit>
    static Unit* EnterMap(std::unique_ptr<Unit> unit) {
        Unit* entered = unit.get();
        return PlaceAndRegister(std::move(unit)) ? entered : nullptr;
    }

    virtual Ref<PartSprite> CreatePartSprite() const;
    virtual void CreateName();
    /// Places the label over the unit's head, whenever its text has been set.
    virtual void ArrangeName(SceneLabel& label) = 0;
    /// The label's middle, `lift` above the head, and higher while another name lies in the way.
    float NameHeight(float lift) const { return m_HeadHeight + lift + m_NameMove.y; }
    /// From the middle of the unit, while another name or a face lies in the way.
    float NameShift() const { return m_NameMove.x; }
    /// Of the name and what is shown beside it: none while it has no room.
    uint8_t NameOpacity() const { return m_NameRoom ? 255 : 0; }
    /// The label and what is shown beside it, in the host's space.
    virtual Rect NameRect(const SceneLabel& label) const;
    virtual void CreateHpBar();

private:
    static bool PlaceAndRegister(std::unique_ptr<IUnit> unit);
    /// In the host's space.
    Rect MeasurePicture() const;
    Transform ParentToScene() const;

    void ShowHpPercent(int percent);
    void PlaceHpBar();
    FBehave* GetBehave(BehaveType type);

    std::unique_ptr<UnitInfo> m_Info;
    Ref<UnitHost> m_Host;
    /// Not a child of the host: all shadows are drawn together, under all units.
    Ref<Sprite> m_Shadow;
    std::map<int, PartSprite*> m_Parts;
    /// What the frames have covered, in the host's space. The name keeps to the first standing frame.
    Rect m_Picture;
    float m_HeadHeight = 0;
    Point m_NameMove;
    bool m_NameRoom = true;
    ProgressBar* m_HpBar = nullptr;
    Sprite* m_HpBarBack = nullptr;
    std::unique_ptr<SceneLabel> m_NameLabel;
    std::unique_ptr<FAnimationImpl> m_Animation;

    TaskKey m_ActionTask = FTask::ms_InvalidKey;
    TaskKey m_PendingActionTask = FTask::ms_InvalidKey;
    /// The bar updates of the hits in flight, oldest first.
    std::vector<TaskKey> m_HpFloatTasks;

    std::map<BehaveType, std::unique_ptr<FBehave>> m_Behaves;
    FBehave* m_Behave = nullptr;
    SkillMainKey m_PendingSkill;
    UnitKEY m_PendingSkillTarget;
};
