#pragma once

#include <optional>

#include "ProtoCommon/ProtoSkill.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Which skills a character knows, how it learns more from books, and when each can be cast again.
class SkillRules : public Feature {
public:
    explicit SkillRules(Game& game);

    /// 0 for a skill that is not learnt.
    static int LevelOf(const Character& character, int skillId);
    /// Without a book, and whatever the character's level and race. The level 0 takes the skill away.
    void Teach(Character& character, int skillId, int level);

private:
    void OnCreated(Character& character) override;
    void OnEntering(Character& character) override;
    void CheckCast(Character& caster, const Store::SkillInfo& skill, bool& allowed) override;
    void OnCast(Character& caster, const Store::SkillInfo& skill) override;

    std::optional<pb::ResponseLearnSkill> OnLearn(Character& character, const pb::RequestLearnSkill& request);

    /// The character's record of the skill, brought to that level and to the present cooldown.
    const pb::SkillData& Record(Character& character, int skillId, int level);
    double SecondsToReady(Character& character, int skillId);
};

}  // namespace Server
