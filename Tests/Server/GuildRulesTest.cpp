/*
 * Plays guild requests through one or two client connections and checks both the replies and the
 * guild record the server keeps. Found pays for and creates a guild, and the reference it returns
 * is the live record, so later expectations see what the following requests did to it. Title and
 * Remove send without reading an answer; a refusal shows as an unchanged roster, which Names turns
 * into short strings. Steps within a test build on each other, so moving one changes what the
 * later expectations mean.
 */
#include "Server/Residents.h"
#include "Server/Rules/GuildRules.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Tests/Server/ServerTest.h"

namespace {

using Server::GuildRules;
using testing::ElementsAre;

class GuildRulesTest : public ServerTest {
protected:
    // Overwrites the character's money with exactly the founding fee, so a successful founding
    // leaves nothing. The guild is then looked up by name on the server rather than taken from the
    // reply.
    GuildRules::Guild& Found(Peer& founder, Server::Character& character, const std::string& name) {
        character.base.set_money(GuildRules::kFoundingMoney);
        pb::RequestCreateGuild request;
        request.set_name(name);
        EXPECT_EQ(founder.Ask<pb::ResponseCreateGuild>(pb::MSG_GUILD, pb::OP_GUILD_CREATE_GUILD, request).result(), 0);
        return *m_Guilds.FindGuild(name);
    }
    static void Title(Peer& peer, const std::string& name, pb::GuildTitle title) {
        pb::RequestChangeGuildTitle request;
        request.set_name(name);
        request.set_title(title);
        peer.Send(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_TITLE, request);
    }
    // Names the member to put out. A member who leaves uses the same operation with no name set,
    // which the first test sends directly.
    static void Remove(Peer& peer, const std::string& name) {
        pb::RequestGuildRemoveMember request;
        request.set_name(name);
        peer.Send(pb::MSG_GUILD, pb::OP_GUILD_REMOVE_MEMBER, request);
    }
    // Writes each member as name and title number, in the order the guild stores them: 1 is the
    // master, 2 the second rank and 0 a plain member. ElementsAre therefore checks the order as
    // well as the ranks.
    static std::vector<std::string> Names(const GuildRules::Guild& guild) {
        std::vector<std::string> names;
        for (const GuildRules::Member& member : guild.members) {
            names.push_back(member.who->Name() + ":" + std::to_string(member.title));
        }
        return names;
    }

