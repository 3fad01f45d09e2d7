/*
 * Routes chat lines from the server to the pages that show their channel, and keeps the page,
 * channel, whisper target, typed text, attachment and channel mask between events. Channels are
 * combined as bits, so one AND decides whether a page or a settings box covers a channel. The
 * lead's own line comes back as a notice like any other, and only then is the typed line cleared.
 * A change of settings likewise takes hold here with the server's answer. RefreshInputContent and
 * RefreshChannelSet skip a hidden panel, so callers show it first.
 */
#include "Proxy/Chat/ChatProxy.h"

#include <array>
#include <cstdint>

#include "Engine/Base/Utf8.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Chat/ChatText.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/Social/TeamProxy.h"
#include "Store/Texts.h"
#include "UI/Chat/ChatSetPanel.h"
#include "UI/Chat/ExpressionPanel.h"
#include "UI/Chat/InputNickPanel.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/MenuPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "Vek/Format.h"

namespace {

/// Which channels each page shows.
constexpr std::array<int, ChatPanel::PAGE_COUNT> ChatPageChannelMask{
    -1, pb::CHAT_CHANNEL_COUNTRY, pb::CHAT_CHANNEL_GUILD, pb::CHAT_CHANNEL_PRIVATE, pb::CHAT_CHANNEL_TEAM};

/// The page of a channel, by the channel's value less one.
constexpr std::array<int8_t, 32> ChatChannelPageTable = [] {
    // Channels not set below keep 0, the first page. The table is built at compile time, so a
    // channel value outside 1 to 32 would stop the build.
    std::array<int8_t, 32> pages{};
    pages[pb::CHAT_CHANNEL_PRIVATE - 1] = ChatPanel::PAGE_PRIVATE;
    pages[pb::CHAT_CHANNEL_TEAM - 1] = ChatPanel::PAGE_TEAM;
    pages[pb::CHAT_CHANNEL_GUILD - 1] = ChatPanel::PAGE_GUILD;
    pages[pb::CHAT_CHANNEL_COUNTRY - 1] = ChatPanel::PAGE_COUNTRY;
    return pages;
}();

/// The boxes of the settings, by `ChatSetPanel::ChannelCheckType`.
constexpr std::array<int, ChatSetPanel::CHECK_COUNT> kCheckChannels{pb::CHAT_CHANNEL_PRIVATE, pb::CHAT_CHANNEL_ROUND,
                                                                    pb::CHAT_CHANNEL_GUILD, pb::CHAT_CHANNEL_TEAM,
                                                                    pb::CHAT_CHANNEL_COUNTRY};

/// What the channel menu offers, in order.
constexpr std::array<std::pair<pb::ChatChannel, ChatText>, 6> kMenuChannels{{
    {pb::CHAT_CHANNEL_ROUND, ChatText::Nearby},
    {pb::CHAT_CHANNEL_COUNTRY, ChatText::Country},
    {pb::CHAT_CHANNEL_PRIVATE, ChatText::Whisper},
    {pb::CHAT_CHANNEL_GUILD, ChatText::Guild},
    {pb::CHAT_CHANNEL_TEAM, ChatText::Team},
    {pb::CHAT_CHANNEL_SERVER, ChatText::World},
}};

}  // namespace

// Colours the menu entries and the line being typed. A channel without a case of its own, such as
// CHAT_CHANNEL_ROUND, is white.
Rgb3 GetChannelColor(pb::ChatChannel channel) {
    switch (channel) {
        case pb::CHAT_CHANNEL_PRIVATE: return {248, 76, 254};
        case pb::CHAT_CHANNEL_TEAM: return {255, 246, 1};
        case pb::CHAT_CHANNEL_GUILD: return {96, 255, 0};
        case pb::CHAT_CHANNEL_COUNTRY: return {255, 146, 29};
        case pb::CHAT_CHANNEL_SERVER: return {126, 255, 187};
        case pb::CHAT_CHANNEL_SYSTEM: return {0, 255, 255};
        default: return Engine::kWhite;
    }
}

ChatProxy::ChatProxy() : Proxy("ChatProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void ChatProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestSendChatContent>(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT);
    RegisterRequest<pb::RequestGetChatAttachDetail>(pb::MSG_CHATTING, pb::OP_CHATTING_GET_ATTACH_DETAIL);
    RegisterRequest<pb::RequestSetChatChannel>(pb::MSG_CHATTING, pb::OP_CHATTING_SET_CHAT_CHANNEL);

    // Sending has no separate answer: this one notice brings the lead's lines and those of other
    // players alike.
    BindHandler(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, &ChatProxy::handleNotifySendChatContent);
    BindHandler(pb::MSG_CHATTING, pb::OP_CHATTING_GET_ATTACH_DETAIL, &ChatProxy::handleResponseGetChatAttachDetail);
    BindHandler(pb::MSG_CHATTING, pb::OP_CHATTING_SET_CHAT_CHANNEL, &ChatProxy::handleResponseSetChatChannel);
}

