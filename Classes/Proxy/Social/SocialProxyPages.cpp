/*
 * Switches the social window between its mail, nearby, team, friend and enemy pages, and fills the
 * rows of the relation and nearby lists. The friend page, the enemy page and the friend pickers
 * share one RelationListFence. Each of them points m_ListOnShow at a set before asking for the
 * list, and RefreshRelations draws that set only. m_Pick says that the list is open to choose a
 * name for another panel; opening the window or changing its page cancels it.
 */
#include <vector>

#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Mail/MailProxy.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/Social/SocialText.h"
#include "Proxy/Social/TeamProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Store/MapTables.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "Store/Wording.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/DummyPanel.h"
#include "UI/Mail/MailListFence.h"
#include "UI/Mail/MailWriteFence.h"
#include "UI/Social/NearbyListFence.h"
#include "UI/Social/RelationListFence.h"
#include "UI/Social/SocialPanel.h"
#include "UI/Social/TeamFence.h"

namespace {

constexpr Rgb3 kOnlineColor{255, 255, 255};
constexpr Rgb3 kOfflineColor{158, 158, 158};

/// A blank row for somebody of an unknown race, or on an unknown map.
RelationListFence::RelationInfo DescribeRelation(const pb::RelationsInfo& info) {
    const Store::RaceCommonInfo* race = RaceCommonReader::Find(info.race());
    const Store::MapInfo* map = MapReader::Find(info.mapid());
    const bool online = info.online();
    // The map is needed only while somebody is online. An offline row shows the offline text in
    // its place, so `map` may be null there.
    if (!race || (online && !map)) return {};
    return {.charId = static_cast<int>(info.charid()),
            .name = info.name(),
            .race = race->name,
            .level = std::to_string(info.level()),
            .map = online ? map->name : TextOrEmpty(SocialText::Offline),
            .timeline = online ? TextOrEmpty(SocialText::Online) : UtilityHelper::stringTime(info.time()),
            .color = online ? kOnlineColor : kOfflineColor};
}

}  // namespace

void SocialProxy::UI_ShortcutPanel_Social() {
    m_Pick = Pick::Nobody;
    SocialPanel* panel = UIAdmin::SetVisible<SocialPanel>(true);
    panel->SetContentRoot(MailListFence::Instance());
    panel->SelectPage(SocialPanel::PAGE_MAIL);
    MailProxy::Instance()->Req_GetMail();
    panel->SetCautionActivityPage(SocialPanel::PAGE_MAIL,
                                  MainProxy::Instance()->GetGamePromptCount(pb::PromptMail) > 0);
}

void SocialProxy::UI_Social_Exit() {
    UIAdmin::SetVisible<SocialPanel>(false);
}

void SocialProxy::UI_Social_Page(const VekMVC::Notification& note) {
    m_Pick = Pick::Nobody;
    // UI_Relation_ClickRelation reads this later to choose between the friend menu and the enemy
    // menu.
    m_CurPage = Vek::PtrToInt(note.getBody());
    SocialPanel* panel = UIAdmin::FetchPanel<SocialPanel>();
    switch (m_CurPage) {
        case SocialPanel::PAGE_MAIL:
            panel->SetContentRoot(MailListFence::Instance());
            return MailProxy::Instance()->Req_GetMail();
        // The nearby rows come straight from the characters that SceneProxy holds, so there is no
        // request to send.
        case SocialPanel::PAGE_NEARBY: panel->SetContentRoot(NearbyListFence::Instance()); return RefreshNearbys();
        case SocialPanel::PAGE_TEAM:
            // Set the content first: the refresh that follows does nothing unless
            // TeamFence::Shown() finds a fence.
            panel->SetContentRoot(TeamFence::Instance());
            return TeamProxy::Instance()->Active_Social_Team_Page();
        case SocialPanel::PAGE_FRIENDS: return ShowRelationPage(*panel, /*friends=*/true);
        case SocialPanel::PAGE_ENEMIES: return ShowRelationPage(*panel, /*friends=*/false);
    }
}

