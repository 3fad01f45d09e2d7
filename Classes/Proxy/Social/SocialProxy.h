#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "ProtoCommon/ProtoRelations.pb.h"
#include "UI/Dialog/MenuPanel.h"
#include "VekMVC/Proxy.h"

class SocialPanel;

/// What a menu on another character can offer.
enum class CharacterAction { View, PrivateChat, AddFriend, RemoveFriend, RemoveEnemy, InviteToTeam, SendMail };

/// Friends and enemies, the pages of the social window, and the actions that every menu on a character shares.
class SocialProxy : public VekMVC::Proxy, public Vek::Singleton<SocialProxy> {
public:
    SocialProxy();

    // These answer from the lists as they were last fetched.
    bool IsFriend(const std::string& name) const;
    const pb::RelationsInfo* GetFriendRelationInfo(int charId) const;
    const pb::RelationsInfo* GetEnemyRelationInfo(int charId) const;

    void Req_AddFriend(const std::string& name);
    /// Opens the writing page, addressed and without an attachment.
    void MailForCharacter(const std::string& name);
    // The friend list as a picker, for the name field of the mall's gift and of the chat's whisper.
    void Active_FriendFence_ForSend();
    void Active_FriendFence_ForPrivateChat();

    /// An entry for any menu on a character. The menu's `CommonMenuType` tells whom `userData` stands for, and the
    /// name is looked up when the entry is pressed.
    FunPairInfo MenuEntry(CharacterAction action, int userData);
    /// The menu on a player of the lead's map; nothing when there is no such player.
    void ShowMapCharacterMenu(int charId, Point topLeft);

    void onLogout() override;

private:
    struct stRelation {
        pb::RelationsInfo info;

        /// Those online come first; the others keep the order in which they came.
        bool operator<(const stRelation& other) const { return info.online() && !other.info.online(); }
    };
    using RelationSet = std::multiset<stRelation>;

    /// Who gets the name of the next friend that is clicked.
    enum class Pick { Nobody, Mail, SendItem, PrivateChat };

    void RegisterProtocol();
    void RegisterUIEvent();

    // The lists: SocialProxy.cpp
    static RelationSet::const_iterator FindRelation(const RelationSet& relations, int charId);
    void Req_FriendList();
    void Req_EnemyList();
    void Req_RemoveFriend(int charId);
    void Req_RemoveEnemy(int charId);
    void handleResponseFriendList(const pb::ResponseFriendList& response);
    void handleResponseAddFriend(const pb::ResponseAddFriend& response);
    void handleNotifyAddFriendTips(const pb::NotifyAddFriendTips& notice);
    void handleResponseRemoveFriend(const pb::ResponseRemoveFriend& response);
    void handleResponseEnemyList(const pb::ResponseEnemyList& response);
    void handleResponseRemoveEnemy(const pb::ResponseRemoveEnemy& response);
    void UI_Relation_Add();
    void UI_Relation_Invite();
    bool CB_AddFriend(void*);
    bool CB_ConfirmAddOppositeFriend(void*);

    // The window: SocialProxyPages.cpp
    void ShowRelationPage(SocialPanel& panel, bool friends);
    void OpenPicker(Pick pick);
    void RefreshFriends() const { RefreshRelations(m_FriendSet); }
    void RefreshEnemy() const { RefreshRelations(m_EnemySet); }
    void RefreshRelations(const RelationSet& relations) const;
    void RefreshNearbys() const;
    void UI_ShortcutPanel_Social();
    void UI_Social_Exit();
    void UI_Social_Page(const VekMVC::Notification& note);
    void UI_Mail_List_Write();
    void UI_Mail_Write_List();
    void UI_Mail_Write_Friend();

    // Clicks on characters: SocialProxyMenus.cpp
    void UI_Relation_ClickRelation(const VekMVC::Notification& note);
    void UI_Nearby_ClickChar(const VekMVC::Notification& note);
    void HandOverPick(Pick pick, const std::string& name);
    void ShowFriendMenu(const pb::RelationsInfo& info, Point topLeft);
    /// Null when the character is gone, or the open menu is of a type in `except`.
    const std::string* MenuTarget(void* userData, std::initializer_list<CommonMenuType> except = {}) const;
    bool CB_Menu_View(void* userData);
    bool CB_Menu_Privete_Chat(void* userData);
    bool CB_Menu_Send_Mail(void* userData);
    bool CB_Menu_AddFriend(void* userData);
    bool CB_Menu_Invite_Team(void* userData);
    bool CB_Menu_RemoveFriend(void* charId);
    bool CB_Menu_RemoveEnemy(void* charId);

    RelationSet m_FriendSet;
    RelationSet m_EnemySet;
    /// The one of the two that the relation page stands for.
    const RelationSet* m_ListOnShow = &m_FriendSet;
    std::string m_TipsName;
    int m_CurPage = 0;
    Pick m_Pick = Pick::Nobody;
};
