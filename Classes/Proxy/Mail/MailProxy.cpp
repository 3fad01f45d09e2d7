/*
 * Keeps the mailbox as a local list and carries the server's answers into it and onto the list
 * page. A fetched list fills m_MailList and selects its first mail; the selected mail is then
 * asked for by id, and the answer overwrites the list's copy before it is drawn. Taking
 * attachments and deleting send ids, and the list changes when the answer names them, not when the
 * button is pressed. m_SelectIndex is a position in m_MailList, so whatever shortens or replaces
 * the list has to set it again before the page is redrawn.
 */
#include "Proxy/Mail/MailProxy.h"

#include <algorithm>
#include <optional>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Confirm.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Mail/MailText.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "Store/Texts.h"
#include "UI/Mail/MailListFence.h"
#include "UI/Mail/MailWriteFence.h"
#include "Vek/Format.h"

namespace {

constexpr const char* kAttachmentTag = "UI/other/attachment_tag.png";

// The answer to a take-out carries ids and no mails, so the local copy is brought up to date by
// hand. The flag, the attachment mark and the contents change together because IsSpent,
// UI_Mail_List_GetAll and the two refresh methods read different ones of them.
void MarkTaken(pb::MailInfo& mail) {
    mail.set_flag(pb::MAILFLAG_TAKEN);
    mail.set_have_attachment(false);
    mail.clear_mail_item();
    mail.clear_money();
    mail.clear_gold();
    mail.clear_coin();
    mail.clear_exp();
}

// Chooses what "delete all" may remove. A mail that is read but still has its attachment is kept,
// and so is an unread one without any; once MarkTaken has run on a mail, the first test accepts
// it.
bool IsSpent(const pb::MailInfo& mail) {
    return mail.flag() == pb::MAILFLAG_TAKEN || (mail.flag() == pb::MAILFLAG_READ && !mail.have_attachment());
}

template <class Predicate>
std::vector<int> IdsOf(const std::vector<pb::MailInfo>& mails, Predicate wanted) {
    std::vector<int> ids;
    for (const pb::MailInfo& mail : mails) {
        if (wanted(mail)) ids.push_back(mail.id());
    }
    return ids;
}

// An empty list, or an item without a row in the item table, leaves the widget untouched, so the
// caller has to reset the page first.
void ShowFirstItem(MailListFence& fence, const pb::MailItem& items) {
    if (items.item_list().empty()) return;
    const pb::ItemData& item = items.item_list(0);
    const Store::ItemInfo* row = ItemReader::Find(item.item_id());
    if (!row) return;
    stItemWidgetInfo info = GeneratorItemWidgetInfo(&item, row);
    info.tag = 0;
    fence.SetMailItem(info);
}

}  // namespace

MailProxy::MailProxy() : Proxy("MailProxy") {
    RegisterProtocol();
    RegisterUIEvent();
}

void MailProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestGetMail>(pb::MSG_MAIL, pb::OP_GET_MAILS);
    RegisterRequest<pb::RequestReadMail>(pb::MSG_MAIL, pb::OP_READ_MAIL);
    RegisterRequest<pb::RequestTakeOutAttachment>(pb::MSG_MAIL, pb::OP_TAKEOUT_ATTACHMENT);
    RegisterRequest<pb::RequestWriteMail>(pb::MSG_MAIL, pb::OP_WRITE_MAIL);
    RegisterRequest<pb::RequestDeleteMail>(pb::MSG_MAIL, pb::OP_DELETE_MAIL);

    BindHandler(pb::MSG_MAIL, pb::OP_GET_MAILS, &MailProxy::handleResponseGetMail);
    BindHandler(pb::MSG_MAIL, pb::OP_READ_MAIL, &MailProxy::handleResponseReadMail);
    BindHandler(pb::MSG_MAIL, pb::OP_TAKEOUT_ATTACHMENT, &MailProxy::handleResponseTakeOutAttachment);
    BindHandler(pb::MSG_MAIL, pb::OP_WRITE_MAIL, &MailProxy::handleResponseWriteMail);
    BindHandler(pb::MSG_MAIL, pb::OP_DELETE_MAIL, &MailProxy::handleResponseDeleteMail);
}

void MailProxy::RegisterUIEvent() {
    Observe(MailListFence::UI_MAIL_DELETE, &MailProxy::UI_Mail_List_Delete);
    Observe(MailListFence::UI_MAIL_DELETE_ALL, &MailProxy::UI_Mail_List_DeleteAll);
    Observe(MailListFence::UI_MAIL_GET, &MailProxy::UI_Mail_List_Get);
    Observe(MailListFence::UI_MAIL_GET_ALL, &MailProxy::UI_Mail_List_GetAll);
    Observe(MailListFence::UI_MAIL_WRITE, &MailProxy::UI_Mail_List_Write);
    Observe(MailListFence::UI_MAIL_CLICK_MAIL, &MailProxy::UI_Mail_List_ClickMail);
    Observe(MailWriteFence::UI_MAIL_WRITE_SEND, &MailProxy::UI_Mail_Write_Send);
    Observe(MailWriteFence::UI_MAIL_WRITE_LIST, &MailProxy::UI_Mail_Write_List);
}

