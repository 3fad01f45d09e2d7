#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "Proxy/Skill/BuffList.h"
#include "Scene/Unit/UnitKey.h"
#include "VekMVC/Proxy.h"

namespace pb {
class NotifyAddBuff;
class NotifyRemoveBuff;
class NotifyRemoveSkill;
class NotifyUpdateSkill;
class ResponseLearnSkill;
}  // namespace pb

namespace Store {
struct SkillInfo;
}

struct TempProperty;

/// A skill that the lead has learnt.
struct stSkillData {
    pb::SkillData data;
    /// Seconds until it can be cast again.
    float remaining = 0;
};

/// The lead's skills and their cooldowns, the skill panel, and the buffs of every unit on the map.
class SkillProxy : public VekMVC::Proxy, public Vek::Singleton<SkillProxy> {
public:
    using Skills = google::protobuf::RepeatedPtrField<pb::SkillData>;
    using Buffs = google::protobuf::RepeatedPtrField<pb::SkillBuffData>;

    SkillProxy();

    void AfterEnterGame(const Skills& skills, const Buffs& buffs);
    /// Cooldowns run on while a map loads.
    void AfterLoadScene(float loadMs) { UpdateSkillCoolDown(loadMs / 1000); }
    void Update(float dt) override;
    void onChangeMap() override { m_UnitBuffs.clear(); }
    void onLogout() override;

    // Casting: SkillProxy.cpp

    /// Null when the skill is not learnt.
    const stSkillData* GetSkillData(int skillId) const;
    /// Seconds; 0 when the skill is not learnt.
    float GetSkillCoolDown(int skillId) const;
    /// Starts the cooldown of a skill that has just been cast.
    bool ResetSkillCoolDown(int skillId);
    /// With `explain`, a lack of HP or MP is shown to the player.
    bool IsSkillCanCast(const stSkillData* skill, const pb::CharData& lead, bool explain) const;
    /// The same, but a heal is saved until the lead is down to half health.
    bool IsSkillCanCastByHangUp(const stSkillData* skill, const pb::CharData& lead, const TempProperty& props,
                                bool explain) const;

    // The panel and its descriptions: SkillProxyPanel.cpp

    static int GetSkillMaxLevel(int skillId);
    /// Empty for a level that the table lacks.
    static std::string GetSkillDesc(int skillId, int level);
    /// The format of the lowest level that has one for the buff, or null.
    static const char* GetSkillBuffDesc(int skillId, int buffId);
    /// Opens the panel.
    void UI_Shortcut_Skill();
    void ShowSkill(int skillId);

    // Learning: SkillProxyLearning.cpp

    /// Reads the book that lies there, or tells the player why not.
    void Req_LearnSkill(int pkg, int slot);

    // Buffs: SkillProxyBuffs.cpp

    void AfterCharEnter(uint32_t id, const Buffs& buffs) { AddBuffs({id, UNIT_TYPE_CHAR}, buffs); }
    void AfterMonsterEnter(uint32_t id, const Buffs& buffs) { AddBuffs({id, UNIT_TYPE_MONSTER}, buffs); }
    void AfterRemoveChar(uint32_t id) { m_UnitBuffs.erase({id, UNIT_TYPE_CHAR}); }
    void AfterRemoveMonster(uint32_t id) { m_UnitBuffs.erase({id, UNIT_TYPE_MONSTER}); }
    /// Of a player other than the lead.
    bool IsCharHasBuff(uint32_t id, int buffId) const;
    // The icons on the HUD: the lead's, and the selected unit's.
    void RefreshLeadSkillBuffs() const;
    void RefreshViewSkillBuffs() const;

private:
    void RegisterProtocol();
    void RegisterObservers();

    /// The row of the level that is learnt; null when there is none.
    static const Store::SkillInfo* RowOf(const stSkillData* skill);
    static bool SuitsLead(const Store::SkillInfo& row);
    /// 0 when the skill is not learnt.
    int LearntLevel(int skillId) const;
    void SetSkill(const pb::SkillData& skill);
    void UpdateSkillCoolDown(float dt);
    void handleNotifyUpdateSkill(const pb::NotifyUpdateSkill& notice);
    void handleNotifyRemoveSkill(const pb::NotifyRemoveSkill& notice);
    /// Whatever its level.
    void RemoveSkill(int skillId);

    void InitSelfRaceSkills();
    void RefreshSkill() const;
    void RefreshViewSkill() const;
    void UI_Skill_Exit();
    void UI_Skill_Page(const VekMVC::Notification& note);
    void UI_Skill_Click_Skill(const VekMVC::Notification& note);

    /// The row to study; null when the skill is at its highest level.
    const Store::SkillInfo* NextLevelOf(int skillId) const;
    void UI_Skill_Click_Study();
    void handleResponseLearnSkill(const pb::ResponseLearnSkill& response);
    void UI_Skill_Click_Quick();
    bool CB_Interaction_Cancel(void*);

    void AddBuffs(const UnitKEY& unit, const Buffs& buffs);
    void handleNotifyAddBuff(const pb::NotifyAddBuff& notice);
    void handleNotifyRemoveBuff(const pb::NotifyRemoveBuff& notice);
    void AfterBuffsChanged(const UnitKEY& unit) const;
    const BuffList* SelectedUnitBuffs() const;
    /// Every unit's buffs run out; the head frames show the times of the lead's and the selected unit's.
    void UpdateBuffs(float dt);
    void UpdateSelfSkillBuff(float dt);
    void UpdateSelectUnitSkillBuff() const;

    std::map<int, stSkillData> m_Skills;
    /// The skill list and the shortcut bar are to be redrawn in the next frame.
    bool m_SkillsDirty = false;
    /// What the panel lists: level 1 of each skill of the lead's race, but for the basic attack.
    std::vector<const Store::SkillInfo*> m_RaceSkills;
    int m_SelectedSkill = 0;

    BuffList m_LeadBuffs;
    /// Of the other players and the monsters.
    std::map<UnitKEY, BuffList> m_UnitBuffs;
    float m_BlinkPhase = 0;
};
