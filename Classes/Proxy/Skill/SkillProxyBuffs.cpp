/*
 * Keeps the buffs of the lead and of the map's other units, and draws them as icons with times on
 * the HUD. The lead's list is held apart from the map of the others, so a notice is first sorted
 * by whom it concerns. A changed list redraws the icons of the lead or the selected unit, while
 * the frame update counts the times down and redraws labels and opacity. Both drawing helpers take
 * a buff's position in its list as its slot, which keeps icon and label together.
 */
#include <cmath>
#include <numbers>

#include "ProtoCommon/ProtoSkill.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/SkillTables.h"
#include "Store/Wording.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "Vek/Format.h"

namespace {

/// Radians a second.
constexpr float kBlinkSpeed = 4;

/// The buff icons of one of the HUD's head frames.
struct IconRow {
    void (MainPanel::*reset)();
    void (MainPanel::*setIcon)(int, StringArg);
    void (MainPanel::*setOpacity)(int, int);
    void (MainPanel::*setLabel)(int, StringArg, Rgb3);
};

constexpr IconRow kLeadIcons{&MainPanel::ResetLeadBuffs, &MainPanel::SetLeadBuff, &MainPanel::SetLeadBuffOpacity,
                             &MainPanel::SetLeadBuffLable};
constexpr IconRow kViewIcons{&MainPanel::ResetViewBuffs, &MainPanel::SetViewBuff, &MainPanel::SetViewBuffOpacity,
                             &MainPanel::SetViewBuffLable};

void ShowIcons(const IconRow& icons, const BuffList& buffs) {
    MainPanel* hud = UIAdmin::FindPanel<MainPanel>();
    if (!hud) return;
    (hud->*icons.reset)();
    for (int i = 0; i < std::ssize(buffs.All()); ++i) {
        const Store::BuffInfo* row = BuffReader::Find(buffs.All()[i].data.buff_id());
        // A buff without a row or an icon leaves its slot blank; closing the gap would part the
        // later icons from the labels that ShowTimes sets.
        if (row && row->icon) (hud->*icons.setIcon)(i, UtilityHelper::format("UI/buff/%s.png", row->icon));
    }
}

void ShowTimes(const IconRow& icons, const BuffList& buffs, float blinkPhase) {
    MainPanel* hud = buffs.All().empty() ? nullptr : UIAdmin::FindPanel<MainPanel>();
    if (!hud) return;
    for (int i = 0; i < std::ssize(buffs.All()); ++i) {
        const stBuff& buff = buffs.All()[i];
        Rgb3 color;
        // Rounded up, so that 0.2 seconds left still counts as 1.
        const std::string time =
            UtilityHelper::stringSkillTimeValue(static_cast<unsigned>(std::ceil(buff.remaining)), color);
        (hud->*icons.setLabel)(i, time, color);
        (hud->*icons.setOpacity)(i, BuffOpacity(buff, blinkPhase));
    }
}

bool IsLead(const UnitKEY& unit) {
    return unit == UnitKEY(CharInfoProxy::Instance()->charId, UNIT_TYPE_CHAR);
}

// A default key stands for no selection, so callers can compare and look up without a null check.
UnitKEY SelectedUnit() {
    const IUnit* unit = UnitAdmin::Instance()->GetSelectUnit();
    return unit ? unit->GetKey() : UnitKEY{};
}

}  // namespace

void SkillProxy::AddBuffs(const UnitKEY& unit, const Buffs& buffs) {
    for (const pb::SkillBuffData& buff : buffs) m_UnitBuffs[unit].Add(buff);
}

void SkillProxy::handleNotifyAddBuff(const pb::NotifyAddBuff& notice) {
    const UnitKEY unit(notice.obj_id(), notice.obj_type());
    if (unit.type != UNIT_TYPE_CHAR && unit.type != UNIT_TYPE_MONSTER) return;
    (IsLead(unit) ? m_LeadBuffs : m_UnitBuffs[unit]).Add(notice.data());
    AfterBuffsChanged(unit);
}

void SkillProxy::handleNotifyRemoveBuff(const pb::NotifyRemoveBuff& notice) {
    const UnitKEY unit(notice.obj_id(), notice.obj_type());
    // Checked first because operator[] below would create an empty list for a unit that has none.
    if (!IsLead(unit) && !m_UnitBuffs.contains(unit)) return;
    (IsLead(unit) ? m_LeadBuffs : m_UnitBuffs[unit]).Remove(notice.data());
    AfterBuffsChanged(unit);
}

void SkillProxy::AfterBuffsChanged(const UnitKEY& unit) const {
    if (IsLead(unit)) {
        RefreshLeadSkillBuffs();
    } else if (unit == SelectedUnit()) {
        RefreshViewSkillBuffs();
    }
}

bool SkillProxy::IsCharHasBuff(uint32_t id, int buffId) const {
    const auto found = m_UnitBuffs.find({id, UNIT_TYPE_CHAR});
    return found != m_UnitBuffs.end() && found->second.Has(buffId);
}

// The result points into the map, so it is good until that unit is erased or the map is cleared.
const BuffList* SkillProxy::SelectedUnitBuffs() const {
    const auto found = m_UnitBuffs.find(SelectedUnit());
    return found != m_UnitBuffs.end() ? &found->second : nullptr;
}

void SkillProxy::RefreshLeadSkillBuffs() const {
    ShowIcons(kLeadIcons, m_LeadBuffs);
}

void SkillProxy::RefreshViewSkillBuffs() const {
    const BuffList* buffs = SelectedUnitBuffs();
    // An empty list still resets the row, which wipes the icons of the unit selected before.
    ShowIcons(kViewIcons, buffs ? *buffs : BuffList{});
}

void SkillProxy::UpdateBuffs(float dt) {
    // Kept within one turn so that the float stays precise; at 4 radians a second a turn takes
    // about 1.57 seconds.
    m_BlinkPhase = std::fmod(m_BlinkPhase + kBlinkSpeed * dt, 2 * std::numbers::pi_v<float>);
    // This covers the selected unit too, so UpdateSelectUnitSkillBuff, which runs last, draws this
    // frame's times and must not advance them again.
    for (auto& [unit, buffs] : m_UnitBuffs) buffs.Advance(dt);
    UpdateSelfSkillBuff(dt);
    UpdateSelectUnitSkillBuff();
}

void SkillProxy::UpdateSelfSkillBuff(float dt) {
    // While the lead is dead, the countdown of the lead's buffs stands still.
    if (SceneProxy::Instance()->IsLeadDead()) return;
    m_LeadBuffs.Advance(dt);
    ShowTimes(kLeadIcons, m_LeadBuffs, m_BlinkPhase);
}

void SkillProxy::UpdateSelectUnitSkillBuff() const {
    const BuffList* selected = SelectedUnitBuffs();
    if (selected && SceneProxy::Instance()->IsUnitAlive(SelectedUnit())) ShowTimes(kViewIcons, *selected, m_BlinkPhase);
}
