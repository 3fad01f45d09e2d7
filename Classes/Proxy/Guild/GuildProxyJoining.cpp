/*
 * Handles the ways into a guild: browsing and applying, founding one, answering invitations, and,
 * for those inside, approving applicants and setting the joining conditions. Clicks and menu
 * callbacks turn into requests; the replies replace the cached list or applicants, and the Refresh
 * methods redraw the panels from that cache. Row numbers travel packed into the pointer of a
 * notification or callback, so they are checked against the present list when they come back.
 * Conditions of joining are held as pending values until the answer confirms them.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/CommonText.h"
#include "Proxy/Confirm.h"
#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Names.h"
#include "Proxy/Say.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/InputPanel.h"
#include "UI/Dialog/MenuPanel.h"
#include "UI/Guild/GuildApprovePanel.h"
#include "UI/Guild/GuildCreatePanel.h"
#include "UI/Guild/GuildListPanel.h"
#include "UI/Guild/GuildSetConditionPanel.h"
#include "Vek/Format.h"

namespace {

constexpr Rgb3 kTooLow{255, 128, 128};

}  // namespace

// The list of guilds

void GuildProxy::Active_Guild_List_Panel() {
    // The list opens emptied, so rows from an earlier visit are not shown while page 1 is on its
    // way. Pages count from 1.
    UIAdmin::SetVisible<GuildListPanel>(true)->ResetGuilds(0);
    Req_GetGuildList(1);
}

void GuildProxy::Req_GetGuildList(int page) {
    pb::RequestGetGuildList request;
    request.set_page(page);
    SendCmd(request);
}

void GuildProxy::handleResponseGetGuildList(const pb::ResponseGetGuildList& response) {
    // The page number is taken from the answer and not from the request, so the previous and next
    // buttons step from the page that is really held.
    m_ListPage = response.page();
    m_ListMaxPage = response.max_page();
    m_GuildList = response.guild_list();
    RefreshGuildList();
}

void GuildProxy::RefreshGuildList() const {
    // Makes the panel visible itself, so the arrival of a page is enough to open the window.
    GuildListPanel* panel = UIAdmin::SetVisible<GuildListPanel>(true);
    panel->ResetGuilds(m_GuildList.size());
    const int level = CharInfoProxy::Instance()->charBase.level();
    for (int row = 0; row < m_GuildList.size(); ++row) {
        const pb::GuildInfo& guild = m_GuildList.Get(row);
        // The colour of the level is only a hint and does not block applying. A character of level
        // 29 sees a guild that requires 30 in kTooLow; at level 30 it is white.
        panel->SetGuild(row, guild.name(), guild.master(), UtilityHelper::format("%d", guild.level()),
                        level < guild.require_level() ? kTooLow : Engine::kWhite,
                        UtilityHelper::format("%d/%d", guild.cur_member(), guild.max_member()),
                        UtilityHelper::format("%s:%d", TextById(GuildText::LevelCondition), guild.require_level()),
                        TextOrEmpty(guild.require_verify() ? GuildText::NeedsApproval : GuildText::FreeToJoin), row);
    }
    panel->SetPage(UtilityHelper::format("%d/%d", m_ListPage, m_ListMaxPage));
}

void GuildProxy::UI_GuildList_Exit() {
    UIAdmin::SetVisible<GuildListPanel>(false);
}

void GuildProxy::UI_GuildList_PrevPage() {
    // Page 5 leads to 4, while 2 and anything lower lead to 1. On page 1 the target equals the
    // current page and nothing is sent.
    const int target = m_ListPage < 3 ? 1 : m_ListPage - 1;
    if (target != m_ListPage) Req_GetGuildList(target);
}

void GuildProxy::UI_GuildList_NextPage() {
    // On page 3 of 7 this asks for 4; on 7 of 7 the target stays 7 and nothing is sent. Before the
    // first answer both numbers are 0, which sends nothing either.
    const int target = std::min(m_ListPage + 1, m_ListMaxPage);
    if (target != m_ListPage) Req_GetGuildList(target);
}

void GuildProxy::UI_GuildList_ClickGuild(const VekMVC::Notification& note) {
    const int row = Vek::PtrToInt(note.getBody());
    if (row < 0 || row >= m_GuildList.size()) return;
    const Point at = UIAdmin::FetchPanel<GuildListPanel>()->m_ClickPoint;
    MenuPanel::Open({{Vek::MakeCallBack(this, &GuildProxy::Menu_ApplyJoin, Vek::IntToPtr(row)),
                      TextOrEmpty(GuildText::Apply), Engine::kWhite}},
                    MENU_GUILD_LIST, at);
}

bool GuildProxy::Menu_ApplyJoin(void* row) {
    const int index = Vek::PtrToInt(row);
    // Checked again because another page may have replaced the list while the menu was open, and a
    // shorter one may lack this row.
    if (index >= 0 && index < m_GuildList.size()) Req_ApplyJoinGuild(m_GuildList.Get(index).name());
    return true;
}

void GuildProxy::Req_ApplyJoinGuild(const std::string& guild) {
    pb::RequestApplyJoinGuild request;
    request.set_name(guild);
    SendCmd(request);
}

// Founding a guild

void GuildProxy::Active_Guild_Create_Panel() {
    GuildCreatePanel* panel = UIAdmin::SetVisible<GuildCreatePanel>(true);
    // A negative price is raised to 0 before the cast; otherwise -1 would become
    // 18446744073709551615 as an unsigned value.
    panel->SetCostPrice(static_cast<uint64_t>(
        static_cast<int64_t>(std::max(MainProxy::Instance()->GetGameConfig().create_guild_money(), 0))));
    panel->SetHasPrice(CharInfoProxy::Instance()->charBase.money());
}

void GuildProxy::UI_GuildCreate_Exit() {
    UIAdmin::SetVisible<GuildCreatePanel>(false);
}

void GuildProxy::UI_GuildCreate_Create() {
    const std::string name = UIAdmin::FetchPanel<GuildCreatePanel>()->GetInputName();
    // The panel is only hidden here. CB_CreateGuild fetches it again and reads the name from its
    // input, so the text has to survive until the question is answered.
    UIAdmin::SetVisible<GuildCreatePanel>(false);
    Confirm(UtilityHelper::format(TextById(GuildText::ConfirmCreate),
                                  MainProxy::Instance()->GetGameConfig().create_guild_money(), name),
            Vek::MakeCallBack(this, &GuildProxy::CB_CreateGuild, Vek::IntToPtr(1)));
}

// Runs after the player agrees, and this is where the name is checked: an empty or unshowable one
// ends in a message and no request. The bound pointer value is not used.
bool GuildProxy::CB_CreateGuild(void*) {
    GuildCreatePanel* panel = UIAdmin::FetchPanel<GuildCreatePanel>();
    const std::string name = panel->GetInputName();
    if (name.empty()) {
        Say(GuildText::NameMissing);
        return true;
    }
    if (!IsShowableName(name)) {
        Say(GuildText::NameForbidden);
        return true;
    }
    Req_CreateGuild(name);
    UIAdmin::SetVisible<GuildCreatePanel>(false);
    return true;
}

void GuildProxy::Req_CreateGuild(const std::string& name) {
    pb::RequestCreateGuild request;
    request.set_name(name);
    SendCmd(request);
}

void GuildProxy::handleResponseCreateGuild(const pb::ResponseCreateGuild& response) {
    if (response.result() != 0) return;
    Say(GuildText::Created);
    // The answer itself stores nothing about the new guild, so the member list is requested to
    // bring the founder's membership into the model.
    Req_GetGuildMemberList();
}

// Invitations

void GuildProxy::UI_GuildMember_AddMember() {
    InputPanel* panel = UIAdmin::SetVisible<InputPanel>(true);
    // Cleared so that text left from an earlier use of the panel is not offered as a character
    // name.
    panel->SetInput("");
    panel->SetInputOkFunction(Vek::MakeCallBack(this, &GuildProxy::CB_AddMember), TextById(CommonText::Ok));
}

bool GuildProxy::CB_AddMember(void*) {
    const std::string name = UIAdmin::FetchPanel<InputPanel>()->GetInput();
    UIAdmin::SetVisible<InputPanel>(false);
    if (!name.empty()) Req_InviteJoinGuild(name);
    return true;
}

void GuildProxy::Req_InviteJoinGuild(const std::string& character) {
    pb::RequestInviteJoinGuild request;
    request.set_charname(character);
    SendCmd(request);
}

void GuildProxy::handleNotifyInviteJoinGuild(const pb::NotifyInviteJoinGuild& notice) {
    // Yes and no both arrive in the one callback, which tells them apart by its argument: non-null
    // accepts, null declines.
    AskToAccept(UtilityHelper::format(TextById(GuildText::Invitation), notice.charname(), notice.guildname()), this,
                &GuildProxy::CB_BeInviteJoinGuild);
}

bool GuildProxy::CB_BeInviteJoinGuild(void* agree) {
    Req_InviteResult(agree != nullptr);
    return true;
}

void GuildProxy::Req_InviteResult(bool agree) {
    // The request names neither the guild nor the inviter; it carries the bare answer as 1 or 0.
    pb::RequestInviteResult request;
    request.set_agree(agree ? 1 : 0);
    SendCmd(request);
}

// Applications

void GuildProxy::UI_GuildMember_Approve() {
    // The answer is drawn only into a visible panel, so the panel must be up by the time
    // RefreshGuildApplys runs.
    Req_GetApplyList();
    UIAdmin::SetVisible<GuildApprovePanel>(true);
}

void GuildProxy::Req_GetApplyList() {
    SendCmd(pb::RequestGetApplyList());
}

void GuildProxy::handleResponseGetApplyList(const pb::ResponseGetApplyList& response) {
    m_Applicants = response.apply_list();
    RefreshGuildApplys();
}

void GuildProxy::RefreshGuildApplys() const {
    GuildApprovePanel* panel = UIAdmin::ShownPanel<GuildApprovePanel>();
    if (!panel) return;
    panel->ResetApplicants(m_Applicants.size());
    for (int row = 0; row < m_Applicants.size(); ++row) {
        const pb::GuildApplyInfo& applicant = m_Applicants.Get(row);
        const Store::RaceCommonInfo* race = RaceCommonReader::Find(applicant.race());
        if (!race) {
            // An applicant of unknown race gets a blank row instead of being left out. Skipping it
            // would shift the later rows away from their indexes in m_Applicants, which
            // UI_GuildApprove_PassOne relies on.
            panel->BlankApplicant(row);
            continue;
        }
        panel->SetApplicant(row, applicant.name(), race->name, UtilityHelper::format("%d", applicant.level()), row);
    }
}

void GuildProxy::UI_GuildApprove_Exit() {
    UIAdmin::SetVisible<GuildApprovePanel>(false);
}

void GuildProxy::UI_GuildApprove_PassOne(const VekMVC::Notification& note) {
    const int row = Vek::PtrToInt(note.getBody());
    if (row < 0 || row >= m_Applicants.size()) return;
    // The id must be read before the row is deleted. The applicant is dropped without waiting for
    // an answer, and the redraw renumbers the rest: after passing row 1 of three, the former row 2
    // becomes row 1.
    Req_ProcessApply(m_Applicants.Get(row).charid(), true);
    m_Applicants.DeleteSubrange(row, 1);
    RefreshGuildApplys();
}

// Sends one request per applicant and then empties the list at once. With no applicants nothing is
// sent.
void GuildProxy::ProcessAllApplicants(bool agree) {
    for (const pb::GuildApplyInfo& applicant : m_Applicants) Req_ProcessApply(applicant.charid(), agree);
    m_Applicants.Clear();
    RefreshGuildApplys();
}

void GuildProxy::Req_ProcessApply(int charId, bool agree) {
    pb::RequestProcessApply request;
    request.set_charid(charId);
    request.set_agree(agree);
    SendCmd(request);
}

// The conditions of joining

void GuildProxy::UI_GuildApprove_Set() {
    // One dialog at a time: the conditions stand in for the applications they were opened from.
    m_ApplicationsWait = UIAdmin::IsVisible<GuildApprovePanel>();
    // Hidden only after its visibility has been noted; in the other order m_ApplicationsWait would
    // come out false.
    UIAdmin::SetVisible<GuildApprovePanel>(false);
    GuildSetConditionPanel* panel = UIAdmin::SetVisible<GuildSetConditionPanel>(true);
    // A required level below 1 means no level condition: the box is unchecked and the input shows
    // 0.
    const bool byLevel = m_GuildInfo.require_level() >= 1;
    panel->SetCheckLevel(byLevel);
    panel->SetInputLevel(UtilityHelper::format("%d", byLevel ? m_GuildInfo.require_level() : 0));
    panel->SetCheckApprove(m_GuildInfo.require_verify());
}

void GuildProxy::UI_GuildSetCondition_Exit() {
    GuildSetConditionPanel* panel = UIAdmin::FetchPanel<GuildSetConditionPanel>();
    // Leaving the dialog is what submits it, whether or not anything was changed. An unchecked
    // level box sends 0, whatever number is in the input.
    Req_ChangeGuildRequire(panel->GetCheckLevel() ? panel->GetLevelValue() : 0, panel->GetCheckApprove());
    UIAdmin::SetVisible<GuildSetConditionPanel>(false);
    // The exchange clears the flag as it reads it, so the applications come back once for each
    // time they were set aside.
    if (std::exchange(m_ApplicationsWait, false)) UIAdmin::SetVisible<GuildApprovePanel>(true);
}

void GuildProxy::Req_ChangeGuildRequire(int level, bool verify) {
    // Kept aside because the handler of the answer reads nothing but a result code and takes the
    // accepted values from here.
    m_PendingRequireLevel = level;
    m_PendingRequireVerify = verify;
    pb::RequestChangeGuildRequire request;
    request.set_require_level(level);
    request.set_require_verify(verify);
    SendCmd(request);
}

void GuildProxy::handleResponseChangeGuildRequire(const pb::ResponseChangeGuildRequire& response) {
    // A refusal leaves m_GuildInfo alone, so the dialog next opens with the conditions still in
    // force.
    if (response.result() != 0) return;
    m_GuildInfo.set_require_level(m_PendingRequireLevel);
    m_GuildInfo.set_require_verify(m_PendingRequireVerify);
}
