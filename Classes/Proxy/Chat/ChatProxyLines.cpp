/*
 * Turns chat messages, hints and item gains into rich-text runs, for the chat panel or for the
 * small strip in ShortcutPanel. AddChatValueImpl draws the channel and names first, then hands the
 * content to FormatContent, which swaps emoticon codes for images. One attached item can be set
 * into the content as a coloured name tagged with its uuid. UI_Chat_Click_Item sends the uuid it
 * is given to the server, and the answer opens the item view.
 */
#include <cstdlib>
#include <string_view>

#include "Engine/Widgets/Text.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Chat/ChatText.h"
#include "Proxy/Item/ItemKinds.h"
#include "Proxy/Item/ItemProxy.h"
#include "Store/ItemTables.h"
#include "Store/SocialTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Item/ItemViewPanel.h"
#include "Vek/Format.h"

namespace {

constexpr int kPanelFontSize = 18;
constexpr int kStripFontSize = 16;
constexpr float kExpressionScale = 0.6f;
constexpr Rgb3 kPlusLevel{0, 255, 0};

/// The bytes of an emoticon's code after its slash: up to two, and never part of a character.
size_t CodeEnd(const std::string& text, size_t slash) {
    // The end stops at slash + 3 or at the text's end. In "/12hi" with the slash at 0 it is 3, so
    // "hi" stays text; in "/5 hi" it is also 3, so the space goes with the code. The unsigned cast
    // matters because a plain char may be signed, and bytes of a multi-byte character would then
    // compare below 0x80.
    size_t end = slash + 1;
    while (end < text.size() && end < slash + 3 && static_cast<unsigned char>(text[end]) < 0x80) ++end;
    return end;
}

// Empty runs are dropped here, so callers may pass the gap between two adjacent codes. A dropped
// run also drops its line break.
void DrawText(RichViewImpl* view, std::string_view text, bool newLine, Rgb3 color, int fontSize) {
    if (text.empty()) return;
    view->AddTextMultiLine({.text = std::string(text), .newLine = newLine, .color = color, .fontSize = fontSize});
}

}  // namespace

// Walks from slash to slash, and `start` marks the first byte not yet drawn. Both branches move it
// past the slash, so the loop ends. The line break is given only to the piece that reaches the end
// of the text, so an empty text adds none.
void FormatContent(RichViewImpl* view, const std::string& text, bool newLineAtEnd, Rgb3 color, int fontSize) {
    const std::string_view all = text;
    size_t start = 0;
    for (size_t slash = all.find('/'); slash != std::string::npos; slash = all.find('/', start)) {
        DrawText(view, all.substr(start, slash - start), false, color, fontSize);
        // Looks at no more than two bytes. A slash at the very end gives an empty substring, and
        // atoi turns that, like any text that is not a number, into 0.
        const int id = std::atoi(text.substr(slash + 1, 2).c_str());
        if (const Store::ExpressionInfo* row = ExpressionReader::Find(id)) {
            start = CodeEnd(text, slash);
            view->AddImage(UtilityHelper::format("UI/express/%s.png", row->image), newLineAtEnd && start >= text.size(),
                           kExpressionScale);
        } else {
            // Only the slash is used up, so the characters after it are scanned again: in "//5"
            // the second slash can still start a code if the first one does not.
            start = slash + 1;
            DrawText(view, "/", newLineAtEnd && start >= text.size(), color, fontSize);
        }
    }
    if (start < text.size()) DrawText(view, all.substr(start), newLineAtEnd, color, fontSize);
}

