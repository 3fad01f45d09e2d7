/*
 * Mirrors the server's friend and enemy lists and routes the events of the social and mail windows
 * to their handlers. A request leaves the local lists untouched; they change when the response
 * arrives, and the handler then refreshes the display. A list response replaces the whole list,
 * while adding and removing touch a single entry. When a notice names a player to add back, that
 * name waits in m_TipsName until the lead confirms.
 */
#include "Proxy/Social/SocialProxy.h"

#include <algorithm>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/CommonText.h"
#include "Proxy/Confirm.h"
#include "Proxy/Say.h"
#include "Proxy/Social/SocialText.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/InputPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Mail/MailListFence.h"
#include "UI/Mail/MailWriteFence.h"
#include "UI/Social/NearbyListFence.h"
#include "UI/Social/RelationListFence.h"
#include "UI/Social/SocialPanel.h"
#include "Vek/Format.h"

SocialProxy::SocialProxy() : Proxy("SocialProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void SocialProxy::RegisterProtocol() {
    // SendCmd is given nothing but the message, so each request type is tied here to its message
    // and operation numbers.
    RegisterRequest<pb::RequestFriendList>(pb::MSG_RELATIONS, pb::OP_FRIEND_GET_LIST);
    RegisterRequest<pb::RequestAddFriend>(pb::MSG_RELATIONS, pb::OP_FRIEND_ADD);
    RegisterRequest<pb::RequestRemoveFriend>(pb::MSG_RELATIONS, pb::OP_FRIEND_REMOVE);
    RegisterRequest<pb::RequestEnemyList>(pb::MSG_RELATIONS, pb::OP_ENEMY_GET_LIST);
    RegisterRequest<pb::RequestRemoveEnemy>(pb::MSG_RELATIONS, pb::OP_ENEMY_REMOVE);

    // Responses arrive under the operation of their request. OP_FRIEND_ADD_TIPS has no request, as
    // the server sends it unasked.
    BindHandler(pb::MSG_RELATIONS, pb::OP_FRIEND_GET_LIST, &SocialProxy::handleResponseFriendList);
    BindHandler(pb::MSG_RELATIONS, pb::OP_FRIEND_ADD, &SocialProxy::handleResponseAddFriend);
    BindHandler(pb::MSG_RELATIONS, pb::OP_FRIEND_ADD_TIPS, &SocialProxy::handleNotifyAddFriendTips);
    BindHandler(pb::MSG_RELATIONS, pb::OP_FRIEND_REMOVE, &SocialProxy::handleResponseRemoveFriend);
    BindHandler(pb::MSG_RELATIONS, pb::OP_ENEMY_GET_LIST, &SocialProxy::handleResponseEnemyList);
    BindHandler(pb::MSG_RELATIONS, pb::OP_ENEMY_REMOVE, &SocialProxy::handleResponseRemoveEnemy);
}

void SocialProxy::RegisterUIEvent() {
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_SOCIALIZE, &SocialProxy::UI_ShortcutPanel_Social);
    Observe(SocialPanel::UI_SOCIAL_EXIT, &SocialProxy::UI_Social_Exit);
    Observe(SocialPanel::UI_SOCIAL_PAGE, &SocialProxy::UI_Social_Page);
    Observe(MailListFence::UI_MAIL_WRITE, &SocialProxy::UI_Mail_List_Write);
    Observe(MailWriteFence::UI_MAIL_WRITE_LIST, &SocialProxy::UI_Mail_Write_List);
    Observe(MailWriteFence::UI_MAIL_WRITE_FRIEND, &SocialProxy::UI_Mail_Write_Friend);
    Observe(RelationListFence::UI_RELATION_ADD, &SocialProxy::UI_Relation_Add);
    Observe(RelationListFence::UI_RELATION_CLICK_RELATION, &SocialProxy::UI_Relation_ClickRelation);
    Observe(RelationListFence::UI_RELATION_INVITE, &SocialProxy::UI_Relation_Invite);
    Observe(NearbyListFence::UI_NEARBY_CLICK_CHAR, &SocialProxy::UI_Nearby_ClickChar);
}

void SocialProxy::onLogout() {
    m_FriendSet.clear();
    m_EnemySet.clear();
    // A pick left open must not hand a friend's name to a field after the next login.
    m_Pick = Pick::Nobody;
    // Uses the list if there is one already; there is no need to create it just to empty it.
    if (auto* fence = RelationListFence::Existing()) fence->ResetRelations(0);
}

// A linear search, because the set is ordered by online state and not by id: its own find would
// accept any entry with the same state. The cast matches the unsigned id of the message.
SocialProxy::RelationSet::const_iterator SocialProxy::FindRelation(const RelationSet& relations, int charId) {
    return std::find_if(relations.begin(), relations.end(), [charId](const stRelation& relation) {
        return relation.info.charid() == static_cast<uint32_t>(charId);
    });
}

