/*
 * Builds the rows of applications through `m_Applicants` and fills or blanks them by index.
 * ResetApplicants must make the rows first; an index for which At finds no row is ignored. Each
 * row's button sends the tag it holds when tapped, so one event id serves the whole list.
 */
#include "UI/Guild/GuildApprovePanel.h"

#include "UI/Core/PanelKit.h"

void GuildApprovePanel::init() {
    Widget* bg = Find("bg");
    m_Applicants.init(bg->Child<ScrollView>("guilds"), {.origin = {3, -3}, .spacing = {3, 3}}, [](Widget* row) {
        Widget* pass = row->Child("pass");
        NotifyTagOnClick(pass, UI_GUILDAPPROVE_PASS);
        return ApplicantInfo{row, row->Child<Text>("name"), row->Child<Text>("race"), row->Child<Text>("lv"), pass};
    });
    NotifyOnClick(bg->Child("exit"), UI_GUILDAPPROVE_EXIT);
    NotifyOnClick(bg->Child("rejectall"), UI_GUILDAPPROVE_REJECTALL);
    NotifyOnClick(bg->Child("set"), UI_GUILDAPPROVE_SET);
    NotifyOnClick(bg->Child("passall"), UI_GUILDAPPROVE_PASSALL);
}

void GuildApprovePanel::SetApplicant(unsigned index, StringArg name, StringArg race, StringArg lv, int tag) {
    ApplicantInfo* row = m_Applicants.At(static_cast<int>(index));
    if (!row) return;
    row->root->SetTag(tag);
    // The button carries the tag too, because its own tag is the one sent, not the row's.
    row->pass->SetTag(tag);
    // Brings back the button if BlankApplicant hid it before.
    row->pass->SetVisible(true);
    UIUtility::SetTextOrHide(row->name, name);
    UIUtility::SetTextOrHide(row->race, race);
    UIUtility::SetTextOrHide(row->lv, lv);
}

void GuildApprovePanel::BlankApplicant(unsigned index) {
    ApplicantInfo* row = m_Applicants.At(static_cast<int>(index));
    if (!row) return;
    row->pass->SetVisible(false);
    for (Text* text : {row->name, row->race, row->lv}) UIUtility::SetTextOrHide(text, "");
}
