#pragma once

#include <set>
#include <string>

#include "ProtoCommon/ProtoGuild.pb.h"
#include "Proxy/Guild/GuildText.h"
#include "VekMVC/Proxy.h"

/// The player's guild, its members, applications and skills, the list of guilds, and every guild window.
class GuildProxy : public VekMVC::Proxy, public Vek::Singleton<GuildProxy> {
public:
    GuildProxy();

    /// The order of the member page: ranks from the master down with plain members last, then those online, then
    /// the higher levels, then names in byte order.
    struct MemberSort {
        bool operator()(const pb::GuildMemberInfo* a, const pb::GuildMemberInfo* b) const;
    };

    // Look-ups: null for an unknown name, position or id.
    const pb::GuildMemberInfo* GetMember(const std::string& name) const;
    /// In the order of the member page.
    const pb::GuildMemberInfo* GetGuildMemberInSort_ByIndex(int index) const;
    const pb::GuildSkillData* GetGuildSkillData(int skillId) const;
    /// The member whom the open member menu is about, while that member is in the guild.
    const pb::GuildMemberInfo* GetMenuMember() const { return GetMember(m_MenuMember); }
    static const char* GuildTitleToString(int title);

    void SelfCreditsChange(int credits);

    // For the NPC scripts and the HUD.
    void Active_Guild_List_Panel();
    void Active_Guild_Create_Panel();
    void Active_Guild_Leave_Panel();

    void onChangeMap() override {}
    void onLogout() override;

private:
    void RegisterProtocol();
    void RegisterUIEvent();

    // The model: GuildProxy.cpp
    pb::GuildMemberInfo* FindMember(const std::string& name);
    const pb::GuildMemberInfo* GetSelf() const;
    void AddMember(const pb::GuildMemberInfo& info);
    void RemoveMember(const std::string& name);
    void SetMemberInfo(const pb::GuildMemberInfo& info);
    void ChangeMemberTitle(const std::string& name, pb::GuildTitle title);
    void ClearMembers();
    void Req_GetGuildMemberList();
    void Req_UpdateGuildInfo();
    void handleResponseGetGuildMemberList(const pb::ResponseGetGuildMemberList& response);
    void handleNotifyGuildAddMember(const pb::NotifyGuildAddMember& notice);
    void handleNotifyGuildRemoveMember(const pb::NotifyGuildRemoveMember& notice);
    void handleNotifyUpdateGuildMember(const pb::NotifyUpdateGuildMember& notice);
    void handleNotifyChangeGuildTitle(const pb::NotifyChangeGuildTitle& notice);
    void handleNotifyUpdateGuildInfo(const pb::NotifyUpdateGuildInfo& notice);

    // The window, the info and member pages: GuildProxyWindow.cpp
    void RefreshGuildInfo() const;
    void RefreshGuildMembers() const;
    void RefreshGuildMembersSwitchInfo() const;
    std::string LastColumnOf(const pb::GuildMemberInfo& member, int64_t now) const;
    void Req_ChangeGuildNotice(const std::string& notice);
    void UI_Shortcut_Guild();
    void UI_Guild_Exit();
    void UI_Guild_Page(const VekMVC::Notification& note);
    void UI_GuildInfo_ModifyNotice();
    void UI_GuildMember_SwitchInfo();
    void UI_GuildMember_Authority();
    void handleNotifyChangeGuildNotice(const pb::NotifyChangeGuildNotice& notice);

    // Joining: GuildProxyJoining.cpp
    void RefreshGuildList() const;
    void RefreshGuildApplys() const;
    void Req_GetGuildList(int page);
    void Req_CreateGuild(const std::string& name);
    void Req_ApplyJoinGuild(const std::string& guild);
    void Req_InviteJoinGuild(const std::string& character);
    void Req_InviteResult(bool agree);
    void Req_GetApplyList();
    void Req_ProcessApply(int charId, bool agree);
    void Req_ChangeGuildRequire(int level, bool verify);
    void ProcessAllApplicants(bool agree);
    void UI_GuildList_Exit();
    void UI_GuildList_PrevPage();
    void UI_GuildList_NextPage();
    void UI_GuildList_ClickGuild(const VekMVC::Notification& note);
    void UI_GuildCreate_Exit();
    void UI_GuildCreate_Create();
    void UI_GuildMember_AddMember();
    void UI_GuildMember_Approve();
    void UI_GuildApprove_Exit();
    void UI_GuildApprove_PassOne(const VekMVC::Notification& note);
    void UI_GuildApprove_PassAll() { ProcessAllApplicants(true); }
    void UI_GuildApprove_RejectAll() { ProcessAllApplicants(false); }
    void UI_GuildApprove_Set();
    void UI_GuildSetCondition_Exit();
    bool Menu_ApplyJoin(void* row);
    bool CB_CreateGuild(void*);
    bool CB_AddMember(void*);
    bool CB_BeInviteJoinGuild(void* agree);
    void handleResponseGetGuildList(const pb::ResponseGetGuildList& response);
    void handleResponseCreateGuild(const pb::ResponseCreateGuild& response);
    void handleNotifyInviteJoinGuild(const pb::NotifyInviteJoinGuild& notice);
    void handleResponseGetApplyList(const pb::ResponseGetApplyList& response);
    void handleResponseChangeGuildRequire(const pb::ResponseChangeGuildRequire& response);

