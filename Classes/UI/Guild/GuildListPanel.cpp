/*
 * Shows one page of guilds in rows that are bound once and refilled by index. ResetGuilds makes
 * the rows, SetGuild fills them, and a tap sends the row's tag. The paging buttons only send
 * events; the listener supplies the new rows and the page text.
 */
#include "UI/Guild/GuildListPanel.h"

#include "UI/Core/PanelKit.h"

void GuildListPanel::init() {
    Widget* bg = Find("bg");
    m_Guilds.init(bg->Child<ScrollView>("guilds"), {.origin = {3, -3}, .spacing = {3, 3}},
                  [this](Widget* row) { return BindRow(row); });
    NotifyOnClick(bg->Child("exit"), UI_GUILDLIST_EXIT, Feedback::Sound);
    NotifyOnClick(bg->Child("prepage"), UI_GUILDLIST_PREV_PAGE);
    NotifyOnClick(bg->Child("nextpage"), UI_GUILDLIST_NEXT_PAGE);
}

// The rows share one `m_ClickPoint`, so it holds the last tap only. The values must follow the
// order of GuildInfo's fields: as they are nearly all `Text*`, a swap would compile and show texts
// in the wrong column.
GuildListPanel::GuildInfo GuildListPanel::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_GUILDLIST_CLICK_GUILD, &m_ClickPoint);
    return {row,
            row->Child<Text>("gname"),
            row->Child<Text>("lname"),
            row->Child<Text>("lv"),
            row->Child<Text>("mem"),
            row->Child<Text>("cond"),
            row->Child<Text>("state")};
}

void GuildListPanel::SetGuild(unsigned index, StringArg gname, StringArg lname, StringArg lv, Rgb3 color, StringArg mem,
                              StringArg cond, StringArg state, int tag) {
    GuildInfo* row = m_Guilds.At(static_cast<int>(index));
    if (!row) return;
    row->root->SetTag(tag);
    UIUtility::SetTextOrHide(row->gname, gname);
    UIUtility::SetTextOrHide(row->lname, lname);
    UIUtility::SetTextOrHide(row->lv, lv);
    UIUtility::SetTextOrHide(row->mem, mem);
    UIUtility::SetTextOrHide(row->cond, cond);
    // Only the condition is coloured; the other columns keep their colour.
    row->cond->SetColor(color);
    UIUtility::SetTextOrHide(row->state, state);
}

void GuildListPanel::SetPage(StringArg text) {
    Find<Text>("bg/page")->SetText(text);
}