    GuildRules& m_Guilds = m_Game.Get<GuildRules>();
    Peer m_Other{m_Server};
};

TEST_F(GuildRulesTest, EachRankHasOnlyItsOwnRights) {
    Server::Character& ann = Enter(m_Peer, {.name = "Ann", .level = 20});
    Server::Character& bob = Enter(m_Other, {.name = "Bob", .level = 20});
    GuildRules::Guild& guild = Found(m_Peer, ann, "Embers");
    // The founder held exactly kFoundingMoney, so zero shows that the whole fee was taken.
    EXPECT_EQ(ann.base.money(), 0u);

    pb::RequestApplyJoinGuild apply;
    apply.set_name("Embers");
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_APPLY_JOIN, apply);
    const auto waiting =
        m_Peer.Ask<pb::ResponseGetApplyList>(pb::MSG_GUILD, pb::OP_GUILD_GET_APPLY_LIST, pb::RequestGetApplyList());
    ASSERT_EQ(waiting.apply_list_size(), 3);  // The two free residents and Bob.
    pb::RequestProcessApply admit;
    admit.set_charid(bob.id);
    admit.set_agree(true);
    // Bob tries to admit himself while he is still an applicant. The same request has no effect
    // from him and works when Ann sends it, so the sender's rank decides, not the content.
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_PROCESS_APPLY, admit);
    EXPECT_EQ(m_Guilds.GuildOf(bob), nullptr);
    m_Peer.Send(pb::MSG_GUILD, pb::OP_GUILD_PROCESS_APPLY, admit);
    EXPECT_EQ(m_Guilds.GuildOf(bob), &guild);

    // A plain member can change nothing.
    Remove(m_Other, "Ann");
    Title(m_Other, "Bob", pb::GUILD_SECOND);
    pb::RequestChangeGuildNotice notice;
    notice.set_notice("Mine now");
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_NOTICE, notice);
    pb::RequestInviteJoinGuild invite;
    invite.set_charname(Server::Resident::kEmrys);
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, invite);
    EXPECT_NE(
        m_Other.Ask<pb::NotifyGuildUpgrade>(pb::MSG_GUILD, pb::OP_GUILD_UPGRADE, pb::RequestGuildUpgrade()).result(),
        0);
    // Settles the silent requests above at once: Ann was not removed, Bob did not promote himself
    // and Emrys was not brought in. The notice is compared separately because the roster would not
    // show it.
    EXPECT_THAT(Names(guild), ElementsAre("Ann:1", "Bob:0"));
    EXPECT_EQ(guild.notice, "");

    // An officer invites and removes plain members, but neither the master nor the guild itself.
    Title(m_Peer, "Bob", pb::GUILD_SECOND);
    // The very invitation that was refused before Bob's promotion. Emrys is a resident with no
    // client here, and he is on the roster without the test sending an answer for him.
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, invite);
    EXPECT_THAT(Names(guild), ElementsAre("Ann:1", "Bob:2", "Emrys:0"));
    Remove(m_Other, "Ann");
    // An officer may not take the guild over by naming himself master; Bob is still 2 in the next
    // roster.
    Title(m_Other, "Bob", pb::GUILD_MASTER);
    Remove(m_Other, Server::Resident::kEmrys);
    EXPECT_THAT(Names(guild), ElementsAre("Ann:1", "Bob:2"));

    // The master stays until the guild is handed over; then the old master is an officer.
    m_Peer.Send(pb::MSG_GUILD, pb::OP_GUILD_REMOVE_MEMBER, pb::RequestGuildRemoveMember());
    // Ann's attempt to leave just above did nothing, as she is still listed. Making Bob master
    // also lowers Ann to 2 in the same step, so the guild has one master throughout, and Bob now
    // stands first in the list.
    Title(m_Peer, "Bob", pb::GUILD_MASTER);
    EXPECT_THAT(Names(guild), ElementsAre("Bob:1", "Ann:2"));
    Title(m_Peer, "Ann", pb::GUILD_MEMBER);
    m_Peer.Send(pb::MSG_GUILD, pb::OP_GUILD_REMOVE_MEMBER, pb::RequestGuildRemoveMember());
    EXPECT_THAT(Names(guild), ElementsAre("Bob:1"));
    EXPECT_EQ(ann.guildName, "");
    // Bob is master too, but nobody else is left, so he may leave without handing over. That ends
    // the guild, and the reference `guild` must not be read after this line.
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_REMOVE_MEMBER, pb::RequestGuildRemoveMember());
    EXPECT_EQ(m_Guilds.FindGuild("Embers"), nullptr);
}

TEST_F(GuildRulesTest, ANameMustReadAsItselfAndLookLikeNoOther) {
    Server::Character& ann = Enter(m_Peer, {.name = "Ann"});
    Server::Character& bob = Enter(m_Other, {.name = "Bob"});
    Found(m_Other, bob, "Embers");
    // Ann gets the full fee, so a lack of money cannot be what makes the requests below fail.
    ann.base.set_money(GuildRules::kFoundingMoney);
    // In turn: the existing name in other case, a Cyrillic letter that looks like a Latin E, a
    // combining accent with no letter before it, a right-to-left override, a zero-width space
    // inside the word, and a name that is nothing but a space.
    for (const char* name : {"EMBERS", "\u0415mb", "\u0301Emb", "\u202EEmb", "Em\u200Bb", " "}) {
        pb::RequestCreateGuild request;
        request.set_name(name);
        EXPECT_NE(m_Peer.Ask<pb::ResponseCreateGuild>(pb::MSG_GUILD, pb::OP_GUILD_CREATE_GUILD, request).result(), 0)
            << name;
    }
    EXPECT_EQ(m_Guilds.GuildOf(ann), nullptr);
}

