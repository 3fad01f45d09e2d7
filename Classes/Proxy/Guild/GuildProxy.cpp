/*
 * Keeps the client's picture of the player's guild and joins the server's messages to the guild
 * panels. The constructor registers both sides: messages by their operation, clicks by their
 * notification. The members are held twice, as the records in m_Members and as pointers to them in
 * m_SortedMembers, which gives the order for display. Every change must keep the two in step, so
 * it goes through the methods of the model section. The handlers change the model first and then
 * refresh the views that read it.
 */
#include "Proxy/Guild/GuildProxy.h"

#include <iterator>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Say.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Guild/GuildApprovePanel.h"
#include "UI/Guild/GuildContributePanel.h"
#include "UI/Guild/GuildCreatePanel.h"
#include "UI/Guild/GuildInfoFence.h"
#include "UI/Guild/GuildListPanel.h"
#include "UI/Guild/GuildMemberFence.h"
#include "UI/Guild/GuildPanel.h"
#include "UI/Guild/GuildSetConditionPanel.h"
#include "UI/Guild/GuildStudyFences.h"
#include "UI/Hud/ShortcutPanel.h"
#include "Vek/Format.h"

GuildProxy::GuildProxy() : Proxy("GuildProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

// Requests and handlers do not pair off one to one. Applying to join, answering an invitation and
// processing an application have no handler of their own here, while an added or updated member is
// only ever told by the server. A new operation needs an entry in each list it takes part in.
void GuildProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestCreateGuild>(pb::MSG_GUILD, pb::OP_GUILD_CREATE_GUILD);
    RegisterRequest<pb::RequestGetGuildList>(pb::MSG_GUILD, pb::OP_GUILD_GET_GUILD_LIST);
    RegisterRequest<pb::RequestGetGuildMemberList>(pb::MSG_GUILD, pb::OP_GUILD_GET_MEMBER_LIST);
    RegisterRequest<pb::RequestApplyJoinGuild>(pb::MSG_GUILD, pb::OP_GUILD_APPLY_JOIN);
    RegisterRequest<pb::RequestInviteJoinGuild>(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN);
    RegisterRequest<pb::RequestInviteResult>(pb::MSG_GUILD, pb::OP_GUILD_INVITE_RESULT);
    RegisterRequest<pb::RequestGuildRemoveMember>(pb::MSG_GUILD, pb::OP_GUILD_REMOVE_MEMBER);
    RegisterRequest<pb::RequestChangeGuildTitle>(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_TITLE);
    RegisterRequest<pb::RequestChangeGuildNotice>(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_NOTICE);
    RegisterRequest<pb::RequestChangeGuildRequire>(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_REQUIRE);
    RegisterRequest<pb::RequestGetApplyList>(pb::MSG_GUILD, pb::OP_GUILD_GET_APPLY_LIST);
    RegisterRequest<pb::RequestProcessApply>(pb::MSG_GUILD, pb::OP_GUILD_PROCESS_APPLY);
    RegisterRequest<pb::RequestUpdateGuildInfo>(pb::MSG_GUILD, pb::OP_GUILD_UPDATE_GUILD_INFO);
    RegisterRequest<pb::RequestGuildDonateResource>(pb::MSG_GUILD, pb::OP_GUILD_DONATE_RESOURCE);
    RegisterRequest<pb::RequestGuildUpgrade>(pb::MSG_GUILD, pb::OP_GUILD_UPGRADE);
    RegisterRequest<pb::RequestGuildDevelopSkill>(pb::MSG_GUILD, pb::OP_GUILD_DEVELOP_SKILL);
    RegisterRequest<pb::RequestGuildLearnSkill>(pb::MSG_GUILD, pb::OP_GUILD_LEARN_SKILL);
    RegisterRequest<pb::RequestGetGuildSkill>(pb::MSG_GUILD, pb::OP_GUILD_GET_SKILL_INFO);

    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_CREATE_GUILD, &GuildProxy::handleResponseCreateGuild);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_GET_GUILD_LIST, &GuildProxy::handleResponseGetGuildList);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_GET_MEMBER_LIST, &GuildProxy::handleResponseGetGuildMemberList);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, &GuildProxy::handleNotifyInviteJoinGuild);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_REMOVE_MEMBER, &GuildProxy::handleNotifyGuildRemoveMember);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_ADD_MEMBER, &GuildProxy::handleNotifyGuildAddMember);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_TITLE, &GuildProxy::handleNotifyChangeGuildTitle);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_NOTICE, &GuildProxy::handleNotifyChangeGuildNotice);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_REQUIRE, &GuildProxy::handleResponseChangeGuildRequire);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_UPDATE_MEMBER, &GuildProxy::handleNotifyUpdateGuildMember);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_GET_APPLY_LIST, &GuildProxy::handleResponseGetApplyList);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_UPDATE_GUILD_INFO, &GuildProxy::handleNotifyUpdateGuildInfo);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_DONATE_RESOURCE, &GuildProxy::handleNotifyGuildDonateResource);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_UPGRADE, &GuildProxy::handleNotifyGuildUpgrade);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_DEVELOP_SKILL, &GuildProxy::handleNotifyGuildDevelopSkill);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_LEARN_SKILL, &GuildProxy::handleResponseGuildLearnSkill);
    BindHandler(pb::MSG_GUILD, pb::OP_GUILD_GET_SKILL_INFO, &GuildProxy::handleNotifyGetGuildSkill);
}