// Index 0 is out of range for the emptied list, so GetSelectMail gives null until a new list
// arrives.
void MailProxy::onLogout() {
    m_SelectIndex = 0;
    m_MailList.clear();
    m_ReadMailIds.clear();
    // The pages outlive the session, and the next account must not read these letters.
    if (auto* mailbox = MailListFence::Existing()) {
        mailbox->ResetMails(0);
        mailbox->ResetMailContent();
    }
    if (auto* draft = MailWriteFence::Existing()) draft->SetContent("", " ");
}

// The pointer leads into m_MailList and dangles once the list is assigned, erased from or cleared;
// copy the id if it is needed after that. kNoMail (-1) fails the first test, and 0 on an empty
// list fails the second.
const pb::MailInfo* MailProxy::GetSelectMail() const {
    return m_SelectIndex >= 0 && m_SelectIndex < std::ssize(m_MailList) ? &m_MailList[m_SelectIndex] : nullptr;
}

// Server messages name mails by id while the page and m_SelectIndex use positions. A position
// found here holds only until the next removal.
int MailProxy::IndexOfMail(int id) const {
    const auto found =
        std::find_if(m_MailList.begin(), m_MailList.end(), [id](const pb::MailInfo& mail) { return mail.id() == id; });
    return found != m_MailList.end() ? static_cast<int>(found - m_MailList.begin()) : kNoMail;
}

// Assigns in place, so positions and pointers into the list stay valid. An id that is no longer
// listed changes nothing.
void MailProxy::UpdateMailInfo(const pb::MailInfo& mail) {
    for (pb::MailInfo& copy : m_MailList) {
        if (copy.id() == mail.id()) copy = mail;
    }
}

void MailProxy::RemoveMail(int id) {
    if (const int index = IndexOfMail(id); index != kNoMail) m_MailList.erase(m_MailList.begin() + index);
}

// Rebuilds each row: the row count is set first, then the rows are filled, then the selection is
// marked. A mail from "Guild" with id 7 is labelled "Guild(7)".
void MailProxy::RefreshMailList() const {
    MailListFence* fence = MailListFence::Instance();
    fence->ResetMails(std::ssize(m_MailList));
    int row = 0;
    for (const pb::MailInfo& mail : m_MailList) {
        fence->SetMail(row++, mail.have_attachment() ? kAttachmentTag : "",
                       UtilityHelper::format("%s(%d)", mail.sender(), mail.id()));
    }
    fence->SelectMail(m_SelectIndex);
}

// There are three cases: taken shows the tag, an attachment still waiting shows the get button and
// the amounts, and neither shows no tag and no button. The reset comes first because the amounts
// and the item are set only in some cases and would otherwise remain from the previous mail.
void MailProxy::RefreshMailContent(const pb::MailInfo& mail) const {
    const bool taken = mail.flag() == pb::MAILFLAG_TAKEN;
    const bool takeable = !taken && mail.have_attachment();
    MailListFence* fence = MailListFence::Instance();
    fence->ResetMailContent();
    fence->SetMailContent(UtilityHelper::format("%s:", mail.sender()), mail.content());
    fence->SetAttachMentTakeTagVisible(taken);
    fence->SetGetVisible(takeable);
    if (takeable) fence->SetContentPrice(mail.money(), mail.gold(), mail.coin());
    if (!taken) ShowFirstItem(*fence, mail.mail_item());
}

// Draws at once if the full text has already come. Otherwise it only sends the request, and
// handleResponseReadMail does the drawing.
void MailProxy::ShowSelectedMail() {
    const pb::MailInfo* mail = GetSelectMail();
    if (!mail) return MailListFence::Instance()->ResetMailContent();
    if (m_ReadMailIds.contains(mail->id())) return RefreshMailContent(*mail);
    Req_ReadMail(mail->id());
}

void MailProxy::Req_GetMail() {
    SendCmd(pb::RequestGetMail());
}

// Clearing m_ReadMailIds matters because the new entries replace copies that held the full text.
// ShowSelectedMail therefore asks for the first mail again, even if it was read a moment ago.
void MailProxy::handleResponseGetMail(const pb::ResponseGetMail& response) {
    m_MailList.assign(response.mail_list().begin(), response.mail_list().end());
    m_ReadMailIds.clear();
    m_SelectIndex = m_MailList.empty() ? kNoMail : 0;
    ShowSelectedMail();
    RefreshMailList();
}

