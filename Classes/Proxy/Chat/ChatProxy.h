#pragma once

#include <string>
#include <string_view>

#include "ProtoCommon/ProtoChatting.pb.h"
#include "UI/Chat/ChatPanel.h"
#include "VekMVC/Proxy.h"

class RichViewImpl;

/// A line as it came, on its way to the pages that show its channel.
struct stChatValue {
    int channel = pb::CHAT_CHANNEL_NONE;
    std::string sender;
    std::string receiver;
    std::string content;
    google::protobuf::RepeatedPtrField<pb::ChatReceiveAttachInfo> attachments;
};

/// Marks the place of the attached item in a line, as it is typed and as it comes.
inline constexpr std::string_view kItemCode = "/IT";

Rgb3 GetChannelColor(pb::ChatChannel channel);
/// Draws text in which a slash and two digits of an emoticon's id stand for its picture. It never splits a
/// character, and ends the row after the text when `newLineAtEnd` is set.
void FormatContent(RichViewImpl* view, const std::string& text, bool newLineAtEnd, Rgb3 color, int fontSize);

/// The chat: its window and pages, the line being typed, the channels heard, and the chat strip of the HUD.
/// The lines themselves belong to the views that draw them.
class ChatProxy : public VekMVC::Proxy, public Vek::Singleton<ChatProxy> {
public:
    ChatProxy();

    int GetUIPageChannel(pb::ChatChannel channel) const;
    int GetUIPageChannelMask(int page) const;
    /// Null when the text is missing.
    const char* GetChatTargetName(pb::ChatChannel channel) const;
    const char* GetChatTargetTypeName(pb::ChatChannel channel) const;

    void SwitchToPrivateChannel(const std::string& name);
    void UI_Shortcut_Chat(const VekMVC::Notification& note);
    /// Attaches an item of the lead's to the line; one a line.
    void SetShowItem(const pb::ItemLoc& loc);

    // The chat strip of the HUD
    void AfterEnterScene();
    void AddShortcutHint_String(const std::string& text, Rgb3 color);
    void AddShortcutHint_GetItem(int itemId, int count);

    void onLogout() override;

    /// The name of the menu on a chat line, which its entries act on.
    std::string m_ClickedRoleName;

private:
    void RegisterProtocol();
    void RegisterUIEvent();

    // Channels, pages and menus: ChatProxy.cpp
    void handleNotifySendChatContent(const pb::NotifySendChatContent& notice);
    void handleResponseSetChatChannel(const pb::ResponseSetChatChannel& response);
    void AddChatValue(const stChatValue& value);
    void Req_SetChatChannel(int mask);
    void UI_Chat_Exit();
    void UI_Chat_Page(const VekMVC::Notification& note);
    void UI_Chat_Set();
    void UI_Chat_Channel();
    void UI_Chat_Click_RoleName(const VekMVC::Notification& note);
    void UI_ChatSet_Exit();
    void UI_Input_Nick_OK();
    void UI_Input_Nick_Friends();
    bool CB_Menu_Channel(void* channel);
    void RefreshChannelSet() const;
    /// Lays the page shown out again, at its newest line.
    void EndCurrentPage() const;

    // The line being typed: ChatProxyInput.cpp
    void RefreshInputContent();
    void RefreshExpression() const;
    void Req_SendChatContent(pb::ChatChannel channel, const std::string& receiver, const std::string& content,
                             const pb::ChatSendAttachInfo* attach);
    void UI_Chat_Input_Changed();
    void UI_Chat_Show();
    void UI_Chat_Send();
    void UI_Chat_Expression();
    void UI_Expression_Page(const VekMVC::Notification& note);
    void UI_Expression_Click_Expression(const VekMVC::Notification& note);
    void UI_Expression_Exit();

    // Drawing lines: ChatProxyLines.cpp
    void AddChatValueImpl(const stChatValue& value, RichViewImpl* view, bool inPanel);
    void AddShortcutMiniChat(const stChatValue& value);
    void Req_GetChatAttachDetail(int uuid);
    void handleResponseGetChatAttachDetail(const pb::ResponseGetChatAttachDetail& response);
    void UI_Chat_Click_Item(const VekMVC::Notification& note);

    int m_CurrentPage = ChatPanel::PAGE_ALL;
    pb::ChatChannel m_CurrentChannel = pb::CHAT_CHANNEL_ROUND;
    pb::ChatSendAttachInfo m_Attachment;
    std::string m_ComposedText;
    std::string m_PrivateTarget;
    int m_ChannelMask = kUnknownMask;
    int m_ExpressionPage = 0;

    static constexpr int kUnknownMask = -1;
};