// The panels only announce what was pressed, and these entries tie each announcement to the method
// that acts on it.
void GuildProxy::RegisterUIEvent() {
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_GUILD, &GuildProxy::UI_Shortcut_Guild);
    Observe(GuildPanel::UI_GUILD_EXIT, &GuildProxy::UI_Guild_Exit);
    Observe(GuildPanel::UI_GUILD_PAGE, &GuildProxy::UI_Guild_Page);
    Observe(GuildInfoFence::UI_GUILDINFO_CONTRIBUTE, &GuildProxy::UI_GuildInfo_Contribute);
    Observe(GuildInfoFence::UI_GUILDINFO_MODIFYNOTICE, &GuildProxy::UI_GuildInfo_ModifyNotice);
    Observe(GuildMemberFence::UI_GUILDMEMBER_CLICK_MEMBER, &GuildProxy::UI_GuildMember_ClickMember);
    Observe(GuildMemberFence::UI_GUILDMEMBER_Authority, &GuildProxy::UI_GuildMember_Authority);
    Observe(GuildMemberFence::UI_GUILDMEMBER_Approve, &GuildProxy::UI_GuildMember_Approve);
    Observe(GuildMemberFence::UI_GUILDMEMBER_Add, &GuildProxy::UI_GuildMember_AddMember);
    Observe(GuildMemberFence::UI_GUILDMEMBER_SWITCH_INFO, &GuildProxy::UI_GuildMember_SwitchInfo);
    Observe(GuildListPanel::UI_GUILDLIST_EXIT, &GuildProxy::UI_GuildList_Exit);
    Observe(GuildListPanel::UI_GUILDLIST_CLICK_GUILD, &GuildProxy::UI_GuildList_ClickGuild);
    Observe(GuildListPanel::UI_GUILDLIST_PREV_PAGE, &GuildProxy::UI_GuildList_PrevPage);
    Observe(GuildListPanel::UI_GUILDLIST_NEXT_PAGE, &GuildProxy::UI_GuildList_NextPage);
    Observe(GuildApprovePanel::UI_GUILDAPPROVE_EXIT, &GuildProxy::UI_GuildApprove_Exit);
    Observe(GuildApprovePanel::UI_GUILDAPPROVE_PASS, &GuildProxy::UI_GuildApprove_PassOne);
    Observe(GuildApprovePanel::UI_GUILDAPPROVE_PASSALL, &GuildProxy::UI_GuildApprove_PassAll);
    Observe(GuildApprovePanel::UI_GUILDAPPROVE_SET, &GuildProxy::UI_GuildApprove_Set);
    Observe(GuildApprovePanel::UI_GUILDAPPROVE_REJECTALL, &GuildProxy::UI_GuildApprove_RejectAll);
    Observe(GuildCreatePanel::UI_GUILDCREATE_EXIT, &GuildProxy::UI_GuildCreate_Exit);
    Observe(GuildCreatePanel::UI_GUILDCREATE_CREATE, &GuildProxy::UI_GuildCreate_Create);
    Observe(GuildSetConditionPanel::UI_GUILDSETCONDITION_EXIT, &GuildProxy::UI_GuildSetCondition_Exit);
    Observe(GuildScienceFence::UI_GUILDSCIENCE_LEVELUP, &GuildProxy::UI_GuildScience_LevelUp);
    Observe(GuildSkillFence::UI_GUILDSKILL_LEVELUP, &GuildProxy::UI_GuildSkill_LevelUp);
    Observe(GuildContributePanel::UI_GUILDCONTRIBUTE_EXIT, &GuildProxy::UI_GuildContribute_Exit);
    Observe(GuildContributePanel::UI_GUILDCONTRIBUTE_CONTRIBUTE, &GuildProxy::UI_GuildContribute_Contribute);
    Observe(GuildContributePanel::UI_GUILDCONTRIBUTE_CLICK_ORE, &GuildProxy::UI_GuildContribute_Click_Ore);
    Observe(GuildContributePanel::UI_GUILDCONTRIBUTE_CLICK_CRYSTAL, &GuildProxy::UI_GuildContribute_Click_Crystal);
}