// The names must match exactly, upper and lower case included.
bool SocialProxy::IsFriend(const std::string& name) const {
    return std::any_of(m_FriendSet.begin(), m_FriendSet.end(),
                       [&](const stRelation& relation) { return relation.info.name() == name; });
}

// The result points into the set, so it must not be kept: removing that friend, fetching the list
// again or logging out ends its life.
const pb::RelationsInfo* SocialProxy::GetFriendRelationInfo(int charId) const {
    const auto found = FindRelation(m_FriendSet, charId);
    return found != m_FriendSet.end() ? &found->info : nullptr;
}

const pb::RelationsInfo* SocialProxy::GetEnemyRelationInfo(int charId) const {
    const auto found = FindRelation(m_EnemySet, charId);
    return found != m_EnemySet.end() ? &found->info : nullptr;
}

void SocialProxy::Req_FriendList() {
    SendCmd(pb::RequestFriendList());
}

void SocialProxy::Req_EnemyList() {
    SendCmd(pb::RequestEnemyList());
}

// Goes by name, since the input dialog and the add-back notice supply no id; removal goes by id.
void SocialProxy::Req_AddFriend(const std::string& name) {
    pb::RequestAddFriend request;
    request.set_name(name);
    SendCmd(request);
}

void SocialProxy::Req_RemoveFriend(int charId) {
    pb::RequestRemoveFriend request;
    request.set_charid(charId);
    SendCmd(request);
}

void SocialProxy::Req_RemoveEnemy(int charId) {
    pb::RequestRemoveEnemy request;
    request.set_charid(charId);
    SendCmd(request);
}

void SocialProxy::handleResponseFriendList(const pb::ResponseFriendList& response) {
    m_FriendSet.clear();
    // Inserting sorts by online state and keeps the order of arrival among equals: A offline, B
    // online, C offline, D online end up as B, D, A, C.
    for (const auto& info : response.friend_list()) m_FriendSet.insert({info});
    RefreshFriends();
}

void SocialProxy::handleResponseAddFriend(const pb::ResponseAddFriend& response) {
    Say(SocialText::FriendAdded);
    m_FriendSet.insert({response.info()});
    RefreshFriends();
}

void SocialProxy::handleNotifyAddFriendTips(const pb::NotifyAddFriendTips& notice) {
    // Stored because the callback is not given the name when the player confirms.
    m_TipsName = notice.name();
    Confirm(UtilityHelper::format(TextById(SocialText::AddBack), m_TipsName),
            Vek::MakeCallBack(this, &SocialProxy::CB_ConfirmAddOppositeFriend));
}

bool SocialProxy::CB_ConfirmAddOppositeFriend(void*) {
    Req_AddFriend(m_TipsName);
    return true;
}

void SocialProxy::handleResponseRemoveFriend(const pb::ResponseRemoveFriend& response) {
    Say(SocialText::FriendRemoved);
    const auto found = FindRelation(m_FriendSet, response.charid());
    // The friend may be absent from the local list, and erasing the end iterator is undefined
    // behaviour.
    if (found != m_FriendSet.end()) m_FriendSet.erase(found);
    RefreshFriends();
}

void SocialProxy::handleResponseEnemyList(const pb::ResponseEnemyList& response) {
    m_EnemySet.clear();
    for (const auto& info : response.enemy_list()) m_EnemySet.insert({info});
    RefreshEnemy();
}

// Works like the removal of a friend, but without a message to the player.
void SocialProxy::handleResponseRemoveEnemy(const pb::ResponseRemoveEnemy& response) {
    const auto found = FindRelation(m_EnemySet, response.charid());
    if (found != m_EnemySet.end()) m_EnemySet.erase(found);
    RefreshEnemy();
}

void SocialProxy::UI_Relation_Add() {
    InputPanel* panel = UIAdmin::SetVisible<InputPanel>(true);
    // Blanks the field, so that text from an earlier use is not sent by mistake.
    panel->SetInput("");
    panel->SetInputOkFunction(Vek::MakeCallBack(this, &SocialProxy::CB_AddFriend), TextById(CommonText::Ok));
}

bool SocialProxy::CB_AddFriend(void*) {
    // Hiding the dialog still returns the panel, from which the typed name is then read. An empty
    // name closes the dialog without a request.
    const std::string& name = UIAdmin::SetVisible<InputPanel>(false)->GetInput();
    if (!name.empty()) Req_AddFriend(name);
    return true;
}

void SocialProxy::UI_Relation_Invite() {
    Say(CommonText::NotOpenYet);
}
