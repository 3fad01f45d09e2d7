#pragma once

#include <list>
#include <vector>

#include "ProtoCommon/ProtoTeam.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Teams of two to six. The leader invites, dismisses and hands over; a member who goes offline keeps the place.
/// Residents accept every invitation.
class TeamRules : public Feature {
public:
    static constexpr std::size_t kMaxMembers = 6;

    explicit TeamRules(Game& game);

    /// The whole team, the leader first and offline members included. Empty without a team.
    std::vector<Character*> MembersOf(const Character& character);
    /// A refusal is shown to the inviter.
    void Invite(Character& inviter, Character& guest);

private:
    /// The leader is the first.
    using Team = std::vector<Character*>;

    void OnTick(double seconds) override;
    void OnArrived(Character& character) override;
    void OnDeleted(Character& character) override;

    void OnInvite(Character& inviter, const pb::RequestTeamInvite& request);
    void OnAnswer(Character& guest, const pb::RequestTeamAskInvite& request);
    void OnLeave(Character& member, const pb::RequestLeaveTeam& request);
    void OnKick(Character& leader, const pb::RequestTeamKickMember& request);
    void OnChangeLeader(Character& leader, const pb::RequestChangeTeamMaster& request);

    Team* TeamOf(const Character& character);
    /// Another member of the team that the character leads, or null.
    Character* FollowerOf(const Character& leader, int id);
    /// Empty when the guest can join.
    std::string Obstacle(const Character& inviter, const Character& guest);
    void Join(Character& inviter, Character& guest);
    void Remove(Character& member);
    void MakeLeader(Team& team, Character& member);
    void SendMembers(const Team& team, const Character& reader);
    void SendTo(const Team& team, int op, const Message& message);

    std::list<Team> m_Teams;
};

}  // namespace Server
