#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "ProtoCommon/ProtoGuild.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Guilds: founding, joining by application or invitation, ranks, the notice and the conditions of joining, and the
/// stocks that members give and managers spend on the guild's level and skills. Residents say yes to every invitation,
/// ask to join each new guild, and admit whoever applies to a guild that a resident leads.
class GuildRules : public Feature {
public:
    static constexpr int kFoundingMoney = 50000;
    static constexpr int kGuildsPerPage = 7;  ///< As many rows as the guild list shows.
    static constexpr int kOreRate = 2;        ///< Contribution for one ore.
    static constexpr int kCrystalRate = 5;
    static constexpr std::size_t kLongestName = 6;  ///< In characters.

    struct Member {
        Character* who;
        pb::GuildTitle title;
        std::uint32_t joined;
    };
    struct Guild {
        int id = 0;
        std::string name;
        int level = 1;
        std::string notice;
        int requireLevel = 0;
        bool requireVerify = false;
        int credits = 0;
        int ore = 0;
        int crystal = 0;
        std::vector<Member> members;  ///< The master first.
        std::vector<int> applicants;  ///< Character ids, oldest first.
        std::map<int, int> skills;    ///< Skill id to developed level.
    };

    explicit GuildRules(Game& game);

    /// Oldest first.
    const std::list<Guild>& Guilds() const { return m_Guilds; }
    /// Null without a guild.
    Guild* GuildOf(const Character& character);
    Guild* FindGuild(const std::string& name);
    /// For a character that has no guild; the name must be free.
    Guild& Found(Character& master, const std::string& name);
    void Join(Guild& guild, Character& character);

private:
    void OnEntered(Character& character) override;
    void OnLeft(Character& character) override;
    void OnDeleted(Character& character) override;

    pb::ResponseCreateGuild OnCreate(Character& founder, const pb::RequestCreateGuild& request);
    pb::ResponseGetGuildList OnList(Character& reader, const pb::RequestGetGuildList& request);
    pb::ResponseGetGuildMemberList OnMembers(Character& member, const pb::RequestGetGuildMemberList& request);
    void OnApply(Character& applicant, const pb::RequestApplyJoinGuild& request);
    void OnInvite(Character& inviter, const pb::RequestInviteJoinGuild& request);
    void OnInviteAnswered(Character& guest, const pb::RequestInviteResult& request);
    void OnRemove(Character& remover, const pb::RequestGuildRemoveMember& request);
    void OnChangeTitle(Character& changer, const pb::RequestChangeGuildTitle& request);
    void OnChangeNotice(Character& writer, const pb::RequestChangeGuildNotice& request);
    pb::ResponseChangeGuildRequire OnChangeRequire(Character& manager, const pb::RequestChangeGuildRequire& request);
    pb::ResponseGetApplyList OnApplications(Character& manager, const pb::RequestGetApplyList& request);
    void OnProcessApply(Character& manager, const pb::RequestProcessApply& request);
    pb::NotifyUpdateGuildInfo OnInfo(Character& member, const pb::RequestUpdateGuildInfo& request);
    pb::NotifyGuildDonateResource OnDonate(Character& giver, const pb::RequestGuildDonateResource& request);
    pb::NotifyGuildUpgrade OnUpgrade(Character& manager, const pb::RequestGuildUpgrade& request);
    pb::NotifyGuildDevelopSkill OnDevelop(Character& manager, const pb::RequestGuildDevelopSkill& request);
    pb::ResponseGuildLearnSkill OnLearn(Character& learner, const pb::RequestGuildLearnSkill& request);
    pb::NotifyGetGuildSkill OnSkills(Character& member, const pb::RequestGetGuildSkill& request);

    Member* MemberOf(Guild& guild, const Character& character);
    /// Null, with the reason shown, unless the character is a master or an officer of a guild.
    Guild* ManagedBy(Character& character);
    /// Empty when the character may join now.
    std::string Obstacle(const Guild& guild, const Character& character);
    void Apply(Guild& guild, Character& applicant);
    void Remove(Guild& guild, Character& member);
    void SetTitle(Guild& guild, Member& member, pb::GuildTitle title);
    void SendToMembers(const Guild& guild, int op, const Message& message);
    void SendInfo(const Guild& guild);
    void SendMember(const Guild& guild, const Member& member);
    void UpdatePrompts(const Guild& guild);
    pb::GuildInfo Describe(const Guild& guild);
    pb::GuildMemberInfo Describe(const Member& member);

    std::list<Guild> m_Guilds;
    int m_LastId = 0;
};

}  // namespace Server
