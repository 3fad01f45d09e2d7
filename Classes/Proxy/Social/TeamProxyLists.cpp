/*
 * Turns the team's members into rows for the team page and the quick list, and opens the menu for
 * a clicked member. Both lists are built by DescribeMembers and written by Fill, but the quick
 * list leaves out the player. Menu entries shared with other menus come from SocialProxy, while
 * promoting and removing are handled here. Those two only send a request, so the lists change when
 * the server's notice arrives.
 */
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/Social/SocialText.h"
#include "Proxy/Social/TeamProxy.h"
#include "Store/MapTables.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "UI/Social/QuickTeamFence.h"
#include "UI/Social/TeamFence.h"
#include "Vek/Format.h"

namespace {

constexpr Rgb3 kMemberColor{255, 255, 255};
constexpr Rgb3 kLeaderColor{255, 222, 222};
constexpr Rgb3 kOfflineColor{128, 128, 128};

// Being offline outweighs rank: a leader who is offline gets the offline colour.
Rgb3 ColorOf(const pb::TeamMemberInfo& member) {
    if (!member.online()) return kOfflineColor;
    return member.master() ? kLeaderColor : kMemberColor;
}

// Works for both fence types, since each has ResetMembers and SetMembers. The row count is set
// before rows 0 to count - 1 are written.
template <class List>
void Fill(List& list, const std::vector<TeamMemberView>& members) {
    list.ResetMembers(std::ssize(members));
    for (int i = 0; i < std::ssize(members); ++i) list.SetMembers(i, members[i]);
}

}  // namespace

std::vector<TeamMemberView> TeamProxy::DescribeMembers() const {
    std::vector<TeamMemberView> views;
    for (const auto& [id, member] : m_Members) {
        const Store::RaceCommonInfo* race = RaceCommonReader::Find(member.race());
        const Store::MapInfo* map = MapReader::Find(member.mapid());
        // An offline member is kept even when the map is unknown, because the row then shows the
        // offline text and `map` is not read.
        if (!race || (member.online() && !map)) continue;
        // A raceText of "elf" would give the headFrame "common/elf.png". The hp value is passed on
        // as a percentage without conversion.
        views.push_back({.charId = id,
                         .name = member.name(),
                         .race = race->name,
                         .headFrame = UtilityHelper::format("common/%s.png", race->raceText),
                         .level = std::to_string(member.level()),
                         .map = member.online() ? map->name : TextOrEmpty(SocialText::Offline),
                         .hpPercent = member.hp(),
                         .color = ColorOf(member),
                         .leader = member.master()});
    }
    return views;
}

void TeamProxy::RefreshLists() const {
    RefreshTeamFence();
    RefreshTeamQuickFence();
}

void TeamProxy::RefreshTeamFence() const {
    if (TeamFence* fence = TeamFence::Shown()) Fill(*fence, DescribeMembers());
}

void TeamProxy::RefreshTeamQuickFence() const {
    QuickTeamFence* fence = QuickTeamFence::Shown();
    if (!fence) return;
    std::vector<TeamMemberView> mates = DescribeMembers();
    // The views are a fresh copy, so removing the player here leaves m_Members and the team page
    // untouched.
    std::erase_if(mates, [](const TeamMemberView& member) { return CharInfoProxy::Instance()->IsSelf(member.charId); });
    Fill(*fence, mates);
}

void TeamProxy::UI_Team_ClickMember(const VekMVC::Notification& note) {
    ShowClickMemberMenu(Vek::PtrToInt(note.getBody()), TeamFence::Instance()->GetClickPoint());
}

void TeamProxy::UI_Team_Quick_Click_Member(const VekMVC::Notification& note) {
    ShowClickMemberMenu(Vek::PtrToInt(note.getBody()), QuickTeamFence::Instance()->GetClickPoint());
}

void TeamProxy::ShowClickMemberMenu(int charId, Point topLeft) {
    const int leadId = CharInfoProxy::Instance()->charId;
    const pb::TeamMemberInfo* member = GetMemberInfo(charId);
    // No menu opens for the player's own row, or for somebody who has left the team since the row
    // was drawn.
    if (!member || charId == leadId) return;

    SocialProxy* social = SocialProxy::Instance();
    std::vector<FunPairInfo> entries;
    if (member->online()) entries.push_back(social->MenuEntry(CharacterAction::View, charId));
    entries.push_back(social->MenuEntry(CharacterAction::PrivateChat, charId));
    // Rank is checked as the menu opens, not again when an entry is chosen. For a leader who
    // clicks an online member who is not a friend, the menu has six entries; for an ordinary
    // member who clicks an offline friend, it has two, private chat and mail.
    if (IsTeamMaster(leadId)) {
        entries.push_back({Vek::MakeCallBack(this, &TeamProxy::CB_Menu_Promote_TeamLeader, Vek::IntToPtr(charId)),
                           TextOrEmpty(SocialText::MakeLeader)});
        entries.push_back({Vek::MakeCallBack(this, &TeamProxy::CB_Menu_Remove_TeamLeader, Vek::IntToPtr(charId)),
                           TextOrEmpty(SocialText::RemoveMember)});
    }
    if (!social->IsFriend(member->name())) entries.push_back(social->MenuEntry(CharacterAction::AddFriend, charId));
    entries.push_back(social->MenuEntry(CharacterAction::SendMail, charId));
    MenuPanel::Open(entries, MENU_TEAM_MEMBER, topLeft);
}

bool TeamProxy::CB_Menu_Promote_TeamLeader(void* charId) {
    Req_ChangeTeamMaster(Vek::PtrToInt(charId));
    return true;
}

// Whatever the name suggests, this asks the server to remove the clicked member, who need not be
// the leader.
bool TeamProxy::CB_Menu_Remove_TeamLeader(void* charId) {
    Req_TeamKickMember(Vek::PtrToInt(charId));
    return true;
}