void SocialProxy::ShowRelationPage(SocialPanel& panel, bool friends) {
    RelationListFence* fence = RelationListFence::Instance();
    panel.SetContentRoot(fence);
    fence->SetAddBtnVisible(friends);
    fence->SetInviteBtnVisible(friends);
    // Set before the request, because RefreshRelations compares addresses and drops a set other
    // than this one.
    m_ListOnShow = friends ? &m_FriendSet : &m_EnemySet;
    friends ? Req_FriendList() : Req_EnemyList();
}

void SocialProxy::UI_Mail_List_Write() {
    UIAdmin::FetchPanel<SocialPanel>()->SetContentRoot(MailWriteFence::Instance());
    // Clears the name that an earlier letter may have left.
    MailWriteFence::Instance()->SetReceiver("");
}

void SocialProxy::UI_Mail_Write_List() {
    UIAdmin::FetchPanel<SocialPanel>()->SetContentRoot(MailListFence::Instance());
}

// Serves both the Send Mail entries and the end of the mail picker. It makes SocialPanel visible
// itself, since a menu can be used while that panel is closed.
void SocialProxy::MailForCharacter(const std::string& name) {
    UIAdmin::SetVisible<SocialPanel>(true)->SetContentRoot(MailWriteFence::Instance());
    MailWriteFence::Instance()->SetReceiver(name);
    MailProxy::Instance()->PrepareWritingPage();
}

void SocialProxy::UI_Mail_Write_Friend() {
    OpenPicker(Pick::Mail);
}

void SocialProxy::Active_FriendFence_ForSend() {
    OpenPicker(Pick::SendItem);
}

void SocialProxy::Active_FriendFence_ForPrivateChat() {
    OpenPicker(Pick::PrivateChat);
}

// The pick stays pending until a click in the relation list uses it up or a page change cancels
// it. Mail shows the friends inside SocialPanel, where the letter is written; the other picks
// borrow DummyPanel, which HandOverPick hides again.
void SocialProxy::OpenPicker(Pick pick) {
    m_Pick = pick;
    m_ListOnShow = &m_FriendSet;
    if (pick == Pick::Mail) {
        UIAdmin::SetVisible<SocialPanel>(true)->SetContentRoot(RelationListFence::Instance());
    } else {
        UIAdmin::SetVisible<DummyPanel>(true)->SetContentRoot(RelationListFence::Instance());
    }
    Req_FriendList();
}

void SocialProxy::RefreshRelations(const RelationSet& relations) const {
    RelationListFence* fence = RelationListFence::Shown();
    // A set that is not on show is ignored, so an update of the enemies can't overwrite the
    // friends' rows.
    if (!fence || &relations != m_ListOnShow) return;
    fence->ResetRelations(std::ssize(relations));
    int row = 0;
    // Somebody who can't be described still takes up a row, which keeps the count equal to the
    // size of the set. With three relations and an unknown race in the second, rows 0 and 2 are
    // filled and row 1 is blank.
    for (const stRelation& relation : relations) fence->SetRelations(row++, DescribeRelation(relation.info));
}

// Characters of an unknown race or country are left out here, so the rows are collected before the
// list is sized. Five characters, one of them with an unknown country, give four rows and no gap.
void SocialProxy::RefreshNearbys() const {
    std::vector<NearbyListFence::NearbyInfo> rows;
    for (const auto& [id, character] : SceneProxy::Instance()->GetMapCharacters()) {
        const Store::RaceCommonInfo* race = RaceCommonReader::Find(character.race());
        const Store::CountryInfo* country = CountryReader::Find(character.country());
        if (!race || !country) continue;
        rows.push_back(
            {static_cast<int>(id), character.name(), race->name, std::to_string(character.level()), country->name});
    }
    NearbyListFence* fence = NearbyListFence::Instance();
    fence->ResetNearbys(std::ssize(rows));
    for (int i = 0; i < std::ssize(rows); ++i) fence->SetNearby(i, rows[i]);
}