    // The member menu: GuildProxyMenu.cpp
    void UI_GuildMember_ClickMember(const VekMVC::Notification& note);
    /// Asks before acting on the member of the menu; the answer acts on that member only if still in the guild.
    void ConfirmOnMenuMember(GuildText question, bool (GuildProxy::*onOk)(void*));
    const pb::GuildMemberInfo* GetDialogMember() const { return GetMember(m_DialogMember); }
    void Req_GuildRemoveMember(const std::string& name);
    void Req_ChangeGuildTitle(const std::string& name, pb::GuildTitle title);
    bool Menu_RemoveMember(void*);
    bool CB_RemoveMember(void*);
    bool Menu_PromoteMaster(void*);
    bool CB_PromoteMaster(void*);
    bool Menu_PromotePost(void*);
    bool Menu_DemotePost(void*);
    bool Menu_LeaveGuild(void*);
    bool CB_LeaveGuild(void*);

    // Skills, level-up and contribution: GuildProxySkills.cpp
    bool IsManager() const;
    void RefreshGuildScience() const;
    void RefreshGuildSkills() const;
    void Req_GuildUpgrade();
    void Req_GetGuildSkill();
    void Req_GuildDevelopSkill(int skillId, int level);
    void Req_GuildLearnSkill(int skillId, int level);
    void Req_GuildDonateResource(int ore, int crystal);
    void UI_GuildScience_LevelUp();
    void UI_GuildSkill_LevelUp(const VekMVC::Notification& note);
    void UI_GuildInfo_Contribute();
    void UI_GuildContribute_Click_Ore();
    void UI_GuildContribute_Click_Crystal();
    void UI_GuildContribute_Contribute();
    void UI_GuildContribute_Exit();
    bool CB_ContributeOre(void* count);
    bool CB_ContributeCrystal(void* count);
    void handleNotifyGuildUpgrade(const pb::NotifyGuildUpgrade& notice);
    void handleNotifyGetGuildSkill(const pb::NotifyGetGuildSkill& notice);
    void handleNotifyGuildDevelopSkill(const pb::NotifyGuildDevelopSkill& notice);
    void handleResponseGuildLearnSkill(const pb::ResponseGuildLearnSkill& response);
    void handleNotifyGuildDonateResource(const pb::NotifyGuildDonateResource& notice);

    int m_GuildPage = 0;
    int m_ListPage = 0;
    int m_ListMaxPage = 0;
    google::protobuf::RepeatedPtrField<pb::GuildInfo> m_GuildList;
    google::protobuf::RepeatedPtrField<pb::GuildMemberInfo> m_Members;
    std::set<pb::GuildMemberInfo*, MemberSort> m_SortedMembers;
    /// Whether a whole member list has come since the login or the joining; pushes alone may hold only a few.
    bool m_MembersComplete = false;
    bool m_ShowOnlineState = true;
    google::protobuf::RepeatedPtrField<pb::GuildApplyInfo> m_Applicants;
    pb::GuildInfo m_GuildInfo;
    int m_PendingRequireLevel = 0;
    bool m_PendingRequireVerify = false;
    /// The applications were shown when the conditions took their place.
    bool m_ApplicationsWait = false;
    bool m_NoticeChanging = false;
    int m_DonateOre = 0;
    int m_DonateCrystal = 0;
    google::protobuf::RepeatedPtrField<pb::GuildSkillData> m_GuildSkills;
    // By name, since any login re-sorts the members.
    std::string m_MenuMember;
    std::string m_DialogMember;
};