// Orders by title, then online before offline, then the higher level, then the name. Of two plain
// members who are both online, level 30 stands before level 20. The name comes last so that two
// different members do not count as equal, since erasing one by its key could then hit the other.
bool GuildProxy::MemberSort::operator()(const pb::GuildMemberInfo* a, const pb::GuildMemberInfo* b) const {
    if (a->title() != b->title()) {
        // Plain members come last whatever the number of their title. If a is plain the answer is
        // false at once; if only b is plain it is true; if both hold a title, the smaller number
        // goes first.
        return a->title() != pb::GUILD_MEMBER && (b->title() == pb::GUILD_MEMBER || a->title() < b->title());
    }
    if (a->online() != b->online()) return a->online();
    if (a->level() != b->level()) return a->level() > b->level();
    return a->name() < b->name();
}

// Look-ups

const pb::GuildMemberInfo* GuildProxy::GetMember(const std::string& name) const {
    // The pointer leads into m_Members, so it must not be kept past a removal or a new list. An
    // unknown name gives null.
    for (const pb::GuildMemberInfo& member : m_Members) {
        if (member.name() == name) return &member;
    }
    return nullptr;
}

pb::GuildMemberInfo* GuildProxy::FindMember(const std::string& name) {
    for (pb::GuildMemberInfo& member : m_Members) {
        if (member.name() == name) return &member;
    }
    return nullptr;
}

const pb::GuildMemberInfo* GuildProxy::GetSelf() const {
    // Null while the player has no guild or the member list has not brought the player's own entry
    // yet.
    return GetMember(CharInfoProxy::Instance()->charBase.charname());
}

const pb::GuildMemberInfo* GuildProxy::GetGuildMemberInSort_ByIndex(int index) const {
    // With 3 members, 0 to 2 are valid, and 3 gives null.
    if (index < 0 || index >= std::ssize(m_SortedMembers)) return nullptr;
    // The sorted members have no access by index, so this walks from the first one on.
    return *std::next(m_SortedMembers.begin(), index);
}

const pb::GuildSkillData* GuildProxy::GetGuildSkillData(int skillId) const {
    for (const pb::GuildSkillData& skill : m_GuildSkills) {
        if (skill.id() == skillId) return &skill;
    }
    // A skill the server has not listed has no entry, and callers must be ready for null.
    return nullptr;
}

const char* GuildProxy::GuildTitleToString(int title) {
    switch (title) {
        // The pointer leads into the stored text, so it is good only as long as that text is.
        case pb::GUILD_MEMBER: return TextOrEmpty(GuildText::Member).c_str();
        case pb::GUILD_MASTER: return TextOrEmpty(GuildText::Master).c_str();
        // Two different titles are shown with the same word, so the text cannot be turned back
        // into a title.
        case pb::GUILD_SECOND:
        case pb::GUILD_THIRD: return TextOrEmpty(GuildText::Second).c_str();
        default: return "";
    }
}

void GuildProxy::SelfCreditsChange(int credits) {
    if (pb::GuildMemberInfo* self = FindMember(CharInfoProxy::Instance()->charBase.charname())) {
        // Can be changed in place, without taking the member out of m_SortedMembers, because
        // MemberSort does not look at credits.
        self->set_credits(credits);
    }
    RefreshGuildInfo();
}

// The model

void GuildProxy::AddMember(const pb::GuildMemberInfo& info) {
    // The container keeps each message in its own allocation, so the pointer stays good when more
    // members are added.
    pb::GuildMemberInfo* member = m_Members.Add();
    *member = info;
    // Inserted only once the record is filled, as the sorting reads its title, online state, level
    // and name.
    m_SortedMembers.insert(member);
}

void GuildProxy::RemoveMember(const std::string& name) {
    for (int index = 0; index < m_Members.size(); ++index) {
        if (m_Members.Get(index).name() != name) continue;
        // Must come before the deletion: finding the entry compares the member's fields, and a
        // pointer left behind would lead to a deleted record.
        m_SortedMembers.erase(m_Members.Mutable(index));
        // The members behind it move up by one index, but their records stay where they are, so
        // the other sorted pointers remain good.
        m_Members.DeleteSubrange(index, 1);
        return;
    }
}

void GuildProxy::SetMemberInfo(const pb::GuildMemberInfo& info) {
    pb::GuildMemberInfo* member = FindMember(info.name());
    // An update for someone not in the list is ignored, not added.
    if (!member) return;
    // Taken out while the old values still hold, and put back after the change. Altering title,
    // online state or level in place would leave the member at the wrong spot, where later
    // searches could miss it.
    m_SortedMembers.erase(member);
    member->set_level(info.level());
    member->set_online(info.online());
    member->set_offlinetime(info.offlinetime());
    member->set_race(info.race());
    member->set_credits(info.credits());
    member->set_title(info.title());
    m_SortedMembers.insert(member);
}

