/*
 * Keeps the teams, finds a character's team by searching them, and tells the members of each
 * change. Invitations lead to Join, at once for a resident and by way of OnAnswer for others;
 * leaving, dismissal and deletion all go through Remove. Join and Remove are where teams are made,
 * altered and dissolved. Between such changes OnTick sends just the members whose details differ
 * from the last report.
 */
#include "Server/Rules/TeamRules.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Server {
namespace {

struct Membership {
    // Ids of those whose invitations still wait for an answer; asking twice counts once.
    std::set<int> inviters;
    std::string lastReport;  ///< The serialised record that the team was last sent.
};

pb::TeamMemberInfo Describe(const Character& member, bool leads) {
    pb::TeamMemberInfo info;
    info.set_charid(member.id);
    info.set_name(member.Name());
    info.set_master(leads);
    info.set_race(member.base.race());
    info.set_level(member.Level());
    // Health goes out as a whole percentage: 450 of 600 is 75. The 64-bit factor keeps the product
    // from overflowing, and the lower bound of 1 prevents a division by zero.
    info.set_hp(100LL * member.Data().hp() / std::max(member.stats.maxHp, 1));
    info.set_mapid(member.base.mapid());
    info.set_online(member.IsOnline());
    return info;
}

bool IsPlaying(const Character* character) {
    return character->session != nullptr;
}

}  // namespace

TeamRules::TeamRules(Game& game) : Feature(game) {
    Handle(pb::MSG_TEAM, pb::OP_TEAM_INVITE, &TeamRules::OnInvite);
    Handle(pb::MSG_TEAM, pb::OP_TEAM_ASK_INVITE, &TeamRules::OnAnswer);
    Handle(pb::MSG_TEAM, pb::OP_TEAM_LEAVE, &TeamRules::OnLeave);
    Handle(pb::MSG_TEAM, pb::OP_TEAM_KICK_MEMBER, &TeamRules::OnKick);
    Handle(pb::MSG_TEAM, pb::OP_TEAM_CHANGE_MASTER, &TeamRules::OnChangeLeader);
}

TeamRules::Team* TeamRules::TeamOf(const Character& character) {
    for (Team& team : m_Teams) {
        // The first match is enough, because Join takes a guest out of the old team first. The
        // pointer stays valid while other teams come and go, since m_Teams is a std::list.
        if (std::find(team.begin(), team.end(), &character) != team.end()) return &team;
    }
    return nullptr;
}

std::vector<Character*> TeamRules::MembersOf(const Character& character) {
    const Team* team = TeamOf(character);
    // The caller gets a copy, which later changes to the team do not touch.
    return team ? *team : Team();
}

Character* TeamRules::FollowerOf(const Character& leader, int id) {
    const Team* team = TeamOf(leader);
    Character* member = m_Game.FindCharacter(id);
    // The null checks come before the dereference. The leader is ruled out as a follower, so
    // nobody can dismiss or promote themselves through this.
    return team && team->front() == &leader && member && member != &leader && TeamOf(*member) == team ? member
                                                                                                      : nullptr;
}

void TeamRules::SendTo(const Team& team, int op, const Message& message) {
    for (const Character* member : team) m_Game.Send(*member, pb::MSG_TEAM, op, message);
}

void TeamRules::SendMembers(const Team& team, const Character& reader) {
    pb::NotifyTeamReplaceMember notice;
    for (const Character* member : team) *notice.add_list() = Describe(*member, member == team.front());
    m_Game.Send(reader, pb::MSG_TEAM, pb::OP_TEAM_REPLACE_MEMBER, notice);
}

void TeamRules::OnArrived(Character& character) {
    // OnTick sends only changes, so a new arrival needs the full list.
    if (const Team* team = TeamOf(character)) SendMembers(*team, character);
}

void TeamRules::OnTick(double) {
    for (const Team& team : m_Teams) {
        pb::NotifyTeamReplaceMember changes;
        for (Character* member : team) {
            const pb::TeamMemberInfo info = Describe(*member, member == team.front());
            const std::string report = info.SerializeAsString();
            // Stores the new report and compares it with the old in one step. As health is a
            // percentage, a drop from 599 to 598 of 600 stays at 99 and sends nothing.
            if (std::exchange(member->State<Membership>().lastReport, report) != report) *changes.add_list() = info;
        }
        if (!changes.list().empty()) SendTo(team, pb::OP_TEAM_REPLACE_MEMBER, changes);
    }
}

std::string TeamRules::Obstacle(const Character& inviter, const Character& guest) {
    const Team* own = TeamOf(inviter);
    const Team* theirs = TeamOf(guest);
    // A resident does not wait for players who have gone.
    const bool busy = theirs && (!guest.resident || std::any_of(theirs->begin(), theirs->end(), IsPlaying));
    if (!guest.IsOnline()) return guest.Name() + " is offline.";
    if (busy) return guest.Name() + " is in a team already.";
    // An inviter without a team passes this and the next check, as Join will found one.
    if (own && own->front() != &inviter) return "Only the leader can bring in new members.";
    if (own && own->size() >= kMaxMembers) return "The team is full.";
    return {};
}

