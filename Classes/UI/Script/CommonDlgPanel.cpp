/*
 * Shows a text and a list of answers, and sends the tag of the answer picked. ResetOptions makes
 * the rows before SetOption fills them; an index without a row is ignored.
 */
#include "UI/Script/CommonDlgPanel.h"

#include "UI/Core/PanelKit.h"

void CommonDlgPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_COMMONDLG_EXIT);
    m_Content = bg->Child<Text>("content");
    m_Options.init(bg->Child<ScrollView>("options"), {.origin = {10, -5}}, BindOption);
}

CommonDlgPanel::OptionInfo CommonDlgPanel::BindOption(Widget* row) {
    NotifyTagOnClick(row, UI_COMMONDLG_SelectOption);
    return {row, row->Child("fun"), row->Child<Text>("title")};
}

void CommonDlgPanel::SetContent(StringArg text) {
    m_Content->SetText(text);
}

void CommonDlgPanel::SetOption(int index, StringArg icon, StringArg text, int tag) {
    OptionInfo* row = m_Options.At(index);
    if (!row) return;
    row->root->SetTag(tag);
    // Set both ways, so an empty icon also hides a marker shown earlier.
    row->marker->SetVisible(!icon.empty());
    row->title->SetText(text);
}
