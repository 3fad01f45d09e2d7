/*
 * Builds the pop-up menus for a clicked friend, enemy or map character and carries out the entry
 * that is chosen. Opening a menu puts a character id into the entries' callbacks and tags the
 * panel with a menu type. When an entry is chosen, its callback reads that type back, and
 * MenuTarget uses it to turn the id into a name. A click in the relation list first serves a
 * pending pick and opens a menu only when there is none.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/Social/SocialText.h"
#include "Proxy/Social/TeamProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Store/Texts.h"
#include "UI/Chat/InputNickPanel.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/DummyPanel.h"
#include "UI/Shop/SendItemPanel.h"
#include "UI/Social/NearbyListFence.h"
#include "UI/Social/RelationListFence.h"
#include "UI/Social/SocialPanel.h"

namespace {

// Passes a missing record on as null. Otherwise the result points into the record and is valid
// only as long as the record is.
template <class Record>
const std::string* NameOf(const Record* record) {
    return record ? &record->name() : nullptr;
}

CommonMenuType OpenMenuType() {
    return UIAdmin::FetchPanel<MenuPanel>()->GetMenuType();
}

}  // namespace

// The id travels inside the callback's pointer argument and comes back through PtrToInt, so there
// is nothing to allocate or free. The callback is bound to this SocialProxy even when TeamProxy
// asks for the entry for its own menu.
FunPairInfo SocialProxy::MenuEntry(CharacterAction action, int userData) {
    const auto entry = [&](SocialText title, bool (SocialProxy::*callback)(void*)) {
        return FunPairInfo{Vek::MakeCallBack(this, callback, Vek::IntToPtr(userData)), TextOrEmpty(title)};
    };
    switch (action) {
        case CharacterAction::View: return entry(SocialText::View, &SocialProxy::CB_Menu_View);
        case CharacterAction::PrivateChat: return entry(SocialText::PrivateChat, &SocialProxy::CB_Menu_Privete_Chat);
        case CharacterAction::AddFriend: return entry(SocialText::AddFriend, &SocialProxy::CB_Menu_AddFriend);
        case CharacterAction::RemoveFriend: return entry(SocialText::RemoveFriend, &SocialProxy::CB_Menu_RemoveFriend);
        case CharacterAction::RemoveEnemy: return entry(SocialText::RemoveEnemy, &SocialProxy::CB_Menu_RemoveEnemy);
        case CharacterAction::InviteToTeam: return entry(SocialText::InviteToTeam, &SocialProxy::CB_Menu_Invite_Team);
        case CharacterAction::SendMail: return entry(SocialText::SendMail, &SocialProxy::CB_Menu_Send_Mail);
    }
    return {};
}

void SocialProxy::UI_Relation_ClickRelation(const VekMVC::Notification& note) {
    const int charId = Vek::PtrToInt(note.getBody());
    const pb::RelationsInfo* clickedFriend = GetFriendRelationInfo(charId);
    const Point point = RelationListFence::Instance()->GetClickPoint();

    // Reading the pick also clears it, so it serves a single click, even one whose id is not found
    // among the friends. While a pick is pending, m_CurPage plays no part.
    if (const Pick pick = std::exchange(m_Pick, Pick::Nobody); pick != Pick::Nobody) {
        if (clickedFriend) HandOverPick(pick, clickedFriend->name());
    } else if (m_CurPage == SocialPanel::PAGE_FRIENDS) {
        if (clickedFriend) ShowFriendMenu(*clickedFriend, point);
    } else if (m_CurPage == SocialPanel::PAGE_ENEMIES) {
        // The id is not checked here. Send Mail looks it up among the enemies when chosen, and
        // does nothing if it has gone.
        MenuPanel::Open({MenuEntry(CharacterAction::RemoveEnemy, charId), MenuEntry(CharacterAction::SendMail, charId)},
                        MENU_ENEMY, point);
    }
}

// Mail returns early because its picker sits in SocialPanel, which MailForCharacter turns to the
// writing page. The other picks were shown in DummyPanel, which is hidden once the waiting panel
// has the name.
void SocialProxy::HandOverPick(Pick pick, const std::string& name) {
    if (pick == Pick::Mail) return MailForCharacter(name);
    if (pick == Pick::SendItem) UIAdmin::FetchPanel<SendItemPanel>()->SetInputName(name);
    if (pick == Pick::PrivateChat) UIAdmin::FetchPanel<InputNickPanel>()->SetInputName(name);
    UIAdmin::SetVisible<DummyPanel>(false);
}

// An offline friend gets three entries: private chat, remove and mail. One who is online and
// outside the team gets all five.
void SocialProxy::ShowFriendMenu(const pb::RelationsInfo& info, Point topLeft) {
    std::vector<FunPairInfo> entries;
    const auto offer = [&](CharacterAction action) { entries.push_back(MenuEntry(action, info.charid())); };
    if (info.online()) offer(CharacterAction::View);
    offer(CharacterAction::PrivateChat);
    offer(CharacterAction::RemoveFriend);
    if (info.online() && !TeamProxy::Instance()->IsInTeam(info.name())) offer(CharacterAction::InviteToTeam);
    offer(CharacterAction::SendMail);
    MenuPanel::Open(entries, MENU_FRIEND, topLeft);
}

void SocialProxy::UI_Nearby_ClickChar(const VekMVC::Notification& note) {
    ShowMapCharacterMenu(Vek::PtrToInt(note.getBody()), NearbyListFence::Instance()->GetClickPoint());
}

void SocialProxy::ShowMapCharacterMenu(int charId, Point topLeft) {
    const pb::MapCharInfo* character = SceneProxy::Instance()->GetMapCharacter(charId);
    // The character may no longer be on the map by the time of the click; then no menu opens.
    if (!character) return;
    std::vector<FunPairInfo> entries;
    const auto offer = [&](CharacterAction action) { entries.push_back(MenuEntry(action, charId)); };
    offer(CharacterAction::View);
    offer(CharacterAction::PrivateChat);
    if (!IsFriend(character->name())) offer(CharacterAction::AddFriend);
    if (!TeamProxy::Instance()->IsInTeam(charId)) offer(CharacterAction::InviteToTeam);
    offer(CharacterAction::SendMail);
    MenuPanel::Open(entries, MENU_MAP_CHARACTER, topLeft);
}

// Looks the target up when an entry is chosen, not when the menu opened, so a record that has gone
// since gives null and the callers do nothing. The menu type decides where the id is looked up,
// and `except` names the menus in which the action must not run. The result points into data owned
// elsewhere, so use it at once and don't keep it.
const std::string* SocialProxy::MenuTarget(void* userData, std::initializer_list<CommonMenuType> except) const {
    const CommonMenuType type = OpenMenuType();
    if (std::find(except.begin(), except.end(), type) != except.end()) return nullptr;
    const int key = Vek::PtrToInt(userData);
    switch (type) {
        case MENU_MAP_CHARACTER: return NameOf(SceneProxy::Instance()->GetMapCharacter(key));
        case MENU_FRIEND: return NameOf(GetFriendRelationInfo(key));
        case MENU_ENEMY: return NameOf(GetEnemyRelationInfo(key));
        case MENU_TEAM_MEMBER: return NameOf(TeamProxy::Instance()->GetMemberInfo(key));
        // The guild and chat menus ignore the id: their target is whatever the guild or chat proxy
        // holds at this moment.
        case MENU_GUILD_MEMBER: return NameOf(GuildProxy::Instance()->GetMenuMember());
        case MENU_CHAT_NAME: return &ChatProxy::Instance()->m_ClickedRoleName;
        default: return nullptr;
    }
}

bool SocialProxy::CB_Menu_View(void* userData) {
    if (const std::string* name = MenuTarget(userData)) CharInfoProxy::Instance()->Active_ViewCharacter(*name);
    return true;
}

bool SocialProxy::CB_Menu_Privete_Chat(void* userData) {
    if (const std::string* name = MenuTarget(userData)) ChatProxy::Instance()->SwitchToPrivateChannel(*name);
    return true;
}

bool SocialProxy::CB_Menu_Send_Mail(void* userData) {
    if (const std::string* name = MenuTarget(userData)) MailForCharacter(*name);
    return true;
}

bool SocialProxy::CB_Menu_AddFriend(void* userData) {
    if (const std::string* name = MenuTarget(userData, {MENU_FRIEND, MENU_ENEMY})) Req_AddFriend(*name);
    return true;
}

bool SocialProxy::CB_Menu_Invite_Team(void* userData) {
    // Enemy and team member menus give no name here, so nothing is sent from them; a friend or map
    // character is invited by name.
    const std::string* name = MenuTarget(userData, {MENU_ENEMY, MENU_TEAM_MEMBER});
    if (name) TeamProxy::Instance()->Req_TeamInvite(*name);
    return true;
}

bool SocialProxy::CB_Menu_RemoveFriend(void* charId) {
    // This request takes an id, so MenuTarget is not needed. The type check makes sure that the id
    // came from a friend menu.
    if (OpenMenuType() == MENU_FRIEND) Req_RemoveFriend(Vek::PtrToInt(charId));
    return true;
}

bool SocialProxy::CB_Menu_RemoveEnemy(void* charId) {
    Req_RemoveEnemy(Vek::PtrToInt(charId));
    return true;
}
