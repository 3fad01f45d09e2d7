/*
 * Binds the name field and the two prices once in init; GetInputName reads the field through the
 * pointer stored there, so it needs init to have run.
 */
#include "UI/Guild/GuildCreatePanel.h"

#include "UI/Core/PanelKit.h"

namespace {

constexpr size_t kMaxNameLength = 6;

}  // namespace

void GuildCreatePanel::init() {
    Widget* bk = Find("bk");
    NotifyOnClick(bk->Child("exit"), UI_GUILDCREATE_EXIT);
    NotifyOnClick(bk->Child("create"), UI_GUILDCREATE_CREATE);
    m_Name = bk->Child<TextField>("inputname");
    m_Name->SetMaxLength(kMaxNameLength);
    // A tap on the box around the field also starts the typing.
    FocusOnClick(bk->Child("namebk"), m_Name);
    m_Cost.Create(bk->Child("costbk"));
    m_Has.Create(bk->Child("moneybk"));
}

const std::string& GuildCreatePanel::GetInputName() const {
    return m_Name->GetText();
}
