#include "UI/Social/RelationListFence.h"

#include "UI/Core/PanelKit.h"

void RelationListFence::InitRoot() {
    m_Rows.init(Find<ScrollView>("lists"), {}, [this](Widget* row) { return BindRow(row); });
    m_Add = Find("fun0");
    m_Invite = Find("fun1");
    NotifyOnClick(m_Add, UI_RELATION_ADD);
    NotifyOnClick(m_Invite, UI_RELATION_INVITE);
}

RelationListFence::Relation RelationListFence::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_RELATION_CLICK_RELATION, &m_ClickPoint);
    return {.root = row,
            .name = row->Child<Text>("name"),
            .race = row->Child<Text>("race"),
            .level = row->Child<Text>("lv"),
            .map = row->Child<Text>("map"),
            .timeline = row->Child<Text>("timeline")};
}

void RelationListFence::ResetRelations(int count) {
    m_Rows.create(count);
    Find("empty")->SetVisible(count == 0);
}

void RelationListFence::SetRelations(int index, const RelationInfo& info) {
    Relation* row = m_Rows.At(index);
    if (!row) return;
    row->root->SetTag(info.charId);
    UIUtility::SetText(row->name, info.name, info.color);
    UIUtility::SetText(row->race, info.race, info.color);
    UIUtility::SetText(row->level, info.level, info.color);
    UIUtility::SetText(row->map, info.map, info.color);
    UIUtility::SetText(row->timeline, info.timeline, info.color);
}