void ChatProxy::RegisterUIEvent() {
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_CHAT, &ChatProxy::UI_Shortcut_Chat);
    Observe(ChatPanel::UI_CHAT_EXIT, &ChatProxy::UI_Chat_Exit);
    Observe(ChatPanel::UI_CHAT_PAGE, &ChatProxy::UI_Chat_Page);
    Observe(ChatPanel::UI_CHAT_SET, &ChatProxy::UI_Chat_Set);
    Observe(ChatPanel::UI_CHAT_EXPRESSION, &ChatProxy::UI_Chat_Expression);
    Observe(ChatPanel::UI_CHAT_SHOW, &ChatProxy::UI_Chat_Show);
    Observe(ChatPanel::UI_CHAT_CHANNEL, &ChatProxy::UI_Chat_Channel);
    Observe(ChatPanel::UI_CHAT_SEND, &ChatProxy::UI_Chat_Send);
    Observe(ChatPanel::UI_CHAT_INPUT_CHANGE, &ChatProxy::UI_Chat_Input_Changed);
    Observe(ChatPanel::UI_CHAT_CLICK_ROLENAME, &ChatProxy::UI_Chat_Click_RoleName);
    Observe(ChatPanel::UI_CHAT_CLICK_ITEM, &ChatProxy::UI_Chat_Click_Item);
    Observe(ChatSetPanel::UI_CHATSET_EXIT, &ChatProxy::UI_ChatSet_Exit);
    Observe(InputNickPanel::UI_INPUTNICK_OK, &ChatProxy::UI_Input_Nick_OK);
    Observe(InputNickPanel::UI_INPUTNICK_FRIEND, &ChatProxy::UI_Input_Nick_Friends);
    Observe(ExpressionPanel::UI_EXPRESSION_EXIT, &ChatProxy::UI_Expression_Exit);
    Observe(ExpressionPanel::UI_EXPRESSION_CLICK_EXPRESSION, &ChatProxy::UI_Expression_Click_Expression);
    Observe(ExpressionPanel::UI_EXPRESSION_PAGE, &ChatProxy::UI_Expression_Page);
}

// Channels and pages

int ChatProxy::GetUIPageChannel(pb::ChatChannel channel) const {
    // Guards the table, which is indexed by channel - 1: a value of 0 or one above 32 goes to
    // PAGE_ALL.
    if (channel < 1 || channel > static_cast<int>(ChatChannelPageTable.size())) return ChatPanel::PAGE_ALL;
    return ChatChannelPageTable[channel - 1];
}

// The mask of PAGE_ALL is -1, with all bits set, so it matches any channel but 0. A page out of
// range gets 0 and matches nothing.
int ChatProxy::GetUIPageChannelMask(int page) const {
    if (page < 0 || page >= ChatPanel::PAGE_COUNT) return 0;
    return ChatPageChannelMask[page];
}

// For a whisper the pointer leads into m_PrivateTarget, so it holds only until that string
// changes.
const char* ChatProxy::GetChatTargetName(pb::ChatChannel channel) const {
    switch (channel) {
        case pb::CHAT_CHANNEL_PRIVATE: return m_PrivateTarget.c_str();
        case pb::CHAT_CHANNEL_SYSTEM: return TextById(ChatText::Nearby);
        default: return GetChatTargetTypeName(channel);
    }
}

const char* ChatProxy::GetChatTargetTypeName(pb::ChatChannel channel) const {
    switch (channel) {
        case pb::CHAT_CHANNEL_PRIVATE: return TextById(ChatText::Whisper);
        case pb::CHAT_CHANNEL_TEAM: return TextById(ChatText::Team);
        case pb::CHAT_CHANNEL_GUILD: return TextById(ChatText::Guild);
        case pb::CHAT_CHANNEL_COUNTRY: return TextById(ChatText::Country);
        case pb::CHAT_CHANNEL_SERVER: return TextById(ChatText::World);
        case pb::CHAT_CHANNEL_SYSTEM: return TextById(ChatText::System);
        default: return TextById(ChatText::Nearby);
    }
}

// Receiving