// `inPanel` picks the font size and decides whether names and items can be touched. In the strip
// `panel` stays null, so no touch events are attached there.
void ChatProxy::AddChatValueImpl(const stChatValue& value, RichViewImpl* view, bool inPanel) {
    const int size = inPanel ? kPanelFontSize : kStripFontSize;
    const auto channel = static_cast<pb::ChatChannel>(value.channel);
    const Rgb3 color = GetChannelColor(channel);
    ChatPanel* panel = inPanel ? UIAdmin::FetchPanel<ChatPanel>() : nullptr;
    const auto header = [&](std::string text, Rgb3 runColor) {
        return view->AddTextSingleLine(
            {.text = std::move(text), .newLine = false, .color = runColor, .fontSize = size});
    };
    const auto name = [&](const std::string& who) {
        Text* text = header(UtilityHelper::format("%s", who), Engine::kWhite);
        text->SetTouchable(inPanel);
        if (panel) panel->SetRoleNameTouchEvent(text);
    };

    if (channel == pb::CHAT_CHANNEL_PRIVATE) {
        // A whisper names the other side: the receiver when the player wrote it, otherwise the
        // sender.
        const bool mine = CharInfoProxy::Instance()->IsSelf(value.sender);
        if (mine) header(TextOrEmpty(ChatText::YouWhisper), color);
        name(mine ? value.receiver : value.sender);
        header(UtilityHelper::format("%s:", TextById(mine ? ChatText::WhisperTail : ChatText::WhispersToYou)), color);
    } else {
        header(UtilityHelper::format("<%s>", GetChatTargetTypeName(channel)), color);
        // Lines without a sender show just the channel.
        if (!value.sender.empty()) name(value.sender);
    }

    // The marker shows where in the text the item goes. Without both a marker and an attachment
    // the content is drawn as plain text, marker included.
    const size_t code = value.content.find(kItemCode);
    if (!value.attachments.empty() && code != std::string::npos) {
        header(": ", color);
        FormatContent(view, value.content.substr(0, code), false, color, size);
        // One marker is replaced, the first, and it stands for the first attachment.
        const pb::ChatReceiveAttachInfo& attachment = value.attachments[0];
        const size_t rest = code + kItemCode.size();
        // With no row in the item table the name is left out, but the text on both sides of the
        // marker is still drawn.
        if (const Store::ItemInfo* row = ItemReader::Find(attachment.id())) {
            if (attachment.star() > 0) header(UtilityHelper::format("+%d ", attachment.star()), kPlusLevel);
            // The name breaks the line itself when nothing follows the marker, because
            // FormatContent draws nothing for an empty rest.
            const std::vector<Text*> pieces = view->AddTextMultiLine({.text = UtilityHelper::format("[%s]", row->name),
                                                                      .newLine = rest >= value.content.size(),
                                                                      .color = GetRarityColor(row->rarity),
                                                                      .fontSize = size,
                                                                      .tag = attachment.uuid(),
                                                                      .touchable = inPanel});
            // A long name may be split over several Text pieces, and each needs the event for the
            // whole name to react.
            for (Text* piece : pieces) {
                if (panel) panel->SetItemTouchEvent(piece);
            }
        }
        FormatContent(view, value.content.substr(rest), true, color, size);
    } else if (!value.content.empty()) {
        header(": ", color);
        FormatContent(view, value.content, true, color, size);
    }
    // Whatever the line held, the next one starts a row of its own.
    if (view->GetCursor().x > 0) view->NewLine();
    view->EndContent(false);
}

void ChatProxy::AddShortcutMiniChat(const stChatValue& value) {
    AddChatValueImpl(value, &UIAdmin::FetchPanel<ShortcutPanel>()->GetChatView(), false);
}

void ChatProxy::AfterEnterScene() {
    UIAdmin::FetchPanel<ShortcutPanel>()->GetChatView().JumpToBottom();
}

void ChatProxy::AddShortcutHint_String(const std::string& text, Rgb3 color) {
    RichViewImpl& strip = UIAdmin::FetchPanel<ShortcutPanel>()->GetChatView();
    strip.AddTextMultiLine({.text = text, .color = color, .fontSize = kStripFontSize});
    strip.EndContent(false);
}

// Draws two runs on one row, since the item's name and count take the rarity colour and the words
// before them do not. An item without a table row adds nothing to the strip.
void ChatProxy::AddShortcutHint_GetItem(int itemId, int count) {
    const Store::ItemInfo* row = ItemReader::Find(itemId);
    if (!row) return;
    RichViewImpl& strip = UIAdmin::FetchPanel<ShortcutPanel>()->GetChatView();
    strip.AddTextSingleLine({.text = TextOrEmpty(ChatText::YouGained), .newLine = false, .fontSize = kStripFontSize});
    strip.AddTextSingleLine({.text = UtilityHelper::format(" %s%s%d", row->name, TextById(ChatText::Count), count),
                             .color = GetRarityColor(row->rarity),
                             .fontSize = kStripFontSize});
    strip.EndContent(false);
}

// Items in lines

void ChatProxy::UI_Chat_Click_Item(const VekMVC::Notification& note) {
    Req_GetChatAttachDetail(Vek::PtrToInt(note.getBody()));
}

void ChatProxy::Req_GetChatAttachDetail(int uuid) {
    pb::RequestGetChatAttachDetail request;
    request.set_uuid(uuid);
    SendCmd(request);
}

// The row is checked before the panel is shown, so an unknown item does not open a view.
void ChatProxy::handleResponseGetChatAttachDetail(const pb::ResponseGetChatAttachDetail& response) {
    const Store::ItemInfo* row = ItemReader::Find(response.item().item_id());
    if (!row) return;
    ItemViewPanel* view = UIAdmin::SetVisible<ItemViewPanel>(true);
    view->SetItemExtraButtons({});
    ItemProxy::RefreshItemViewInfo(&response.item(), row);
    view->ResetFunctionButtons();
}
