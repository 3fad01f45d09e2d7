/*
 * Holds the joining conditions in the widgets themselves: the setters write to the field and the
 * boxes, and the getters read back what they hold at that moment. Toggling sends nothing, so the
 * listener collects the values when it needs them, such as on the exit event. Init must run before
 * any of these.
 */
#include "UI/Guild/GuildSetConditionPanel.h"

#include <cstdlib>

#include "UI/Core/PanelKit.h"

namespace {

constexpr size_t kMaxLevelLength = 3;

}  // namespace

void GuildSetConditionPanel::init() {
    Widget* bk = Find("bk");
    NotifyOnClick(bk->Child("exit"), UI_GUILDSETCONDITION_EXIT);
    m_Level = bk->Child<TextField>("inputlevel");
    m_Level->SetMaxLength(kMaxLevelLength);
    FocusOnClick(bk->Child("namebk"), m_Level);
    m_CheckLevel = bk->Child<CheckBox>("level");
    m_CheckApprove = bk->Child<CheckBox>("approve");
}

void GuildSetConditionPanel::SetInputLevel(StringArg text) {
    m_Level->SetText(text);
}

const std::string& GuildSetConditionPanel::GetInputLevel() const {
    return m_Level->GetText();
}

// Goes by atoi: "45" gives 45, "12a" gives 12, and an empty field gives 0, which can't be told
// from a typed "0".
int GuildSetConditionPanel::GetLevelValue() const {
    return std::atoi(m_Level->GetText().c_str());
}

void GuildSetConditionPanel::SetCheckLevel(bool checked) {
    m_CheckLevel->SetChecked(checked);
}

bool GuildSetConditionPanel::GetCheckLevel() const {
    return m_CheckLevel->IsChecked();
}

void GuildSetConditionPanel::SetCheckApprove(bool checked) {
    m_CheckApprove->SetChecked(checked);
}

bool GuildSetConditionPanel::GetCheckApprove() const {
    return m_CheckApprove->IsChecked();
}
