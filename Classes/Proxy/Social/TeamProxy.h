#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoTeam.pb.h"
#include "VekMVC/Proxy.h"

struct TeamMemberView;

/// The lead's team as the server reports it, its two lists, and the invitations that wait for an answer.
class TeamProxy : public VekMVC::Proxy, public Vek::Singleton<TeamProxy> {
public:
    TeamProxy();

    // While there is a team, the lead is one of its members.
    bool IsInTeam(const std::string& name) const;
    bool IsInTeam(int charId) const { return m_Members.contains(charId); }
    bool IsTeamMaster(int charId) const;
    const pb::TeamMemberInfo* GetMemberInfo(int charId) const;
    int GetMemberCount() const { return std::ssize(m_Members); }

    void Req_TeamInvite(const std::string& name);

    void Active_Social_Team_Page() const { RefreshTeamFence(); }
    void RefreshTeamQuickFence() const;

    void Update(float dt) override;
    void onChangeMap() override { m_Invitations.clear(); }
    void onLogout() override;

private:
    void RegisterProtocol();
    void RegisterUIEvent();

    // Members and invitations: TeamProxy.cpp
    void Req_LeaveTeam();
    void Req_TeamAskInvite(const std::string& name, bool agree);
    void Req_TeamKickMember(int charId);
    void Req_ChangeTeamMaster(int charId);
    void handleNotifyTeamAskInvite(const pb::NotifyTeamAskInvite& notice);
    void handleNotifyTeamReplaceMember(const pb::NotifyTeamReplaceMember& notice);
    void handleNotifyLeaveTeam(const pb::NotifyLeaveTeam& notice);
    void handleNotifyChangeTeamMaster(const pb::NotifyChangeTeamMaster& notice);
    void ShowInviteTeamDialog(const std::string& name);
    bool CB_DecideInviteTeamAccept(void*);
    bool CB_DecideInviteTeamReject(void*);
    void UI_Team_Exit() { Req_LeaveTeam(); }

    // The lists and their menu: TeamProxyLists.cpp
    void RefreshLists() const;
    void RefreshTeamFence() const;
    /// Leaves out those of an unknown race, or on an unknown map.
    std::vector<TeamMemberView> DescribeMembers() const;
    void UI_Team_ClickMember(const VekMVC::Notification& note);
    void UI_Team_Quick_Click_Member(const VekMVC::Notification& note);
    void ShowClickMemberMenu(int charId, Point topLeft);
    bool CB_Menu_Promote_TeamLeader(void* charId);
    bool CB_Menu_Remove_TeamLeader(void* charId);

    std::map<int, pb::TeamMemberInfo> m_Members;
    std::deque<std::string> m_Invitations;
    std::string m_CurrentInviter;
};