void ChatProxy::handleNotifySendChatContent(const pb::NotifySendChatContent& notice) {
    // An override from another player would turn around what the view draws after it.
    const stChatValue value{notice.channel(), notice.sender(), notice.receiver(),
                            Engine::Utf8::WithoutDirectionOverrides(notice.content()), notice.receive_attachs()};
    AddChatValue(value);
    if (!CharInfoProxy::Instance()->IsSelf(value.sender)) return;
    // The lead's line has come back, so the typed text and the item can go. Until then they stay,
    // and a line that got lost can be sent again.
    m_ComposedText.clear();
    m_Attachment.Clear();
    RefreshInputContent();
    // Follows the line to its channel's page. The field is set before SelectPage, so a page
    // notification for the same page would find nothing to do in UI_Chat_Page.
    m_CurrentPage = GetUIPageChannel(notice.channel());
    UIAdmin::FetchPanel<ChatPanel>()->SelectPage(static_cast<ChatPanel::ChatPage>(m_CurrentPage));
}

// A guild line goes to PAGE_ALL and PAGE_GUILD, while a channel that is in no other mask goes to
// PAGE_ALL alone. Whether the window is shown is not asked here, so lines are added while it is
// closed too. A line with empty content reaches no page but is still passed to the strip of the
// HUD.
void ChatProxy::AddChatValue(const stChatValue& value) {
    ChatPanel* panel = UIAdmin::FetchPanel<ChatPanel>();
    for (int page = ChatPanel::PAGE_ALL; page < ChatPanel::PAGE_COUNT; ++page) {
        if (!(GetUIPageChannelMask(page) & value.channel) || value.content.empty()) continue;
        if (RichViewImpl* view = panel->GetRichViewImpl(static_cast<ChatPanel::ChatPage>(page)))
            AddChatValueImpl(value, view, true);
    }
    AddShortcutMiniChat(value);
}

// The window

void ChatProxy::UI_Shortcut_Chat(const VekMVC::Notification&) {
    // Shown first, because RefreshInputContent does nothing for a hidden window.
    UIAdmin::SetVisible<ChatPanel>(true)->SelectPage(static_cast<ChatPanel::ChatPage>(m_CurrentPage));
    RefreshInputContent();
    EndCurrentPage();
}

void ChatProxy::EndCurrentPage() const {
    ChatPanel* panel = UIAdmin::FetchPanel<ChatPanel>();
    if (RichViewImpl* view = panel->GetRichViewImpl(static_cast<ChatPanel::ChatPage>(m_CurrentPage)))
        view->EndContent(false);
}

// The typed text stays for the next opening, and only the attachment is dropped.
void ChatProxy::UI_Chat_Exit() {
    UIAdmin::SetVisible<ChatPanel>(false);
    m_Attachment.Clear();
}

void ChatProxy::UI_Chat_Page(const VekMVC::Notification& note) {
    const int page = Vek::PtrToInt(note.getBody());
    if (page == m_CurrentPage) return;
    m_CurrentPage = page;
    UIAdmin::FetchPanel<ChatPanel>()->SetContentViewVisible(static_cast<ChatPanel::ChatPage>(page));
}

// The channel menu

void ChatProxy::UI_Chat_Channel() {
    std::vector<FunPairInfo> entries;
    for (const auto& [channel, name] : kMenuChannels) {
        // Each entry carries its channel as an integer inside the callback's pointer, which
        // CB_Menu_Channel turns back.
        entries.push_back({Vek::MakeCallBack(this, &ChatProxy::CB_Menu_Channel, Vek::IntToPtr(int{channel})),
                           UtilityHelper::format("%s%s", TextById(name), TextById(ChatText::ChannelSuffix)),
                           GetChannelColor(channel)});
    }
    MenuPanel::Open(entries, MENU_CHAT_CHANNEL, UIAdmin::FetchPanel<ChatPanel>()->m_ChannelPoint);
}

bool ChatProxy::CB_Menu_Channel(void* channel) {
    const auto chosen = static_cast<pb::ChatChannel>(Vek::PtrToInt(channel));
    // A whisper needs a name first, so the channel stays as it was until SwitchToPrivateChannel is
    // given one.
    if (chosen == pb::CHAT_CHANNEL_PRIVATE) {
        UIAdmin::SetVisible<InputNickPanel>(true);
        return true;
    }
    m_CurrentChannel = chosen;
    RefreshInputContent();
    return true;
}

// Whispers

void ChatProxy::UI_Input_Nick_OK() {
    const std::string name = UIAdmin::FetchPanel<InputNickPanel>()->GetInputName();
    UIAdmin::SetVisible<InputNickPanel>(false);
    SwitchToPrivateChannel(name);
}

