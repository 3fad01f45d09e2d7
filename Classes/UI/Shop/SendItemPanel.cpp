#include "UI/Shop/SendItemPanel.h"

#include "UI/Core/PanelKit.h"

namespace {
constexpr size_t kLongestName = 20;
}

void SendItemPanel::init() {
    Widget* bk = Find("bk");
    NotifyOnClick(bk->Child("exit"), UI_SENDITEM_EXIT);
    NotifyOnClick(bk->Child("send"), UI_SENDITEM_SEND);
    NotifyOnClick(bk->Child("friend"), UI_SENDITEM_FRIEND);
    NotifyOnClick(bk->Child("countbk"), UI_SENDITEM_CLICK_COUNT);
    m_Receiver = bk->Child<TextField>("inputname");
    m_Receiver->SetMaxLength(kLongestName);
    FocusOnClick(bk->Child("namebk"), m_Receiver);
    m_Icon.CreateItem(bk->Child("item"));
    m_Price.Create(bk->Child("cashbk"));
}

void SendItemPanel::SetItem(const stItemWidgetInfo& slot, StringArg name) {
    m_Icon.SetItem(slot);
    Find<Text>("bk/itemname")->SetText(name);
}

void SendItemPanel::SetInputCount(StringArg count) {
    Find<Text>("bk/count")->SetText(count);
}

void SendItemPanel::SetInputName(StringArg name) {
    m_Receiver->SetText(name);
}

const std::string& SendItemPanel::GetInputName() const {
    return m_Receiver->GetText();
}
