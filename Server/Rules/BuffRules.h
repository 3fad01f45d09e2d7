#pragma once

#include "ProtoCommon/ProtoSkill.pb.h"
#include "Server/Feature.h"

namespace Server {

/// The lasting effects on characters: what they add, and their end by time or death. They are kept in the
/// character's records, where `param1` is the strength in percent.
class BuffRules : public Feature {
public:
    explicit BuffRules(Game& game) : Feature(game) {}

    /// Replaces a buff of the same id and skill. It lasts for its `remain_time`.
    void Add(Character& character, const pb::SkillBuffData& buff);

private:
    void OnSkillLanded(Character& caster, const Store::SkillInfo& skill, Character& target) override;
    void OnDied(Character& character) override;
    void OnRevived(Character& character) override;
    void OnTick(double seconds) override;
    void AddStats(Character& character, Stats& stats) override;

    void Remove(Character& character, int index);
    template <class Notice>
    void Announce(Character& character, int op, const pb::SkillBuffData& buff);
};

}  // namespace Server
