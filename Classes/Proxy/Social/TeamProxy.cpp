/*
 * Keeps the team's members by character id and queues the invitations that arrive. The request
 * methods only send: members change when a notice from the server comes in, after which both lists
 * are redrawn, or at logout. An invitation waits in m_Invitations until Update finds no hint
 * dialog open. It then moves to m_CurrentInviter, and the player's answer sends that name back.
 */
#include "Proxy/Social/TeamProxy.h"

#include <algorithm>
#include <utility>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Confirm.h"
#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Social/SocialText.h"
#include "Proxy/System/SystemProxy.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/HintPanel.h"
#include "UI/Social/QuickTeamFence.h"
#include "UI/Social/TeamFence.h"
#include "Vek/Format.h"

TeamProxy::TeamProxy() : Proxy("TeamProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void TeamProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestTeamInvite>(pb::MSG_TEAM, pb::OP_TEAM_INVITE);
    RegisterRequest<pb::RequestLeaveTeam>(pb::MSG_TEAM, pb::OP_TEAM_LEAVE);
    RegisterRequest<pb::RequestTeamAskInvite>(pb::MSG_TEAM, pb::OP_TEAM_ASK_INVITE);
    RegisterRequest<pb::RequestTeamKickMember>(pb::MSG_TEAM, pb::OP_TEAM_KICK_MEMBER);
    RegisterRequest<pb::RequestChangeTeamMaster>(pb::MSG_TEAM, pb::OP_TEAM_CHANGE_MASTER);

    // Some operations run both ways. OP_TEAM_ASK_INVITE, for example, brings an invitation in and
    // also carries the answer out.
    BindHandler(pb::MSG_TEAM, pb::OP_TEAM_REPLACE_MEMBER, &TeamProxy::handleNotifyTeamReplaceMember);
    BindHandler(pb::MSG_TEAM, pb::OP_TEAM_ASK_INVITE, &TeamProxy::handleNotifyTeamAskInvite);
    BindHandler(pb::MSG_TEAM, pb::OP_TEAM_LEAVE, &TeamProxy::handleNotifyLeaveTeam);
    BindHandler(pb::MSG_TEAM, pb::OP_TEAM_CHANGE_MASTER, &TeamProxy::handleNotifyChangeTeamMaster);
}

void TeamProxy::RegisterUIEvent() {
    Observe(TeamFence::UI_TEAM_LEAVE, &TeamProxy::UI_Team_Exit);
    Observe(TeamFence::UI_TEAM_CLICK_MEMBER, &TeamProxy::UI_Team_ClickMember);
    Observe(QuickTeamFence::UI_TEAM_QUICK_CLICK_MEMBER, &TeamProxy::UI_Team_Quick_Click_Member);
}

void TeamProxy::onLogout() {
    m_Members.clear();
    m_Invitations.clear();
}

// The map is keyed by id, so a name has to be searched for; the match is exact, including case.
bool TeamProxy::IsInTeam(const std::string& name) const {
    return std::any_of(m_Members.begin(), m_Members.end(),
                       [&](const auto& member) { return member.second.name() == name; });
}

// False for somebody outside the team, and so also when there is no team.
bool TeamProxy::IsTeamMaster(int charId) const {
    const pb::TeamMemberInfo* member = GetMemberInfo(charId);
    return member && member->master();
}

// The pointer stays valid until that member is erased or the map is cleared; adding other members
// does not disturb it.
const pb::TeamMemberInfo* TeamProxy::GetMemberInfo(int charId) const {
    const auto found = m_Members.find(charId);
    return found != m_Members.end() ? &found->second : nullptr;
}

void TeamProxy::Req_TeamInvite(const std::string& name) {
    pb::RequestTeamInvite request;
    request.set_name(name);
    SendCmd(request);
}

void TeamProxy::Req_LeaveTeam() {
    SendCmd(pb::RequestLeaveTeam());
}

void TeamProxy::Req_TeamAskInvite(const std::string& name, bool agree) {
    pb::RequestTeamAskInvite request;
    request.set_name(name);
    request.set_agree(agree);
    SendCmd(request);
}

void TeamProxy::Req_TeamKickMember(int charId) {
    pb::RequestTeamKickMember request;
    request.set_charid(charId);
    SendCmd(request);
}

