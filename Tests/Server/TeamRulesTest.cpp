/*
 * Plays two clients who invite, accept, kick and leave, and reads the resulting teams from the
 * server's rules. The server's own residents can be invited too, and join without an answer being
 * sent for them. The tests follow who leads, how many fit in, and what becomes of the residents
 * when players leave or disconnect.
 */
#include "Server/Residents.h"
#include "Server/Rules/TeamRules.h"
#include "Tests/Server/ServerTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TeamRulesTest : public ServerTest {
protected:
    static void Invite(Peer& inviter, const std::string& name) {
        pb::RequestTeamInvite request;
        request.set_name(name);
        inviter.Send(pb::MSG_TEAM, pb::OP_TEAM_INVITE, request);
    }
    static void Accept(Peer& guest, const std::string& inviter) {
        pb::RequestTeamAskInvite answer;
        answer.set_name(inviter);
        answer.set_agree(true);
        guest.Send(pb::MSG_TEAM, pb::OP_TEAM_ASK_INVITE, answer);
    }

    // Bound to the game that the base class has already made, as base members are initialized
    // first.
    Server::TeamRules& m_Teams = m_Game.Get<Server::TeamRules>();
    Peer m_Other{m_Server};
};

TEST_F(TeamRulesTest, OnlyTheInvitedJoinAndOnlyTheLeaderCommands) {
    Server::Character& ann = Enter(m_Peer, {.name = "Ann"});
    Server::Character& bob = Enter(m_Other, {.name = "Bob"});
    Server::Character* aldric = m_Game.FindCharacter(Server::Resident::kAldric);
    // Accepting without having been invited forms no team.
    Accept(m_Other, "Ann");
    EXPECT_THAT(m_Teams.MembersOf(bob), IsEmpty());

    Invite(m_Peer, aldric->Name());
    Invite(m_Peer, "Bob");
    Accept(m_Other, "Ann");
    pb::RequestTeamKickMember kick;
    kick.set_charid(ann.id);
    // Bob is a member but not the leader, so neither his kick nor his invitation changes the team.
    m_Other.Send(pb::MSG_TEAM, pb::OP_TEAM_KICK_MEMBER, kick);
    Invite(m_Other, Server::Resident::kBrenna);
    EXPECT_THAT(m_Teams.MembersOf(bob), ElementsAre(&ann, aldric, &bob));

    // A player inherits the team before a resident does, and the last one to leave ends it.
    m_Peer.Send(pb::MSG_TEAM, pb::OP_TEAM_LEAVE, pb::RequestLeaveTeam());
    // Aldric joined before Bob, yet the lead passes to Bob.
    EXPECT_EQ(m_Other.Last<pb::NotifyChangeTeamMaster>(pb::MSG_TEAM, pb::OP_TEAM_CHANGE_MASTER).charid(), bob.id);
    m_Other.Send(pb::MSG_TEAM, pb::OP_TEAM_LEAVE, pb::RequestLeaveTeam());
    EXPECT_THAT(m_Teams.MembersOf(*aldric), IsEmpty());
}

TEST_F(TeamRulesTest, ATeamHasSixPlacesAndItsResidentsAreFreeWhileItsPlayersAreAway) {
    Server::Character& ann = Enter(m_Peer, {.name = "Ann"});
    Server::Character& bob = Enter(m_Other, {.name = "Bob"});
    // Ann and six residents would make seven, so one invitation finds no place.
    for (const Server::Character* resident : m_Game.Residents()) Invite(m_Peer, resident->Name());
    EXPECT_THAT(m_Teams.MembersOf(ann), SizeIs(6));
    // Aldric is still bound to Ann's team while she is connected.
    Invite(m_Other, Server::Resident::kAldric);
    EXPECT_THAT(m_Teams.MembersOf(bob), IsEmpty());

    m_Peer.Disconnect();
    Invite(m_Other, Server::Resident::kAldric);
    EXPECT_THAT(m_Teams.MembersOf(bob), SizeIs(2));
    m_Peer.EnterWorld(ann);
    // Ann comes back to a team of five, the six less Aldric, who is now with Bob.
    EXPECT_THAT(m_Peer.Last<pb::NotifyTeamReplaceMember>(pb::MSG_TEAM, pb::OP_TEAM_REPLACE_MEMBER).list(), SizeIs(5));
}

}  // namespace
