/*
 * Keeps the attachment of the mail being written, draws it on the writing page and sends the
 * finished mail. The attachment is held as a place in the bag and a count, not as a copy of the
 * item, and that place is what the request carries. The draft is cleared when the server reports
 * success, not when it is sent.
 */
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Mail/MailProxy.h"
#include "Proxy/Mail/MailText.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "UI/Mail/MailWriteFence.h"

void MailProxy::PrepareWritingPage() {
    SetSendItem(kNoPackage, 0, 0);
    ItemProxy::Instance()->RefreshBag();
    CharInfoProxy::Instance()->RefreshBagMoney();
}

void MailProxy::SetSendItem(int pkg, int slot, int count) {
    m_SendItemPkg = pkg;
    m_SendItemSlot = slot;
    m_SendItemCount = count;

    MailWriteFence* fence = MailWriteFence::Instance();
    fence->ResetItem();
    const pb::ItemData* item = ItemProxy::Instance()->GetItem(pkg, slot);
    const Store::ItemInfo* row = RowOf(item);
    // The place and count are already stored by now; without a count or an item row the widget
    // just stays empty.
    if (!row || count == 0) return;

    stItemWidgetInfo info = GeneratorItemWidgetInfo(item, row);
    info.text1 = count > 1 ? std::to_string(count) : "";
    info.count = 1;  // Hides the size of the stack that the attachment is taken from.
    fence->SetItem(info);
}

void MailProxy::GetSendItem(int& pkg, int& slot, int& count) const {
    pkg = m_SendItemPkg;
    slot = m_SendItemSlot;
    count = m_SendItemCount;
}

void MailProxy::UI_Mail_Write_Send() {
    const MailWriteFence* fence = MailWriteFence::Instance();
    pb::MailInfo mail;
    mail.set_receiver(fence->GetReceiver());
    mail.set_content(fence->GetContent());
    pb::ItemLocNum item;
    *item.mutable_loc() = MakeItemLoc(m_SendItemPkg, m_SendItemSlot);
    item.set_num(m_SendItemCount);
    Req_WriteMail(mail, item);
}

// A mail needs a receiver and either text or an item, otherwise it is dropped without a message.
// Count 0 decides that there is no item, so the placeholder place with kNoPackage is not sent.
void MailProxy::Req_WriteMail(const pb::MailInfo& mail, const pb::ItemLocNum& item) {
    const bool hasItem = item.num() != 0;
    if (mail.receiver().empty() || (mail.content().empty() && !hasItem)) return;
    pb::RequestWriteMail request;
    *request.mutable_mail() = mail;
    if (hasItem) *request.add_loc_list() = item;
    SendCmd(request);
}

// Any result but 0 leaves text and attachment as they were.
void MailProxy::handleResponseWriteMail(const pb::ResponseWriteMail& response) {
    if (response.result() != 0) return;
    Say(MailText::Sent);
    MailWriteFence::Instance()->SetContent("", " ");
    SetSendItem(kNoPackage, 0, 0);
}
