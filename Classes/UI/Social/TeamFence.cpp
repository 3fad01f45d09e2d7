#include "UI/Social/TeamFence.h"

#include "UI/Core/PanelKit.h"

void TeamFence::InitRoot() {
    m_Rows.init(Find<ScrollView>("lists"), {}, [this](Widget* row) { return BindRow(row); });
    NotifyOnClick(Find("fun0"), UI_TEAM_LEAVE);
}

TeamFence::Member TeamFence::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_TEAM_CLICK_MEMBER, &m_ClickPoint);
    return {.root = row,
            .name = row->Child<Text>("name"),
            .race = row->Child<Text>("race"),
            .level = row->Child<Text>("lv"),
            .map = row->Child<Text>("map"),
            .leader = row->Child("leader")};
}

void TeamFence::ResetMembers(int count) {
    m_Rows.create(count);
    // Out of a team there is nothing to leave.
    Find("empty")->SetVisible(count == 0);
    Find("fun0")->SetVisible(count > 0);
}

void TeamFence::SetMembers(int index, const TeamMemberView& member) {
    Member* row = m_Rows.At(index);
    if (!row) return;
    row->root->SetTag(member.charId);
    UIUtility::SetText(row->name, member.name, member.color);
    UIUtility::SetText(row->race, member.race, member.color);
    UIUtility::SetText(row->level, member.level, member.color);
    UIUtility::SetText(row->map, member.map, member.color);
    row->leader->SetVisible(member.leader);
}
