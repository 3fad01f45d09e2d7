/*
 * Keeps the member list and the managers' buttons. After ResetMembers has made the rows,
 * SetMembers fills one and BlankMember empties one, while SetMemberSwitchInfo rewrites just the
 * last column. The switch button only sends an event; its listener changes the column and its
 * caption.
 */
#include "UI/Guild/GuildMemberFence.h"

#include "UI/Core/PanelKit.h"

void GuildMemberFence::InitRoot() {
    m_Members.init(Find<ScrollView>("lists"), {}, [this](Widget* row) { return BindRow(row); });
    NotifyOnClick(Find("switch"), UI_GUILDMEMBER_SWITCH_INFO);
    NotifyOnClick(Find("auth"), UI_GUILDMEMBER_Authority);
    NotifyOnClick(Find("approve"), UI_GUILDMEMBER_Approve);
    NotifyOnClick(Find("add"), UI_GUILDMEMBER_Add);
}

// Each tap overwrites the shared `m_ClickPoint`. The order must match Member's fields, since
// swapped `Text*` values would still compile.
GuildMemberFence::Member GuildMemberFence::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_GUILDMEMBER_CLICK_MEMBER, &m_ClickPoint);
    return {row,
            row->Child<Text>("name"),
            row->Child<Text>("race"),
            row->Child<Text>("lv"),
            row->Child<Text>("post"),
            row->Child<Text>("addition")};
}

void GuildMemberFence::SetMembers(int index, StringArg name, StringArg race, StringArg level, StringArg post,
                                  StringArg addition, Rgb3 color, int tag) {
    Member* row = m_Members.At(index);
    if (!row) return;
    row->root->SetTag(tag);
    // A row that BlankMember emptied takes taps again from here on.
    row->root->SetTouchable(true);
    UIUtility::SetText(row->name, name, color);
    UIUtility::SetText(row->race, race, color);
    UIUtility::SetText(row->level, level, color);
    UIUtility::SetText(row->post, post, color);
    UIUtility::SetText(row->addition, addition, color);
}

// The row keeps its old tag, so it must stop taking taps, or it would send the member it showed
// before.
void GuildMemberFence::BlankMember(int index) {
    Member* row = m_Members.At(index);
    if (!row) return;
    row->root->SetTouchable(false);
    for (Text* text : {row->name, row->race, row->level, row->post, row->addition}) text->SetText("");
}

// Leaves the tag, the touch state and the other columns alone, so switching the column needs no
// full refill.
void GuildMemberFence::SetMemberSwitchInfo(int index, StringArg addition) {
    if (Member* row = m_Members.At(index)) row->addition->SetText(addition);
}

// Changes the caption alone; the rows need SetMemberSwitchInfo, one by one.
void GuildMemberFence::SetSwitchInfo(StringArg text) {
    Find<Text>("addswitch")->SetText(text);
}

void GuildMemberFence::SetOnlineInfo(StringArg text) {
    Find<Text>("online")->SetText(text);
}

void GuildMemberFence::SetButtonEnable(bool auth, bool approve, bool add) {
    Find("auth")->SetEnabled(auth);
    Find("approve")->SetEnabled(approve);
    Find("add")->SetEnabled(add);
}

void GuildMemberFence::SetButtonApproveTag(bool visible) {
    UIUtility::SetWidgetCautionTagVisible(Find("approve"), visible);
}
