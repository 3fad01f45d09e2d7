#include "Proxy/Skill/SkillProxy.h"

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Store/SkillTables.h"
#include "Store/Texts.h"

namespace {

constexpr int kPassiveKind = 1;
constexpr int kHealBelowPercent = 50;
constexpr int kTextTooWeak = 84;

const Store::SkillInfo* RowOf(const stSkillData& skill) {
    return SkillReader::Find({skill.data.skill_id(), skill.data.level()});
}

}  // namespace

void SkillProxy::AfterEnterGame(const google::protobuf::RepeatedPtrField<pb::SkillData>& skills) {
    for (const pb::SkillData& skill : skills) {
        m_Skills.insert({skill.skill_id(), {skill, static_cast<float>(skill.cd_time()) / 1000}});
    }
}

const stSkillData* SkillProxy::GetSkillData(int skillId) const {
    const auto found = m_Skills.find(skillId);
    return found != m_Skills.end() ? &found->second : nullptr;
}

float SkillProxy::GetSkillCoolDown(int skillId) const {
    const stSkillData* skill = GetSkillData(skillId);
    return skill ? skill->remaining : 0;
}

bool SkillProxy::ResetSkillCoolDown(int skillId) {
    const auto found = m_Skills.find(skillId);
    const Store::SkillInfo* row = found != m_Skills.end() ? RowOf(found->second) : nullptr;
    if (!row) return false;
    found->second.data.set_cd_time(row->cooldownMs);
    found->second.remaining = static_cast<float>(row->cooldownMs) / 1000;
    return true;
}

bool SkillProxy::IsSkillCanCast(const stSkillData* skill, const pb::CharData& lead, bool explain) const {
    const Store::SkillInfo* row = skill && skill->remaining <= 0 ? RowOf(*skill) : nullptr;
    if (!row) return false;
    if (row->mpCost <= lead.mp() && row->hpCost <= lead.hp()) return row->kind != kPassiveKind;
    if (explain) MainProxy::ShowCommonString(TextById(kTextTooWeak));
    return false;
}

bool SkillProxy::IsSkillCanCastByHangUp(const stSkillData* skill, const pb::CharData& lead, const TempProperty& props,
                                        bool explain) const {
    if (!IsSkillCanCast(skill, lead, explain)) return false;
    return RowOf(*skill)->healing != 1 ||
           (props.maxHp >= 1 && int64_t{lead.hp()} * 100 / props.maxHp <= kHealBelowPercent);
}

void SkillProxy::UpdateSkillCoolDown(float dt) {
    for (auto& [id, skill] : m_Skills) skill.remaining = std::max(skill.remaining - dt, 0.0f);
}