void ChatProxy::UI_Input_Nick_Friends() {
    SocialProxy::Instance()->Active_FriendFence_ForPrivateChat();
}

// An empty name clears the target and stops there, so neither the window nor the channel changes.
void ChatProxy::SwitchToPrivateChannel(const std::string& name) {
    m_PrivateTarget = name;
    if (name.empty()) return;
    UIAdmin::SetVisible<ChatPanel>(true)->SelectPage(static_cast<ChatPanel::ChatPage>(m_CurrentPage));
    EndCurrentPage();
    // Set before the refresh, which takes the title and the colour from the channel.
    m_CurrentChannel = pb::CHAT_CHANNEL_PRIVATE;
    RefreshInputContent();
}

// The menu on a name

void ChatProxy::UI_Chat_Click_RoleName(const VekMVC::Notification& note) {
    // The notification's type holds the name itself. It is kept in the member because the menu's
    // entries act on it after this method has returned. For the lead's own name it is cleared
    // again and no menu opens.
    m_ClickedRoleName = note.getType();
    if (CharInfoProxy::Instance()->IsSelf(m_ClickedRoleName)) {
        m_ClickedRoleName.clear();
        return;
    }
    ChatPanel* panel = UIAdmin::SetVisible<ChatPanel>(true);
    SocialProxy& social = *SocialProxy::Instance();
    std::vector<FunPairInfo> entries;
    const auto offer = [&](CharacterAction action) { entries.push_back(social.MenuEntry(action, 0)); };
    offer(CharacterAction::View);
    offer(CharacterAction::PrivateChat);
    if (!social.IsFriend(m_ClickedRoleName)) offer(CharacterAction::AddFriend);
    if (!TeamProxy::Instance()->IsInTeam(m_ClickedRoleName)) offer(CharacterAction::InviteToTeam);
    offer(CharacterAction::SendMail);
    MenuPanel::Open(entries, MENU_CHAT_NAME, panel->m_RoleNamePoint);
}

// Settings

void ChatProxy::UI_Chat_Set() {
    UIAdmin::SetVisible<ChatSetPanel>(true);
    // Taken from the character data while no mask is known; after that the server's answers keep
    // it current. Used as it is, kUnknownMask would tick every box, since -1 has all bits set.
    if (m_ChannelMask == kUnknownMask) m_ChannelMask = CharInfoProxy::Instance()->charData.chat_channel();
    RefreshChannelSet();
}

void ChatProxy::RefreshChannelSet() const {
    ChatSetPanel* panel = UIAdmin::ShownPanel<ChatSetPanel>();
    if (!panel) return;
    for (int box = 0; box < ChatSetPanel::CHECK_COUNT; ++box) panel->SetCheck(box, m_ChannelMask & kCheckChannels[box]);
}

// Closing is what saves: the boxes are sent each time, changed or not. They are read after the
// panel is hidden, so hiding must not reset them. With guild and team ticked, the mask is
// CHAT_CHANNEL_GUILD | CHAT_CHANNEL_TEAM. A channel without a box, such as CHAT_CHANNEL_SERVER,
// adds nothing.
void ChatProxy::UI_ChatSet_Exit() {
    ChatSetPanel* panel = UIAdmin::FetchPanel<ChatSetPanel>();
    UIAdmin::SetVisible<ChatSetPanel>(false);
    int mask = 0;
    for (int box = 0; box < ChatSetPanel::CHECK_COUNT; ++box) {
        if (panel->GetCheck(box)) mask |= kCheckChannels[box];
    }
    Req_SetChatChannel(mask);
}

void ChatProxy::Req_SetChatChannel(int mask) {
    pb::RequestSetChatChannel request;
    request.set_channel(mask);
    SendCmd(request);
}

// Keeps the mask the server returns, not the one that was sent. The refresh matters when the
// settings have been opened again by then.
void ChatProxy::handleResponseSetChatChannel(const pb::ResponseSetChatChannel& response) {
    m_ChannelMask = response.channel();
    RefreshChannelSet();
}

// The proxy is a singleton, so what belongs to one player has to be reset here or the next login
// would inherit it. A new field of that kind needs its line too.
void ChatProxy::onLogout() {
    m_CurrentChannel = pb::CHAT_CHANNEL_ROUND;
    m_CurrentPage = ChatPanel::PAGE_ALL;
    m_Attachment.Clear();
    m_ComposedText.clear();
    m_PrivateTarget.clear();
    m_ClickedRoleName.clear();
    m_ExpressionPage = 0;
    // Makes the next opening of the settings read the mask from the character data again.
    m_ChannelMask = kUnknownMask;
}
