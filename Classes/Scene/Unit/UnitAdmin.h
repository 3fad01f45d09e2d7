#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "EngineTypes.h"
#include "Scene/Task/FTask.h"
#include "Scene/Unit/OverHead.h"
#include "Scene/Unit/UnitKey.h"
#include "Vek/Singleton.h"
#include "VekMVC/NotificationId.h"

class Character;
class IUnit;
struct CharacterInfo;

/// What a unit is to the player. Skills name the kinds they can target as a mask of these.
enum UnitTargetMask : int { TARGET_SELF = 1, TARGET_MONSTER = 2, TARGET_FRIEND = 4, TARGET_ENEMY = 8, TARGET_NPC = 16 };

/// Owns the units on the map, and answers who is selected, who is near, whom a skill hits and how to get somewhere.
class UnitAdmin : public Vek::Singleton<UnitAdmin> {
public:
    /// Body: the selected `IUnit`, or null when the selection was cleared.
    static inline const int SCENE_SELECT_UNIT = NextUIEventId();
    /// Body: the selected `IUnit`, which the player has touched again.
    static inline const int SCENE_CLICK_SELECTED_UNIT = NextUIEventId();

    UnitAdmin();
    ~UnitAdmin() override;

    void Update(float dt);

    // The registry

    IUnit* FetchUnit(const UnitKEY& key) const;
    /// Destroys the unit and gives false when there is no map or the key is taken.
    bool AddUnit(std::unique_ptr<IUnit> unit);
    void PurgeUnit(UnitKEY key);
    void PurgeUnits(bool keepLead);
    /// Calls `visit` with each unit of one type, in the order of their ids.
    template <class Visit>
    void ForEachUnit(UnitType type, Visit&& visit) const {
        auto entry = std::ranges::lower_bound(m_Units, UnitKEY{0, type}, {}, &Entry::first);
        for (; entry != m_Units.end() && entry->first.type == type; ++entry) visit(*entry->second);
    }

    /// The figure that the character and mall panels show. `info` is used only if there is none yet.
    Character* GenerateViewUnit(std::unique_ptr<CharacterInfo> info);
    Character* GetViewUnit() const { return m_ViewUnit.get(); }
    void PurgeViewUnit();

    // Selection

    IUnit* GetSelectUnit() const { return FetchUnit(m_SelectedKey); }
    /// True when another unit is now selected. A key without a unit clears the selection.
    bool SelectUnit(UnitKEY key);
    /// Selects an NPC or else a monster that stands close to the lead, if there is one.
    void SelectNearestUnit();
    /// Selects, or clicks again, the frontmost unit at a map position, and returns it.
    IUnit* CheckSelectUnitByTouch(Point position);

    // Targeting

    /// One `UnitTargetMask` bit; 0 for null.
    static int GetUnitTargetType(const IUnit* unit);
    static bool IsFitTargetMask(const IUnit* unit, int targetMask) { return GetUnitTargetType(unit) & targetMask; }
    /// Never the lead. `typeMask` is of `UnitType` bits, `range` is in tiles, and `skip` may be null.
    IUnit* GetNearestUnit(Point tile, int typeMask, const std::set<UnitKEY>* skip, int range) const;
    /// In key order; `radius` is in map pixels.
    std::vector<UnitKEY> GetUnitInRange(Point center, int targetMask, float radius) const;
    bool IsTargetSkillable(const UnitKEY& key, const SkillMainKey& skill) const;
    /// The main target and, for an area skill, a random choice of the units around it.
    std::vector<UnitKEY> GetSkillTargets(const UnitKEY& mainTarget, const SkillMainKey& skill, int targetMask) const;

    // Walking and fighting

    /// Starts a walk that ends at `to`, or within `stopDistance` of it or of `traceTarget`. False when there is no
    /// such unit or no way. `pathOut` gets the tiles from the goal back, and is left alone when the way is straight.
    bool DoMove(const UnitKEY& key, Point from, Point to, float stopDistance = 0, const UnitKEY& traceTarget = {},
                std::list<Point>* pathOut = nullptr);
    /// Moves a unit. For the lead it also tells the server, when the tile has changed or with `force`.
    void SetUnitMapPostion_NotifyServer(IUnit* unit, Point position, bool force, bool stopped);
    /// Shows an attack.
    void DoFightAttackerResult(const UnitKEY& attacker, const std::vector<UnitKEY>& targets, const SkillMainKey& skill);
    /// Shows a hit. `value` is the HP change, negative for damage.
    void DoFightTargetResult(const UnitKEY& target, const UnitKEY& attacker, const SkillMainKey& skill, int value,
                             int hpPercent, bool miss, bool critical);

    /// The names and faces on the screen as they were last stacked, which whatever floats over heads keeps clear of.
    const std::vector<OverHead::Taken>& GetOverHead() const { return m_OverHead; }
    /// What lies around the screen and what the HUD covers, as last measured.
    const std::vector<OverHead::Taken>& GetOffField() const { return m_OffField; }

private:
    void SeparateNames();
    void ClearSelection();

    using Entry = std::pair<UnitKEY, std::unique_ptr<IUnit>>;

    /// In key order, which decides ties. Side by side, since every frame visits them all.
    std::vector<Entry> m_Units;
    /// The same units: every task looks its unit up each frame.
    std::unordered_map<UnitKEY, IUnit*> m_Index;
    UnitKEY m_SelectedKey;
    TaskKey m_SelectionMarker = FTask::ms_InvalidKey;
    std::unique_ptr<Character> m_ViewUnit;
    std::vector<OverHead::Taken> m_OverHead;
    std::vector<OverHead::Taken> m_OffField;
};