void TeamProxy::Req_ChangeTeamMaster(int charId) {
    pb::RequestChangeTeamMaster request;
    request.set_charid(charId);
    SendCmd(request);
}

void TeamProxy::handleNotifyTeamAskInvite(const pb::NotifyTeamAskInvite& notice) {
    const pb::SettingData& settings = SystemProxy::Instance()->Settings();
    const bool fromGuild = GuildProxy::Instance()->GetMember(notice.name()) != nullptr;
    // A refused invitation is answered at once and never reaches the queue. With only
    // refuse_guildteamup set, a guild member is turned down while a stranger's invitation is still
    // queued.
    if (settings.refuse_teamup() || (settings.refuse_guildteamup() && fromGuild)) {
        return Req_TeamAskInvite(notice.name(), false);
    }
    m_Invitations.push_back(notice.name());
}

void TeamProxy::Update(float) {
    // HintPanel serves other dialogs too, so an invitation waits for it to close rather than
    // replacing what it shows. At most one invitation is taken per call.
    if (m_Invitations.empty() || UIAdmin::IsVisible<HintPanel>()) return;
    // Show before popping: the argument refers to the front element, which pop_front destroys.
    ShowInviteTeamDialog(m_Invitations.front());
    m_Invitations.pop_front();
}

void TeamProxy::ShowInviteTeamDialog(const std::string& name) {
    // The callbacks are not given the name, so it is kept here until one of them sends it.
    m_CurrentInviter = name;
    AskToAccept(UtilityHelper::format(TextById(SocialText::TeamInvitation), name),
                Vek::MakeCallBack(this, &TeamProxy::CB_DecideInviteTeamAccept),
                Vek::MakeCallBack(this, &TeamProxy::CB_DecideInviteTeamReject));
}

bool TeamProxy::CB_DecideInviteTeamAccept(void*) {
    // Accepting drops the other waiting invitations without sending them an answer. The accepted
    // name is no longer in the queue, so it survives this.
    m_Invitations.clear();
    Req_TeamAskInvite(std::exchange(m_CurrentInviter, {}), true);
    return true;
}

// The queue is left alone, so the next invitation can come up once the dialog has closed.
bool TeamProxy::CB_DecideInviteTeamReject(void*) {
    Req_TeamAskInvite(std::exchange(m_CurrentInviter, {}), false);
    return true;
}

void TeamProxy::handleNotifyTeamReplaceMember(const pb::NotifyTeamReplaceMember& notice) {
    // Merges the notice into the team. A new id is stored whole, while a known one has just the
    // four fields below refreshed. Members that the notice doesn't list stay: a team of 1 and 2
    // with a notice for 2 and 3 becomes 1, 2 and 3.
    for (const pb::TeamMemberInfo& update : notice.list()) {
        // A known member keeps name, race and rank.
        pb::TeamMemberInfo& member = m_Members.try_emplace(update.charid(), update).first->second;
        member.set_mapid(update.mapid());
        member.set_level(update.level());
        member.set_online(update.online());
        member.set_hp(update.hp());
    }
    RefreshLists();
}

void TeamProxy::handleNotifyLeaveTeam(const pb::NotifyLeaveTeam& notice) {
    if (CharInfoProxy::Instance()->IsSelf(notice.charid())) {
        // When the player leaves, the others are no longer teammates, so the whole map goes and
        // not just one entry.
        m_Members.clear();
    } else {
        m_Members.erase(notice.charid());
    }
    RefreshLists();
}

void TeamProxy::handleNotifyChangeTeamMaster(const pb::NotifyChangeTeamMaster& notice) {
    // Writing the flag on each member also takes it from the previous leader. If the id is not in
    // the team, nobody is left marked as leader.
    for (auto& [id, member] : m_Members) member.set_master(id == notice.charid());

    const auto announce = [](const std::string& leader) {
        MainProxy::ShowCommonString(UtilityHelper::format(TextById(SocialText::NewLeader), leader));
    };
    // The player is announced with the word for "you" instead of a name. A leader who is not among
    // the members is not announced.
    if (CharInfoProxy::Instance()->IsSelf(notice.charid())) {
        announce(TextOrEmpty(SocialText::You));
    } else if (const pb::TeamMemberInfo* leader = GetMemberInfo(notice.charid())) {
        announce(leader->name());
    }
    RefreshLists();
}
