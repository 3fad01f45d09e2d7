#include "UI/Social/QuickTeamFence.h"

#include "UI/Core/PanelKit.h"

void QuickTeamFence::InitRoot() {
    auto* list = dynamic_cast<ScrollView*>(GetRoot());
    // A damaged layout is reported, and gets a stand-in.
    if (!list) list = Find<ScrollView>("fenceroot");
    m_Rows.init(list, {.origin = {0, -3}, .spacing = {0, 3}}, [this](Widget* row) { return BindRow(row); });
}

QuickTeamFence::Member QuickTeamFence::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_TEAM_QUICK_CLICK_MEMBER, &m_ClickPoint);
    return {.root = row,
            .head = row->Child<ImageView>("pic"),
            .name = row->Child<Text>("name"),
            .level = row->Child<Text>("lv"),
            .hp = row->Child<LoadingBar>("hp"),
            .leader = row->Child("leader")};
}

void QuickTeamFence::SetMembers(int index, const TeamMemberView& member) {
    Member* row = m_Rows.At(index);
    if (!row) return;
    row->root->SetTag(member.charId);
    row->head->SetImage(member.headFrame);
    UIUtility::SetText(row->name, member.name, member.color);
    UIUtility::SetText(row->level, member.level, member.color);
    row->hp->SetPercent(member.hpPercent);
    row->leader->SetVisible(member.leader);
}
