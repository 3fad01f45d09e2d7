/*
 * Keeps the line being typed in step with the input field, adds item and emoticon codes to it, and
 * sends it. m_ComposedText holds the raw text with its codes, while the title given to the panel
 * has the item's name in place of its code. Opening the emoticons saves the field first, because a
 * picked code is appended to the saved text. Sending clears nothing here: text and item stay until
 * the line comes back from the server.
 */
#include <string_view>

#include "Engine/Base/Utf8.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Chat/ChatText.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Store/ItemTables.h"
#include "Store/SocialTables.h"
#include "Store/Texts.h"
#include "UI/Chat/ExpressionPanel.h"
#include "UI/Core/UIAdmin.h"
#include "Vek/Format.h"

namespace {

/// A code is added whole or not at all.
bool FitsInField(const std::string& text) {
    size_t characters = 0;
    // Counts UTF-8 characters and not bytes, by skipping continuation bytes, whose top two bits
    // are 10. "é/IT" has 5 bytes but 4 characters.
    for (const char byte : text) characters += (byte & 0xC0) != 0x80;
    return characters <= ChatPanel::kLongestLine;
}

}  // namespace

void ChatProxy::RefreshInputContent() {
    ChatPanel* panel = UIAdmin::ShownPanel<ChatPanel>();
    if (!panel) return;
    std::string shown = m_ComposedText;
    if (m_Attachment.type() == pb::CHAT_ATTACH_ITEM) {
        const size_t code = m_ComposedText.find(kItemCode);
        if (code == std::string::npos) {
            // The player has broken the code: the item goes, and the text stays.
            m_Attachment.Clear();
        } else {
            const pb::ItemData* item =
                ItemProxy::Instance()->GetItem(m_Attachment.loc().pkg(), m_Attachment.loc().slot());
            const Store::ItemInfo* row = item ? ItemReader::Find(item->item_id()) : nullptr;
            // When the item can't be found, the panel is left as it was.
            if (!row) return;
            // With "see /IT now" and an item named Sword, this gives "see [Sword] now", while
            // m_ComposedText keeps the code.
            shown = m_ComposedText.substr(0, code) + UtilityHelper::format("[%s]", row->name) +
                    m_ComposedText.substr(code + kItemCode.size());
        }
    }
    const std::string title = m_CurrentChannel == pb::CHAT_CHANNEL_PRIVATE
                                  ? UtilityHelper::format("%s %s %s:%s", TextById(ChatText::WhisperTo), m_PrivateTarget,
                                                          TextById(ChatText::WhisperTail), shown)
                                  : UtilityHelper::format("%s:%s", GetChatTargetName(m_CurrentChannel), shown);
    panel->ResetInputContent(title, m_ComposedText, GetChannelColor(m_CurrentChannel));
}

void ChatProxy::UI_Chat_Input_Changed() {
    m_ComposedText = UIAdmin::FetchPanel<ChatPanel>()->GetInputContent();
    RefreshInputContent();
}

// Items

void ChatProxy::UI_Chat_Show() {
    m_ComposedText = UIAdmin::FetchPanel<ChatPanel>()->GetInputContent();
    ItemProxy::Instance()->Active_BagPanel_ForChatShow();
}

void ChatProxy::SetShowItem(const pb::ItemLoc& loc) {
    // An attachment counts only while its code is still in the text, so once the player deletes
    // the code another item can be attached.
    if (m_Attachment.type() == pb::CHAT_ATTACH_ITEM && m_ComposedText.find(kItemCode) != std::string::npos) {
        MainProxy::ShowCommonString(TextOrEmpty(ChatText::OneItemALine));
        return;
    }
    std::string composed = std::string(UIAdmin::FetchPanel<ChatPanel>()->GetInputContent()) + std::string(kItemCode);
    // Checked before anything is stored, so a line without room keeps its text and attachment.
    if (!FitsInField(composed)) return;
    m_Attachment.set_type(pb::CHAT_ATTACH_ITEM);
    *m_Attachment.mutable_loc() = loc;
    m_ComposedText = std::move(composed);
    RefreshInputContent();
}

// Emoticons

void ChatProxy::UI_Chat_Expression() {
    m_ComposedText = UIAdmin::FetchPanel<ChatPanel>()->GetInputContent();
    UIAdmin::SetVisible<ExpressionPanel>(true);
    RefreshExpression();
}

void ChatProxy::RefreshExpression() const {
    ExpressionPanel* panel = UIAdmin::ShownPanel<ExpressionPanel>();
    if (!panel) return;
    panel->SelectPage(m_ExpressionPage);
    panel->ResetExpressions();
    int cell = 0;
    for (const Store::ExpressionInfo& row : ExpressionReader::All()) {
        if (row.page != m_ExpressionPage) continue;
        // The cell moves on only for rows of this page, so they fill it without gaps. The id comes
        // back in the click and finds the row again.
        panel->SetExpression(cell++, UtilityHelper::format("UI/express/%s.png", row.image), row.id);
    }
}

void ChatProxy::UI_Expression_Page(const VekMVC::Notification& note) {
    m_ExpressionPage = Vek::PtrToInt(note.getBody());
    RefreshExpression();
}

void ChatProxy::UI_Expression_Click_Expression(const VekMVC::Notification& note) {
    const Store::ExpressionInfo* row = ExpressionReader::Find(Vek::PtrToInt(note.getBody()));
    if (!row || !FitsInField(m_ComposedText + row->code)) return;
    m_ComposedText += row->code;
    RefreshInputContent();
}

void ChatProxy::UI_Expression_Exit() {
    UIAdmin::SetVisible<ExpressionPanel>(false);
}

// Sending

void ChatProxy::UI_Chat_Send() {
    const char* input = UIAdmin::FetchPanel<ChatPanel>()->GetInputContent();
    // Bytes that are no text, which only a script can type, would cost the connection.
    if (!input || !*input || !Engine::Utf8::IsValid(input)) return;
    const bool withItem = m_Attachment.type() == pb::CHAT_ATTACH_ITEM;
    // Channels other than the whisper get an empty receiver. The conditional yields a temporary
    // string, which the const reference keeps alive until the method ends.
    const std::string& receiver = m_CurrentChannel == pb::CHAT_CHANNEL_PRIVATE ? m_PrivateTarget : std::string();
    Req_SendChatContent(m_CurrentChannel, receiver, input, withItem ? &m_Attachment : nullptr);
}

void ChatProxy::Req_SendChatContent(pb::ChatChannel channel, const std::string& receiver, const std::string& content,
                                    const pb::ChatSendAttachInfo* attach) {
    pb::RequestSendChatContent request;
    request.set_channel(channel);
    request.set_receiver(receiver);
    request.set_content(content);
    // The attachment is copied into the request, so m_Attachment is still there after sending.
    if (attach) *request.add_send_attachs() = *attach;
    SendCmd(request);
}
