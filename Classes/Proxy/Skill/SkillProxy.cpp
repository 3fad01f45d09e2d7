/*
 * Holds the lead's learnt skills with their cooldowns, along with buffs, and answers whether a
 * skill can be cast now. Server messages and local cooldown starts both go through SetSkill, which
 * stores the entry and marks the skills dirty. Update then counts cooldowns down and redraws the
 * views once per pass, however many changes came in between. The cast checks join a learnt skill
 * to its table row and compare the costs with the lead's current state.
 */
#include "Proxy/Skill/SkillProxy.h"

#include <cmath>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "ProtoCommon/ProtoSkill.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Say.h"
#include "Proxy/Skill/SkillText.h"
#include "Store/SkillTables.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Skill/SkillPanel.h"

namespace {

constexpr int kHealBelowPercent = 50;

float Seconds(int64_t milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

}  // namespace

SkillProxy::SkillProxy() : Proxy("SkillProxy") {
    RegisterProtocol();
    RegisterObservers();
}

void SkillProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestLearnSkill>(pb::MSG_SKILL, pb::OP_LEARN_SKILL);

    BindHandler(pb::MSG_SKILL, pb::OP_LEARN_SKILL, &SkillProxy::handleResponseLearnSkill);
    BindHandler(pb::MSG_SKILL, pb::OP_UPDATE_SKILL, &SkillProxy::handleNotifyUpdateSkill);
    BindHandler(pb::MSG_SKILL, pb::OP_REMOVE_SKILL, &SkillProxy::handleNotifyRemoveSkill);
    BindHandler(pb::MSG_SKILL, pb::OP_ADD_BUFF, &SkillProxy::handleNotifyAddBuff);
    BindHandler(pb::MSG_SKILL, pb::OP_REMOVE_BUFF, &SkillProxy::handleNotifyRemoveBuff);
}

void SkillProxy::RegisterObservers() {
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_SKILL, &SkillProxy::UI_Shortcut_Skill);
    Observe(SkillPanel::UI_SKILL_EXIT, &SkillProxy::UI_Skill_Exit);
    Observe(SkillPanel::UI_SKILL_PAGE, &SkillProxy::UI_Skill_Page);
    Observe(SkillPanel::UI_SKILL_CLICK_SKILL, &SkillProxy::UI_Skill_Click_Skill);
    Observe(SkillPanel::UI_SKILL_CLICK_QUICK, &SkillProxy::UI_Skill_Click_Quick);
    Observe(SkillPanel::UI_SKILL_CLICK_STUDY, &SkillProxy::UI_Skill_Click_Study);
}

void SkillProxy::AfterEnterGame(const Skills& skills, const Buffs& buffs) {
    // Built only when empty, so a re-join keeps the list; onLogout clears it, and the next
    // character gets its own.
    if (m_RaceSkills.empty()) InitSelfRaceSkills();

    // A re-join finds those of the lost connection here.
    m_Skills.clear();
    m_LeadBuffs = {};
    for (const pb::SkillData& skill : skills) {
        // The first entry for a skill id wins. SetSkill alone would let a later duplicate
        // overwrite it.
        if (!m_Skills.contains(skill.skill_id())) SetSkill(skill);
    }
    for (const pb::SkillBuffData& buff : buffs) m_LeadBuffs.Add(buff);
    RefreshLeadSkillBuffs();
}

void SkillProxy::Update(float dt) {
    UpdateBuffs(dt);
    UpdateSkillCoolDown(dt);
}

void SkillProxy::onLogout() {
    m_Skills.clear();
    m_SkillsDirty = false;
    m_RaceSkills.clear();
    m_SelectedSkill = 0;
    m_LeadBuffs = {};
    m_UnitBuffs.clear();
}

const stSkillData* SkillProxy::GetSkillData(int skillId) const {
    const auto found = m_Skills.find(skillId);
    return found != m_Skills.end() ? &found->second : nullptr;
}

const Store::SkillInfo* SkillProxy::RowOf(const stSkillData* skill) {
    // Rows are keyed by id and level together. Null passes through, so the result of GetSkillData
    // can be handed over unchecked, but callers must check the row.
    return skill ? SkillReader::Find({skill->data.skill_id(), skill->data.level()}) : nullptr;
}