TEST_F(GuildRulesTest, AnInvitationIsAnsweredOnceAndContributionsPayForLevelsAndSkills) {
    Server::Character& ann = Enter(m_Peer, {.name = "Ann"});
    Server::Character& bob = Enter(m_Other, {.name = "Bob"});
    GuildRules::Guild& guild = Found(m_Peer, ann, "Embers");
    pb::RequestInviteJoinGuild invite;
    invite.set_charname("Bob");
    m_Peer.Send(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, invite);
    EXPECT_EQ(m_Other.Last<pb::NotifyInviteJoinGuild>(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN).guildname(), "Embers");
    // The request is sent with agree unset, which counts as a refusal and uses the invitation up.
    // The yes that follows has nothing left to answer, so Bob stays without a guild.
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_INVITE_RESULT, pb::RequestInviteResult());
    pb::RequestInviteResult yes;
    yes.set_agree(1);
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_INVITE_RESULT, yes);
    EXPECT_EQ(m_Guilds.GuildOf(bob), nullptr);

    ASSERT_TRUE(m_Game.Get<Server::ItemRules>().Give(bob, Server::Item::kGuildOre, 40));
    pb::RequestGuildDonateResource gift;
    // One more than the 40 ore in Bob's bag, and he is not a member yet. After he has joined, the
    // same request with 40 is accepted.
    gift.set_resource1(41);
    EXPECT_NE(m_Other.Ask<pb::NotifyGuildDonateResource>(pb::MSG_GUILD, pb::OP_GUILD_DONATE_RESOURCE, gift).result(),
              0);
    m_Peer.Send(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, invite);
    m_Other.Send(pb::MSG_GUILD, pb::OP_GUILD_INVITE_RESULT, yes);
    gift.set_resource1(40);
    EXPECT_EQ(m_Other.Ask<pb::NotifyGuildDonateResource>(pb::MSG_GUILD, pb::OP_GUILD_DONATE_RESOURCE, gift).result(),
              0);
    // The gift is credited twice at the same rate, once to Bob for his own use and once to the
    // guild.
    EXPECT_EQ(bob.guildCredits, 40 * GuildRules::kOreRate);
    EXPECT_EQ(guild.credits, 40 * GuildRules::kOreRate);

    // Crystal is short for the next level; the first skill level asks only for what there is.
    guild.crystal = 2;
    EXPECT_NE(
        m_Peer.Ask<pb::NotifyGuildUpgrade>(pb::MSG_GUILD, pb::OP_GUILD_UPGRADE, pb::RequestGuildUpgrade()).result(), 0);
    pb::RequestGuildDevelopSkill develop;
    develop.set_skill_id(7001);
    // Level 2 is asked for while the skill has not been developed at all. Levels come one at a
    // time, so this fails and level 1 then succeeds.
    develop.set_skill_level(2);
    EXPECT_NE(m_Peer.Ask<pb::NotifyGuildDevelopSkill>(pb::MSG_GUILD, pb::OP_GUILD_DEVELOP_SKILL, develop).result(), 0);
    develop.set_skill_level(1);
    EXPECT_EQ(m_Peer.Ask<pb::NotifyGuildDevelopSkill>(pb::MSG_GUILD, pb::OP_GUILD_DEVELOP_SKILL, develop).result(), 0);
    // Ann developed the skill, yet Bob's connection has the notice too: the other member is told
    // as well.
    EXPECT_EQ(m_Other.Last<pb::NotifyGuildDevelopSkill>(pb::MSG_GUILD, pb::OP_GUILD_DEVELOP_SKILL).skill_level(), 1);
    pb::RequestGuildLearnSkill learn;
    learn.set_skill_id(7001);
    // A member can learn no further than the guild has developed, which is level 1 here.
    learn.set_skill_level(2);
    EXPECT_NE(m_Other.Ask<pb::ResponseGuildLearnSkill>(pb::MSG_GUILD, pb::OP_GUILD_LEARN_SKILL, learn).result(), 0);
    learn.set_skill_level(1);
    EXPECT_EQ(m_Other.Ask<pb::ResponseGuildLearnSkill>(pb::MSG_GUILD, pb::OP_GUILD_LEARN_SKILL, learn).result(), 0);
    // Learning is paid from Bob's own credits: 10 for the first level, and nothing for the refused
    // attempt at level 2.
    EXPECT_EQ(bob.guildCredits, 40 * GuildRules::kOreRate - 10);
    EXPECT_THAT(
        m_Peer.Ask<pb::NotifyGetGuildSkill>(pb::MSG_GUILD, pb::OP_GUILD_GET_SKILL_INFO, pb::RequestGetGuildSkill())
            .skill_list(),
        testing::SizeIs(1));
}

}  // namespace