// The note carries a row number packed into its pointer. It is checked against the present list
// before it becomes the selection.
void MailProxy::UI_Mail_List_ClickMail(const VekMVC::Notification& note) {
    const int index = Vek::PtrToInt(note.getBody());
    if (index < 0 || index >= std::ssize(m_MailList)) return;
    m_SelectIndex = index;
    ShowSelectedMail();
}

void MailProxy::Req_ReadMail(int id) {
    pb::RequestReadMail request;
    request.set_id(id);
    SendCmd(request);
}

// The list copy is updated before the selection is looked up, since the page is drawn from that
// copy and not from the response.
void MailProxy::handleResponseReadMail(const pb::ResponseReadMail& response) {
    const int id = response.mail().id();
    m_ReadMailIds.insert(id);
    UpdateMailInfo(response.mail());
    // The player may have moved on while the answer was on its way.
    const pb::MailInfo* selected = GetSelectMail();
    if (selected && selected->id() == id) RefreshMailContent(*selected);
}

void MailProxy::UI_Mail_List_Get() {
    if (const pb::MailInfo* mail = GetSelectMail()) Req_TakeOutAttachment({mail->id()});
}

// Without any attachment in the list the request still goes out, with no ids in it.
void MailProxy::UI_Mail_List_GetAll() {
    Req_TakeOutAttachment(IdsOf(m_MailList, [](const pb::MailInfo& mail) { return mail.have_attachment(); }));
}

void MailProxy::Req_TakeOutAttachment(const std::vector<int>& ids) {
    pb::RequestTakeOutAttachment request;
    request.mutable_id_list()->Add(ids.begin(), ids.end());
    SendCmd(request);
}

// After a logout the list is empty, so a late answer stops at the first test without a message.
// Ids that have left the list meanwhile are skipped, and the content page is redrawn only if the
// selected mail is among those taken.
void MailProxy::handleResponseTakeOutAttachment(const pb::ResponseTakeOutAttachment& response) {
    if (!GetSelectMail()) return;
    for (const int id : response.id_list()) {
        const int index = IndexOfMail(id);
        if (index == kNoMail) continue;
        MarkTaken(m_MailList[index]);
        if (index == m_SelectIndex) RefreshMailContent(m_MailList[index]);
    }
    // Said once for the whole answer, however many mails it names.
    if (!response.id_list().empty()) Say(MailText::AttachmentsTaken);
    RefreshMailList();
}

void MailProxy::UI_Mail_List_Delete() {
    const pb::MailInfo* mail = GetSelectMail();
    if (!mail) return;
    Confirm(TextById(mail->have_attachment() ? MailText::ConfirmDeleteWithAttachment : MailText::ConfirmDelete),
            Vek::MakeCallBack(this, &MailProxy::CB_Delete_Mail));
}

// Nothing leaves the list here; handleResponseDeleteMail removes the mails that the server names.
bool MailProxy::CB_Delete_Mail(void*) {
    if (const pb::MailInfo* mail = GetSelectMail()) Req_DeleteMail({mail->id()});
    return true;
}

void MailProxy::UI_Mail_List_DeleteAll() {
    if (m_MailList.empty()) return;
    Confirm(TextById(MailText::ConfirmDeleteAll), Vek::MakeCallBack(this, &MailProxy::CB_DeleteAll_Mail));
}

// The choice is made when the player confirms, not when the question appears. Of a taken mail, a
// read one without attachment and an unread one, the first two are sent.
bool MailProxy::CB_DeleteAll_Mail(void*) {
    Req_DeleteMail(IdsOf(m_MailList, IsSpent));
    return true;
}

void MailProxy::Req_DeleteMail(const std::vector<int>& ids) {
    pb::RequestDeleteMail request;
    request.mutable_id_list()->Add(ids.begin(), ids.end());
    SendCmd(request);
}

// The selection is remembered as an id because erasing shifts positions and invalidates the
// pointer. With ids 5, 7 and 9 and 9 selected at index 2, deleting 5 moves the selection to index
// 1; deleting 9 moves it to index 0, mail 5. Without a selection the empty optional equals no id,
// so selectedIsGone stays false.
void MailProxy::handleResponseDeleteMail(const pb::ResponseDeleteMail& response) {
    const pb::MailInfo* selected = GetSelectMail();
    const std::optional<int> selectedId = selected ? std::optional(selected->id()) : std::nullopt;
    bool selectedIsGone = false;
    for (const int id : response.id_list()) {
        selectedIsGone |= id == selectedId;
        RemoveMail(id);
    }

    if (selectedIsGone) {
        m_SelectIndex = 0;
        MailListFence::Instance()->ResetMailContent();
        if (!m_MailList.empty()) RefreshMailContent(m_MailList.front());
    } else if (selectedId) {
        m_SelectIndex = IndexOfMail(*selectedId);
    }
    RefreshMailList();
}
