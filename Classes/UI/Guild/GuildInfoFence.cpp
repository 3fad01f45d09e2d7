/*
 * Shows the guild's record and lets the notice be edited through a hidden field. Typing goes into
 * `m_Input`, whose insert and delete events copy the text to the visible `m_Notice`. GetContent
 * reads the field, not the visible text.
 */
#include "UI/Guild/GuildInfoFence.h"

#include "UI/Core/PanelKit.h"

namespace {

constexpr size_t kMaxNoticeLength = 250;

}  // namespace

void GuildInfoFence::InitRoot() {
    NotifyOnClick(Find("docontr"), UI_GUILDINFO_CONTRIBUTE);
    NotifyOnClick(Find("modify"), UI_GUILDINFO_MODIFYNOTICE);
    Widget* box = Find("noticebk");
    m_Input = box->Child<TextField>("input");
    m_Notice = box->Child<Text>("notice");
    m_Input->SetMaxLength(kMaxNoticeLength);
    m_Input->SetVisible(false);
    // Without this copy the typing would not be seen, as the field itself is invisible.
    m_Input->OnEvent([this](TextField::Event event) {
        if (event == TextField::Event::Inserted || event == TextField::Event::Deleted) {
            m_Notice->SetText(m_Input->GetText());
        }
    });
    FocusOnClick(box, m_Input);
}

void GuildInfoFence::SetGuildInfo(StringArg name, StringArg level, StringArg members, StringArg ore, StringArg crystal,
                                  StringArg credit) {
    Find<Text>("name")->SetText(name);
    Find<Text>("lv")->SetText(level);
    Find<Text>("count")->SetText(members);
    Find<Text>("ore")->SetText(ore);
    Find<Text>("crys")->SetText(crystal);
    Find<Text>("credit")->SetText(credit);
}

// Sets both, since the two texts may differ: the first edit replaces the shown notice with the
// field's whole text.
void GuildInfoFence::SetContent(StringArg input, StringArg notice) {
    m_Input->SetText(input);
    m_Notice->SetText(notice);
}

const std::string& GuildInfoFence::GetContent() const {
    return m_Input->GetText();
}

// Besides the button, both the box and the field must refuse taps, because a tap on the box gives
// the field focus.
void GuildInfoFence::SetNoticeModiyable(bool modifiable) {
    Find("modify")->SetEnabled(modifiable);
    Find("noticebk")->SetTouchable(modifiable);
    m_Input->SetTouchable(modifiable);
}

void GuildInfoFence::SetGuildSelfInfo(StringArg post, StringArg contribution) {
    Find<Text>("post")->SetText(post);
    Find<Text>("contr")->SetText(contribution);
}
