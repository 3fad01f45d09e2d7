/*
 * Runs the guild window: opens and closes it, swaps the content behind its tabs, and fills the
 * info and member pages from the guild data the proxy holds. A tab click stores the page number,
 * puts that page's fence into the panel, then redraws it or asks the server for its data. The
 * refreshes for the info and member pages return early while their page is not shown, so a message
 * handler can update the data and call them at any time. The member page's last column has two
 * meanings, chosen by m_ShowOnlineState, which both the column title and the rows must follow.
 */
#include <algorithm>
#include <string>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Say.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "Store/Wording.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Guild/GuildAuthDescPanel.h"
#include "UI/Guild/GuildInfoFence.h"
#include "UI/Guild/GuildMemberFence.h"
#include "UI/Guild/GuildPanel.h"
#include "UI/Guild/GuildStudyFences.h"
#include "Vek/Format.h"

namespace {

constexpr Rgb3 kOnline{255, 255, 255};
constexpr Rgb3 kOffline{194, 194, 194};

}  // namespace

// Opening and the tabs

void GuildProxy::UI_Shortcut_Guild() {
    // A player without a guild gets the guild list instead, and no guild request is sent.
    if (CharInfoProxy::Instance()->guildName.empty()) return Active_Guild_List_Panel();
    // The member list is requested only until it is complete, while the guild info is requested on
    // every opening.
    if (!m_MembersComplete) Req_GetGuildMemberList();
    Req_UpdateGuildInfo();
    GuildPanel* panel = UIAdmin::SetVisible<GuildPanel>(true);
    m_GuildPage = GuildPanel::PAGE_INFO;
    panel->SetContentRoot(GuildInfoFence::Instance());
    panel->SelectPage(GuildPanel::PAGE_INFO);
}

void GuildProxy::UI_Guild_Exit() {
    UIAdmin::SetVisible<GuildPanel>(false);
}

void GuildProxy::UI_Guild_Page(const VekMVC::Notification& note) {
    GuildPanel* panel = UIAdmin::FetchPanel<GuildPanel>();
    // The page number is carried in the body pointer itself, so the pointer must not be
    // dereferenced.
    m_GuildPage = Vek::PtrToInt(note.getBody());
    switch (m_GuildPage) {
        case GuildPanel::PAGE_INFO: panel->SetContentRoot(GuildInfoFence::Instance()); return RefreshGuildInfo();
        case GuildPanel::PAGE_MEMBERS:
            panel->SetContentRoot(GuildMemberFence::Instance());
            // The column title depends on the same flag that LastColumnOf reads, so it is set
            // again each time the tab is entered.
            GuildMemberFence::Instance()->SetSwitchInfo(
                TextOrEmpty(m_ShowOnlineState ? GuildText::State : GuildText::Contribution));
            return RefreshGuildMembers();
        case GuildPanel::PAGE_SKILLS: panel->SetContentRoot(GuildSkillFence::Instance()); return Req_GetGuildSkill();
        case GuildPanel::PAGE_SCIENCE:
            panel->SetContentRoot(GuildScienceFence::Instance());
            return RefreshGuildScience();
        default: return;
    }
}

// The info page

void GuildProxy::RefreshGuildInfo() const {
    GuildInfoFence* page = GuildInfoFence::Shown();
    if (!page) return;
    const pb::GuildInfo& info = m_GuildInfo;
    page->SetGuildInfo(
        info.name(), std::to_string(info.level()), UtilityHelper::format("%d/%d", info.cur_member(), info.max_member()),
        std::to_string(info.resource1()), std::to_string(info.resource2()), std::to_string(info.credits()));
    page->SetContent(info.notice(), info.notice());
    // The guild's own figures are filled in first because they need no member record. Without a
    // record of the player, the personal figures and the right to edit stay as they were on the
    // page.
    const pb::GuildMemberInfo* self = GetSelf();
    if (!self) return;
    page->SetGuildSelfInfo(GuildTitleToString(self->title()), std::to_string(self->credits()));
    // Every title except GUILD_MEMBER may edit the notice.
    page->SetNoticeModiyable(self->title() != pb::GUILD_MEMBER);
}

void GuildProxy::UI_GuildInfo_ModifyNotice() {
    const std::string notice = GuildInfoFence::Instance()->GetContent();
    // An unchanged text sends nothing, and so leaves m_NoticeChanging unset.
    if (notice != m_GuildInfo.notice()) Req_ChangeGuildNotice(notice);
}

