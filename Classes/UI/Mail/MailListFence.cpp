#include "UI/Mail/MailListFence.h"

#include "UI/Core/PanelKit.h"

void MailListFence::InitRoot() {
    m_Delete = Find("delete");
    m_Get = Find("get");
    NotifyOnClick(m_Delete, UI_MAIL_DELETE);
    NotifyOnClick(m_Get, UI_MAIL_GET);
    NotifyOnClick(Find("deleteall"), UI_MAIL_DELETE_ALL);
    NotifyOnClick(Find("getall"), UI_MAIL_GET_ALL);
    NotifyOnClick(Find("write"), UI_MAIL_WRITE);
    m_Rows.init(Find<ScrollView>("mails"), {}, [this](Widget* row) { return BindRow(row); });

    m_Title = Find<Text>("contenttitle");
    m_Content = Find<Text>("content");
    m_TakenTag = Find("attachmenttake");
    NotifyTagOnClick(m_Item.CreateItem(Find("item")), UI_MAIL_LIST_ITEM);
    m_Money.Create(Find("moneybk"));
    m_Gold.Create(Find("cashbk"));
    m_Coin.Create(Find("bindcashbk"));
    ResetMailContent();
}

MailListFence::Mail MailListFence::BindRow(Widget* row) {
    row->OnClick([this, index = row->Tag()] {
        SelectMail(index);
        Notify(UI_MAIL_CLICK_MAIL, Vek::IntToPtr(index));
    });
    return {row, row->Child<ImageView>("pic"), row->Child<Text>("title")};
}

void MailListFence::ResetMails(int count) {
    m_Rows.create(count);
    Find("empty")->SetVisible(count == 0);
}

void MailListFence::SetMail(int index, StringArg picture, StringArg title) {
    Mail* row = m_Rows.At(index);
    if (!row) return;
    UIUtility::SetImageOrHide(row->picture, picture);
    row->title->SetText(title);
}

void MailListFence::SelectMail(int index) {
    if (m_Rows.At(index)) m_Rows.Highlight(index);
}

void MailListFence::SetMailContent(StringArg title, StringArg text) {
    m_Title->SetText(title);
    m_Content->SetText(text);
    m_Title->SetVisible(true);
    m_Content->SetVisible(true);
    m_Delete->SetVisible(true);
}

void MailListFence::SetContentPrice(uint64_t money, uint64_t gold, uint64_t coin) {
    m_Money.Set(money);
    m_Gold.Set(gold);
    m_Coin.Set(coin);
    ShowCurrencies(true);
}

void MailListFence::ShowCurrencies(bool visible) {
    for (const char* name : {"moneybk", "cashbk", "bindcashbk"}) Find(name)->SetVisible(visible);
}

void MailListFence::ResetMailContent() {
    SetMailContent(" ", " ");
    SetContentPrice(0, 0, 0);
    ResetContentPrice();
    ResetMailItem();
    for (Widget* widget : std::initializer_list<Widget*>{m_Title, m_Content, m_Delete, m_Get, m_TakenTag}) {
        widget->SetVisible(false);
    }
}