bool SkillProxy::SuitsLead(const Store::SkillInfo& row) {
    const int race = CharInfoProxy::Instance()->charBase.race();
    // Each race owns one bit: race 2 tests 1 << 2, which is 4. Race 0 and values out of range test
    // bit 0, which also keeps the shift within bounds.
    return row.raceMask & (race > 0 && race < Store::kRaceCount ? 1 << race : 1);
}

int SkillProxy::LearntLevel(int skillId) const {
    const stSkillData* skill = GetSkillData(skillId);
    return skill ? skill->data.level() : 0;
}

void SkillProxy::SetSkill(const pb::SkillData& skill) {
    // The server counts in milliseconds and `remaining` in seconds: 2500 becomes 2.5. A negative
    // cooldown is taken as 0, meaning ready.
    m_Skills[skill.skill_id()] = {skill, Seconds(std::max<int64_t>(skill.cd_time(), 0))};
    m_SkillsDirty = true;
}

void SkillProxy::handleNotifyUpdateSkill(const pb::NotifyUpdateSkill& notice) {
    SetSkill(notice.data());
}

void SkillProxy::handleNotifyRemoveSkill(const pb::NotifyRemoveSkill& notice) {
    RemoveSkill(notice.skill_id());
}

void SkillProxy::RemoveSkill(int skillId) {
    m_Skills.erase(skillId);
    m_SkillsDirty = true;
}

float SkillProxy::GetSkillCoolDown(int skillId) const {
    const stSkillData* skill = GetSkillData(skillId);
    return skill ? skill->remaining : 0;
}

// Starts the cooldown again at the row's full length; it does not clear it. Returns false,
// changing nothing, if the skill is not learnt or has no row for its level.
bool SkillProxy::ResetSkillCoolDown(int skillId) {
    const stSkillData* skill = GetSkillData(skillId);
    const Store::SkillInfo* row = RowOf(skill);
    if (!row) return false;
    // Works on a copy, because SetSkill replaces the stored entry that `skill` points to.
    pb::SkillData cooling = skill->data;
    cooling.set_cd_time(row->cooldownMs);
    SetSkill(cooling);
    return true;
}

void SkillProxy::UpdateSkillCoolDown(float dt) {
    bool shownSecondsChanged = false;
    for (auto& [id, skill] : m_Skills) {
        // Shortcuts are redrawn only when the rounded-up second changes: 3.2 to 3.1 stays at 4 and
        // is skipped, while 3.05 to 2.95 goes from 4 to 3.
        const float before = std::ceil(skill.remaining);
        skill.remaining = std::max(skill.remaining - dt, 0.0f);
        shownSecondsChanged |= std::ceil(skill.remaining) != before;
    }
    if (shownSecondsChanged || m_SkillsDirty) MainProxy::Instance()->RefreshShortcuts();
    // Clears the flag as it reads it, so this has to come after the shortcut check above, which
    // needs the flag too.
    if (std::exchange(m_SkillsDirty, false)) {
        RefreshSkill();
        RefreshViewSkill();
    }
}

// Accepts a null skill and returns false for it. A cost equal to what the lead has is still
// affordable. Only a shortage of mp or hp is explained to the player; a skill that is cooling down
// or passive is refused silently.
bool SkillProxy::IsSkillCanCast(const stSkillData* skill, const pb::CharData& lead, bool explain) const {
    const Store::SkillInfo* row = RowOf(skill);
    if (!row || skill->remaining > 0) return false;
    if (row->mpCost <= lead.mp() && row->hpCost <= lead.hp()) return row->kind != Store::SkillInfo::kPassive;
    if (explain) Say(SkillText::TooWeakToCast);
    return false;
}

bool SkillProxy::IsSkillCanCastByHangUp(const stSkillData* skill, const pb::CharData& lead, const TempProperty& props,
                                        bool explain) const {
    if (!IsSkillCanCast(skill, lead, explain)) return false;
    // The row is known to exist, since the check above fails without one. A skill whose `healing`
    // is 1 also needs the lead at half health or lower: 500 of 1000 gives 50 and passes, 600 gives
    // 60 and does not. The 64-bit product cannot overflow, and a maximum below 1 refuses the cast
    // before the division.
    return RowOf(skill)->healing != 1 ||
           (props.maxHp >= 1 && int64_t{lead.hp()} * 100 / props.maxHp <= kHealBelowPercent);
}