void GuildProxy::Req_ChangeGuildNotice(const std::string& notice) {
    pb::RequestChangeGuildNotice request;
    request.set_notice(notice);
    SendCmd(request);
    // Kept until the next notice change arrives, where it decides whether the player is told about
    // it.
    m_NoticeChanging = true;
}

void GuildProxy::handleNotifyChangeGuildNotice(const pb::NotifyChangeGuildNotice& notice) {
    // The text must be stored before the refresh, which reads it back from m_GuildInfo.
    m_GuildInfo.set_notice(notice.notice());
    RefreshGuildInfo();
    if (m_NoticeChanging) Say(GuildText::NoticeChanged);
    m_NoticeChanging = false;
}

// The member page

std::string GuildProxy::LastColumnOf(const pb::GuildMemberInfo& member, int64_t now) const {
    if (!m_ShowOnlineState) return std::to_string(member.credits());
    if (member.online()) return TextOrEmpty(GuildText::Online);
    // The clocks may disagree, so the difference is clamped before the cast to unsigned. With now
    // at 1000, an offlinetime of 400 gives 600 seconds, while 1005 would give -5 and becomes 0
    // instead of a huge number.
    return UtilityHelper::stringTime(
        static_cast<unsigned>(std::clamp<int64_t>(now - member.offlinetime(), 0, INT32_MAX)));
}

void GuildProxy::RefreshGuildMembers() const {
    GuildMemberFence* page = GuildMemberFence::Shown();
    if (!page) return;
    page->ResetMembers(m_Members.size());
    const int64_t now = MainProxy::Instance()->GetServerTime();
    int row = 0;
    int online = 0;
    for (const pb::GuildMemberInfo* member : m_SortedMembers) {
        // The row is used up before the race is looked up, so a member of unknown race leaves a
        // blank row and the later ones keep their place. RefreshGuildMembersSwitchInfo counts rows
        // the same way.
        const int index = row++;
        const Store::RaceCommonInfo* race = RaceCommonReader::Find(member->race());
        if (!race) {
            page->BlankMember(index);
            continue;
        }
        if (member->online()) ++online;
        page->SetMembers(index, member->name(), race->name, std::to_string(member->level()),
                         GuildTitleToString(member->title()), LastColumnOf(*member, now),
                         member->online() ? kOnline : kOffline, index);
    }
    // A record that the order takes for another's twin has no row of its own.
    for (; row < m_Members.size(); ++row) page->BlankMember(row);
    page->SetOnlineInfo(UtilityHelper::format("%d/%d", online, m_Members.size()));
    const pb::GuildMemberInfo* self = GetSelf();
    // Without a record of the player this is false, which disables all three buttons.
    const bool manager = self && self->title() != pb::GUILD_MEMBER;
    page->SetButtonEnable(manager, manager, manager);
    page->SetButtonApproveTag(MainProxy::Instance()->GetGamePromptCount(pb::PromptGuildApplyFor) > 0);
}

// Rewrites only the last column. It relies on RefreshGuildMembers having laid out the rows from
// the same m_SortedMembers order.
void GuildProxy::RefreshGuildMembersSwitchInfo() const {
    GuildMemberFence* page = GuildMemberFence::Shown();
    if (!page) return;
    const int64_t now = MainProxy::Instance()->GetServerTime();
    int row = 0;
    for (const pb::GuildMemberInfo* member : m_SortedMembers) {
        const int index = row++;
        // Rows blanked for an unknown race are passed over, so that no lone value appears in them.
        if (RaceCommonReader::Find(member->race())) page->SetMemberSwitchInfo(index, LastColumnOf(*member, now));
    }
}

void GuildProxy::UI_GuildMember_SwitchInfo() {
    // The flag has to flip first, since both the title and the rows are derived from it.
    m_ShowOnlineState = !m_ShowOnlineState;
    GuildMemberFence::Instance()->SetSwitchInfo(
        TextOrEmpty(m_ShowOnlineState ? GuildText::State : GuildText::Contribution));
    RefreshGuildMembersSwitchInfo();
}

void GuildProxy::UI_GuildMember_Authority() {
    UIAdmin::SetVisible<GuildAuthDescPanel>(true);
}
