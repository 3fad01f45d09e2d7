// Selecting units, and choosing them as targets.

#include <cstdlib>

#include "Engine/Scene/Node.h"
#include "Proxy/System/SystemProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/SkillRows.h"
#include "Scene/Unit/UnitAdmin.h"
#include "VekMVC/Notify.h"

namespace {

// In tiles.
constexpr int kNearNpcRange = 3;
constexpr int kNearMonsterRange = 4;

// Swaps each key with one at a random place up to and including its own. With fewer than two keys
// the loop does not run.
void Shuffle(std::vector<UnitKEY>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) std::swap(keys[i], keys[lrand48() % (i + 1)]);
}

}  // namespace

bool UnitAdmin::SelectUnit(UnitKEY key) {
    if (key == m_SelectedKey) return false;

    IUnit* previous = GetSelectUnit();
    // Done while `m_SelectedKey` still holds the old key, which both the lookup and the lead check
    // read.
    if (previous && !LeadController::Instance()->IsLead(m_SelectedKey) &&
        SystemProxy::Instance()->Settings().hide_head()) {
        previous->SetNameVisible(false);
    }
    IUnit* unit = FetchUnit(key);
    if (!unit) {
        ClearSelection();
        return false;
    }
    m_SelectedKey = key;
    // The old marker loops without end, so it must go before its key is overwritten and can no
    // longer be used to stop it.
    FTaskMgr::Instance()->PurgeTask(m_SelectionMarker);
    m_SelectionMarker =
        StartTask<FrameEffectTask>(EFFECT_SELECTION, unit->GetHost(), Point{}, FrameEffectTask::Loop, 0);
    unit->SetNameVisible(unit->GetInfo().showName);
    // The new key is already stored, so a listener that asks for the selected unit gets this one.
    Notify(SCENE_SELECT_UNIT, unit);
    return true;
}

// Does not look the unit up: when a unit is purged, it is destroyed before this is called.
void UnitAdmin::ClearSelection() {
    m_SelectedKey = UnitKEY::s_InvalidUnitKey;
    FTaskMgr::Instance()->PurgeTask(m_SelectionMarker);
    Notify(SCENE_SELECT_UNIT);
}

void UnitAdmin::SelectNearestUnit() {
    const IUnit* lead = LeadController::Instance()->GetLeadChar();
    if (!lead) return;
    // An NPC in range wins even over a nearer monster: one 3 tiles away is chosen before a monster
    // at 1.
    const IUnit* nearest = GetNearestUnit(lead->GetTileCoord(), UNIT_TYPE_NPC, nullptr, kNearNpcRange);
    if (!nearest) nearest = GetNearestUnit(lead->GetTileCoord(), UNIT_TYPE_MONSTER, nullptr, kNearMonsterRange);
    if (nearest) SelectUnit(nearest->GetKey());
}

IUnit* UnitAdmin::CheckSelectUnitByTouch(Point position) {
    IUnit* front = nullptr;
    for (const auto& [key, unit] : m_Units) {
        if (!unit->GetTouchRect().Contains(position)) continue;
        // At equal depth the first in key order stays in front.
        if (!front || unit->GetHost()->Z() > front->GetHost()->Z()) front = unit.get();
    }
    // `SelectUnit` would return at once for the selected key and notify nobody, so a second touch
    // has its own notification.
    if (front && front->GetKey() == m_SelectedKey) {
        Notify(SCENE_CLICK_SELECTED_UNIT, front);
    } else if (front) {
        SelectUnit(front->GetKey());
    }
    return front;
}

int UnitAdmin::GetUnitTargetType(const IUnit* unit) {
    if (!unit) return 0;
    // Comes before the type, or a lead that is a character would be taken for a friend or an
    // enemy.
    if (LeadController::Instance()->IsLead(unit->GetKey())) return TARGET_SELF;
    switch (unit->GetMainType()) {
        case UNIT_TYPE_MONSTER: return TARGET_MONSTER;
        case UNIT_TYPE_NPC: return TARGET_NPC;
        case UNIT_TYPE_CHAR: {
            const SceneProxy* scene = SceneProxy::Instance();
            return scene->IsCharEnemy(unit->GetKey().id) || scene->IsArbitraryPKMap() ? TARGET_ENEMY : TARGET_FRIEND;
        }
    }
    return 0;
}

IUnit* UnitAdmin::GetNearestUnit(Point tile, int typeMask, const std::set<UnitKEY>* skip, int range) const {
    const UnitKEY lead = LeadController::Instance()->GetSelfID();
    IUnit* nearest = nullptr;
    double nearestSquared = 0;
    for (const auto& [key, unit] : m_Units) {
        if (!(key.type & typeMask) || key == lead || (skip && skip->contains(key))) continue;
        const double dx = double{unit->GetTileCoord().x} - tile.x;
        const double dy = double{unit->GetTileCoord().y} - tile.y;
        const double squared = dx * dx + dy * dy;
        // On a tie the first in key order is kept.
        if (nearest && squared >= nearestSquared) continue;
        nearest = unit.get();
        nearestSquared = squared;
    }
    // Checking the nearest alone is enough, since the others are no closer. The limit itself
    // counts: with a range of 3, a unit 3 tiles along one axis passes (9 <= 9), one 2 along and 3
    // across does not (13). When none was found, this gives null too.
    return nearestSquared <= static_cast<double>(range) * range ? nearest : nullptr;
}

std::vector<UnitKEY> UnitAdmin::GetUnitInRange(Point center, int targetMask, float radius) const {
    std::vector<UnitKEY> keys;
    for (const auto& [key, unit] : m_Units) {
        // Squares are compared, which needs no root; a unit exactly on the circle is in range.
        const bool inRange = (unit->GetMapPos() - center).LengthSquared() <= radius * radius;
        if (inRange && IsFitTargetMask(unit.get(), targetMask)) keys.push_back(key);
    }
    return keys;
}

bool UnitAdmin::IsTargetSkillable(const UnitKEY& key, const SkillMainKey& skill) const {
    const Store::SkillInfo* row = FindSkillRow(skill);
    // Only the first buff's mask decides. A key without a unit has target type 0, which fits no
    // mask.
    return key.type != UNIT_TYPE_NPC && row && !row->buffs.empty() &&
           IsFitTargetMask(FetchUnit(key), row->buffs.front().targetMask);
}

std::vector<UnitKEY> UnitAdmin::GetSkillTargets(const UnitKEY& mainTarget, const SkillMainKey& skill,
                                                int targetMask) const {
    const IUnit* unit = FetchUnit(mainTarget);
    const Store::SkillInfo* row = FindSkillRow(skill);
    if (!unit || !row) return {};
    // A skill for one target skips the mask and the buffs.
    if (row->maxTargets == 1) return {mainTarget};
    if (row->buffs.empty()) return {};

    std::vector<UnitKEY> targets = GetUnitInRange(unit->GetMapPos(), targetMask, static_cast<float>(row->range));
    // Shuffled before the cut, so that chance and not key order decides who stays.
    Shuffle(targets);
    // With `maxTargets` 3, five units found are cut to 3, and two stay 2; a negative limit gives
    // none.
    targets.resize(std::clamp<int64_t>(row->maxTargets, 0, std::ssize(targets)));
    // If the main target was cut or did not fit the mask, it takes the last place, so the count
    // stays within the limit. An empty list stays empty.
    if (!targets.empty() && !UnitKeyInUnitVectors(mainTarget, targets)) targets.back() = mainTarget;
    return targets;
}
