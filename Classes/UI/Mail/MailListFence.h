#pragma once

#include <cstdint>

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// The mailbox: the mails on the left, and the reading pane for one of them on the right.
class MailListFence : public Fence<MailListFence> {
public:
    static inline const int UI_MAIL_CLICK_MAIL = NextUIEventId();  ///< Body: the row's index.
    static inline const int UI_MAIL_DELETE = NextUIEventId();
    static inline const int UI_MAIL_DELETE_ALL = NextUIEventId();
    static inline const int UI_MAIL_GET = NextUIEventId();
    static inline const int UI_MAIL_GET_ALL = NextUIEventId();
    static inline const int UI_MAIL_WRITE = NextUIEventId();
    static inline const int UI_MAIL_LIST_ITEM = NextUIEventId();  ///< Body: the attachment's index in the mail.

    MailListFence() : Fence("gui/mail_list_fence") {}

    void ResetMails(int count);
    void SetMail(int index, StringArg picture, StringArg title);
    /// An index without a row does nothing.
    void SelectMail(int index);

    void SetMailContent(StringArg title, StringArg text);
    void SetGetVisible(bool visible) { m_Get->SetVisible(visible); }
    void SetAttachMentTakeTagVisible(bool visible) { m_TakenTag->SetVisible(visible); }
    void SetMailItem(const stItemWidgetInfo& info) { m_Item.SetItem(info); }
    /// Leaves no empty frame where the mail has no attachment.
    void ResetMailItem() { m_Item.SetItem({.tag = -1, .visible = false}); }
    void SetContentPrice(uint64_t money, uint64_t gold, uint64_t coin);
    void ResetContentPrice() { ShowCurrencies(false); }
    /// Empties the reading pane.
    void ResetMailContent();

private:
    struct Mail {
        Widget* root;
        ImageView* picture;
        Text* title;
    };

    void InitRoot() override;
    Mail BindRow(Widget* row);
    void ShowCurrencies(bool visible);

    ScrollViewHelper::ItemBatchCreator<Mail> m_Rows;
    Widget* m_Delete = nullptr;
    Widget* m_Get = nullptr;
    Widget* m_TakenTag = nullptr;
    Text* m_Title = nullptr;
    Text* m_Content = nullptr;
    ItemIcon m_Item;
    Price m_Money;
    DiamondCash m_Gold;
    BindCash m_Coin;
};
