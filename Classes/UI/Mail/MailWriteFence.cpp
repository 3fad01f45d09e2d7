#include "UI/Mail/MailWriteFence.h"

#include "UI/Core/PanelKit.h"
#include "UI/Item/BagFence.h"

namespace {

constexpr size_t kMaxReceiverLength = 32;
constexpr size_t kMaxContentLength = 250;

}  // namespace

void MailWriteFence::InitRoot() {
    NotifyOnClick(Find("friend"), UI_MAIL_WRITE_FRIEND);
    NotifyOnClick(Find("send"), UI_MAIL_WRITE_SEND);
    NotifyOnClick(Find("maillist"), UI_MAIL_WRITE_LIST);
    NotifyTagOnClick(m_Item.CreateItem(Find("item")), UI_MAIL_WRITE_ITEM);

    m_Receiver = Find<TextField>("inputname");
    m_Receiver->SetMaxLength(kMaxReceiverLength);
    FocusOnClick(Find("namebk"), m_Receiver);

    m_ShownContent = Find<Text>("contentbk/showcontent");
    m_Content = Find<TextField>("contentbk/inputcontent");
    m_Content->SetMaxLength(kMaxContentLength);
    m_Content->SetVisible(false);
    m_Content->OnEvent([this](TextField::Event) { ShowContentAsTyped(); });
    FocusOnClick(Find("contentbk"), m_Content);
}

void MailWriteFence::ShowContentAsTyped() {
    const bool editing = m_Content->HasFocus();
    m_Content->SetVisible(editing);
    m_ShownContent->SetVisible(!editing);
    m_ShownContent->SetText(m_Content->GetText());
}

void MailWriteFence::Attach(Node* parent, Point position) {
    FFenceLayer::Attach(parent, position);
    AttachBag();
}

void MailWriteFence::AttachBag() {
    BagFence* bag = BagFence::Instance();
    bag->Attach(GetRoot(), Find("dumpbag")->Position());
    bag->attachType = BagFence::AttachType::Mail;
}

void MailWriteFence::Dettach() {
    BagFence* bag = BagFence::Instance();
    if (bag->GetRoot()->Parent() == GetRoot()) bag->Dettach();
    FFenceLayer::Dettach();
}

void MailWriteFence::SetReceiver(StringArg name) {
    m_Receiver->SetText(name);
}

const std::string& MailWriteFence::GetReceiver() const {
    return m_Receiver->GetText();
}

void MailWriteFence::SetContent(StringArg inputText, StringArg shownText) {
    m_Content->SetText(inputText);
    m_ShownContent->SetText(shownText);
}

const std::string& MailWriteFence::GetContent() const {
    return m_Content->GetText();
}
