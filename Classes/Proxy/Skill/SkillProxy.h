#pragma once

#include <map>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

struct TempProperty;

/// A skill that the lead has learnt.
struct stSkillData {
    pb::SkillData data;
    /// Seconds until it can be cast again.
    float remaining = 0;
};

/// The lead's skills and their cooldowns.
class SkillProxy : public VekMVC::Proxy, public Vek::Singleton<SkillProxy> {
public:
    SkillProxy() : Proxy("SkillProxy") {}

    void AfterEnterGame(const google::protobuf::RepeatedPtrField<pb::SkillData>& skills);
    /// Cooldowns run on while a map loads.
    void AfterLoadScene(float loadMs) { UpdateSkillCoolDown(loadMs / 1000); }
    void Update(float dt) override { UpdateSkillCoolDown(dt); }
    void onLogout() override { m_Skills.clear(); }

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

private:
    void UpdateSkillCoolDown(float dt);

    std::map<int, stSkillData> m_Skills;
};
