/*
 * Lists the privileges in two columns, where a tapped row sends its id. ResetPrivileges makes the
 * rows, and SetPrivilege then gives each its id and texts, ignoring an index without a row.
 */
#include "UI/Character/CharPrevilegeFence.h"

#include "UI/Core/PanelKit.h"

void CharPrevilegeFence::InitRoot() {
    m_Privileges.init(Find<ScrollView>("privileges"), {.origin = {20, 0}, .spacing = {50, 5}, .columns = 2}, BindRow);
}

CharPrevilegeFence::Row CharPrevilegeFence::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_PREVILEGE_BUTTON);
    return {row, row->Child<Text>("title"), row->Child<Text>("info")};
}

void CharPrevilegeFence::SetPrivilege(int index, StringArg title, StringArg info, int id) {
    Row* row = m_Privileges.At(index);
    if (!row) return;
    row->root->SetTag(id);
    row->title->SetText(title);
    row->info->SetText(info);
}