void TeamRules::OnInvite(Character& inviter, const pb::RequestTeamInvite& request) {
    Character* guest = m_Game.FindCharacter(request.name());
    if (!guest || guest == &inviter) return m_Game.ShowMessage(inviter, "Nobody else goes by that name.");
    Invite(inviter, *guest);
}

void TeamRules::Invite(Character& inviter, Character& guest) {
    if (const std::string why = Obstacle(inviter, guest); !why.empty()) return m_Game.ShowMessage(inviter, why);
    if (guest.resident) return Join(inviter, guest);

    // OnAnswer accepts an answer only from a guest who has this entry.
    guest.State<Membership>().inviters.insert(inviter.id);
    pb::NotifyTeamAskInvite question;
    question.set_name(inviter.Name());
    m_Game.Send(guest, pb::MSG_TEAM, pb::OP_TEAM_ASK_INVITE, question);
    m_Game.ShowMessage(inviter, "You have invited " + guest.Name() + ".");
}

void TeamRules::OnAnswer(Character& guest, const pb::RequestTeamAskInvite& request) {
    Character* inviter = m_Game.FindCharacter(request.name());
    // The erasure returns 0 when there was no such invitation, so an unasked answer does nothing.
    // It also uses the invitation up, whether the guest agrees or declines.
    if (!inviter || !guest.State<Membership>().inviters.erase(inviter->id)) return;
    if (!request.agree()) return m_Game.ShowMessage(*inviter, guest.Name() + " has declined your invitation.");
    // Checked a second time because the team may have filled up, or the guest joined another,
    // since the invitation.
    if (const std::string why = Obstacle(*inviter, guest); !why.empty()) return m_Game.ShowMessage(guest, why);
    Join(*inviter, guest);
}

void TeamRules::Join(Character& inviter, Character& guest) {
    // This can dissolve a team, so the inviter's team must be looked up afterwards.
    Remove(guest);
    Team* team = TeamOf(inviter);
    // Founds a team with the inviter as its one member, and so its leader.
    if (!team) team = &m_Teams.emplace_back(1, &inviter);
    // Comes before the guest is added, so only the others read it.
    for (const Character* member : *team) m_Game.ShowMessage(*member, guest.Name() + " has joined the team.");
    team->push_back(&guest);
    for (const Character* member : *team) SendMembers(*team, *member);
}

void TeamRules::OnLeave(Character& member, const pb::RequestLeaveTeam&) {
    if (!TeamOf(member)) return m_Game.ShowMessage(member, "You are not in a team.");
    Remove(member);
}

void TeamRules::OnKick(Character& leader, const pb::RequestTeamKickMember& request) {
    Character* member = FollowerOf(leader, request.charid());
    if (!member) return;
    m_Game.ShowMessage(*member, "You have been dismissed from the team.");
    Remove(*member);
}

void TeamRules::OnDeleted(Character& character) {
    // Teams hold plain pointers, so a deleted character must not stay in one.
    Remove(character);
}

void TeamRules::Remove(Character& member) {
    Team* team = TeamOf(member);
    if (!team) return;
    // Must be read before the erasure, which moves another member to the front.
    const bool led = team->front() == &member;
    pb::NotifyLeaveTeam notice;
    notice.set_charid(member.id);
    // Sent while the member is still in the list, so the one who leaves is told too.
    SendTo(*team, pb::OP_TEAM_LEAVE, notice);
    std::erase(*team, &member);

    const bool onlyResidents = std::all_of(team->begin(), team->end(), [](const Character* c) { return c->resident; });
    // One member alone, or residents alone, are no team. Each of those left is sent a notice with
    // their own id, as if they had left too.
    if (team->size() < 2 || onlyResidents) {
        for (const Character* last : *team) {
            notice.set_charid(last->id);
            m_Game.Send(*last, pb::MSG_TEAM, pb::OP_TEAM_LEAVE, notice);
        }
        // Picks the team by its address; the pointer is dead after this.
        m_Teams.remove_if([team](const Team& other) { return &other == team; });
    } else if (led) {
        // The first member with a session takes over; with none, whoever is now at the front does.
        const auto player = std::find_if(team->begin(), team->end(), IsPlaying);
        MakeLeader(*team, player != team->end() ? **player : *team->front());
    }
}

void TeamRules::OnChangeLeader(Character& leader, const pb::RequestChangeTeamMaster& request) {
    // A follower is found only when the leader has a team, so TeamOf cannot return null here.
    if (Character* member = FollowerOf(leader, request.charid())) MakeLeader(*TeamOf(leader), *member);
}

void TeamRules::MakeLeader(Team& team, Character& member) {
    // The old leader takes the new one's place: A, B, C becomes C, B, A when C is promoted.
    std::iter_swap(team.begin(), std::find(team.begin(), team.end(), &member));
    pb::NotifyChangeTeamMaster notice;
    notice.set_charid(member.id);
    SendTo(team, pb::OP_TEAM_CHANGE_MASTER, notice);
}

}  // namespace Server