void GuildProxy::ChangeMemberTitle(const std::string& name, pb::GuildTitle title) {
    pb::GuildMemberInfo* member = FindMember(name);
    if (!member) return;
    m_SortedMembers.erase(member);
    // The title is the first thing sorted by, so the same removal and return is needed here.
    member->set_title(title);
    m_SortedMembers.insert(member);
}

void GuildProxy::ClearMembers() {
    // The pointers go before the records they lead to.
    m_SortedMembers.clear();
    m_Members.Clear();
    // Stays false until a whole list arrives, so that single members added meanwhile are not taken
    // for the full guild.
    m_MembersComplete = false;
}

void GuildProxy::Req_GetGuildMemberList() {
    // Carries no data. The answer replaces the whole list in handleResponseGetGuildMemberList.
    SendCmd(pb::RequestGetGuildMemberList());
}

void GuildProxy::Req_UpdateGuildInfo() {
    SendCmd(pb::RequestUpdateGuildInfo());
}

void GuildProxy::handleResponseGetGuildMemberList(const pb::ResponseGetGuildMemberList& response) {
    // The response is the full list, so the old members are dropped rather than merged.
    ClearMembers();
    for (const pb::GuildMemberInfo& member : response.member_list()) AddMember(member);
    m_MembersComplete = true;
    RefreshGuildMembers();
}

void GuildProxy::handleNotifyGuildAddMember(const pb::NotifyGuildAddMember& notice) {
    const pb::GuildMemberInfo& member = notice.member_info();
    // The same notice tells the members of a newcomer and the newcomer of having joined, so both
    // cases are handled here.
    const bool self = CharInfoProxy::Instance()->IsSelf(member.name());
    // Those who were there before the player are still to come.
    if (self) m_MembersComplete = false;
    // The list of guilds is for those who have none.
    if (self) UIAdmin::SetVisible<GuildListPanel>(false);
    AddMember(member);
    // Counted from the local list, so the number shown changes without waiting for new guild info.
    m_GuildInfo.set_cur_member(m_Members.size());
    RefreshGuildMembers();
    RefreshGuildInfo();
    MainProxy::ShowCommonString(self ? TextOrEmpty(GuildText::YouJoined)
                                     : UtilityHelper::format(TextById(GuildText::Joined), member.name()));
}

void GuildProxy::handleNotifyGuildRemoveMember(const pb::NotifyGuildRemoveMember& notice) {
    RemoveMember(notice.name());
    m_GuildInfo.set_cur_member(m_Members.size());
    // Leaving oneself ends the whole guild state, whereas another's departure costs only one entry
    // and a message.
    if (CharInfoProxy::Instance()->IsSelf(notice.name())) {
        Say(GuildText::YouLeft);
        ClearMembers();
        // Also wipes the member count that was set just above.
        m_GuildInfo.Clear();
        CharInfoProxy::Instance()->AfterLeaveGuild();
        UIAdmin::SetVisible<GuildPanel>(false);
    } else {
        MainProxy::ShowCommonString(UtilityHelper::format(TextById(GuildText::Left), notice.name()));
    }
    // Done in both cases and last, so that the views are drawn from the final state.
    RefreshGuildMembers();
    RefreshGuildInfo();
}

void GuildProxy::handleNotifyUpdateGuildMember(const pb::NotifyUpdateGuildMember& notice) {
    // Only one member changes, and the completeness of the list is not affected.
    SetMemberInfo(notice.info());
    RefreshGuildMembers();
    RefreshGuildInfo();
}

void GuildProxy::handleNotifyChangeGuildTitle(const pb::NotifyChangeGuildTitle& notice) {
    // May move the member to another place in the order, so the member view is redrawn as well as
    // the guild info.
    ChangeMemberTitle(notice.name(), notice.title());
    RefreshGuildMembers();
    RefreshGuildInfo();
}

void GuildProxy::handleNotifyUpdateGuildInfo(const pb::NotifyUpdateGuildInfo& notice) {
    // Replaces the whole record, including the member count that the join and leave notices keep
    // up locally.
    m_GuildInfo = notice.guild_info();
    RefreshGuildInfo();
    RefreshGuildScience();
    RefreshGuildSkills();
}

void GuildProxy::onLogout() {
    // The online state is shown again after a logout, whatever the player had switched to.
    m_ShowOnlineState = true;
    m_GuildList.Clear();
    // Also marks the list as incomplete, so the members of the next login do not pass for a full
    // list before it arrives.
    ClearMembers();
    m_ListPage = 0;
    m_ListMaxPage = 0;
    m_MenuMember.clear();
    m_DialogMember.clear();
}
