/*
 * Shows items attached to mail in the item view and passes the player's choices on to MailProxy,
 * which holds both the mail being written and the selected mail.
 */
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Mail/MailProxy.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"

void ItemProxy::UI_Mail_Write_Item() {
    int pkg = 0, slot = 0, count = 0;
    // A count of 0 means nothing is attached; CB_ViewItem_MailTakeBack produces that state with
    // its three zeros.
    MailProxy::Instance()->GetSendItem(pkg, slot, count);
    if (count == 0 || !ViewItem(pkg, slot)) return;
    OfferActions({{ItemText::TakeBackFromMail, &ItemProxy::CB_ViewItem_MailTakeBack}});
}

void ItemProxy::UI_Mail_List_Item(const Notification& index) {
    const pb::MailInfo* mail = MailProxy::Instance()->GetSelectMail();
    const int i = Vek::PtrToInt(index.getBody());
    // The index comes from a notification body, so it is checked against the list before item_list
    // is read.
    if (!mail || i < 0 || i >= mail->mail_item().item_list_size()) return;
    if (!ShowItemView(mail->mail_item().item_list(i))) return;
    OfferActions({{ItemText::TakeOutOfMail, &ItemProxy::CB_ViewItem_MailTakeOut}});
}

bool ItemProxy::CB_ViewItem_MailSendItem(void*) {
    const Store::ItemInfo* row = GetViewItemTable();
    if (!row) return true;
    if (GetViewItem()->bind() || !row->tooltipFlag2) {
        Say(ItemText::CannotBeMailed);
    } else {
        AskAmountOfViewItem(&ItemProxy::CB_MailSendItemWithNumber);
    }
    return true;
}

bool ItemProxy::CB_MailSendItemWithNumber(void* count) {
    MailProxy::Instance()->SetSendItem(m_View.pkg(), m_View.slot(), Vek::PtrToInt(count));
    return CloseView();
}

bool ItemProxy::CB_ViewItem_MailTakeBack(void*) {
    MailProxy::Instance()->SetSendItem(0, 0, 0);
    return CloseView();
}

bool ItemProxy::CB_ViewItem_MailTakeOut(void*) {
    MailProxy* mailbox = MailProxy::Instance();
    // The request carries the mail's id and no attachment index, whichever attachment was being
    // viewed.
    if (const pb::MailInfo* mail = mailbox->GetSelectMail()) mailbox->Req_TakeOutAttachment({mail->id()});
    return CloseView();
}
