#include "UI/TopList/TopListLevelFence.h"

#include "UI/Core/PanelKit.h"

void TopListLevelFence::InitRoot() {
    m_Rows.init(Find<ScrollView>("lists"), {}, [this](Widget* row) { return BindRow(row); });
    for (int i = 0; i < kColumns; ++i) m_Titles[i] = Find<Text>(UtilityHelper::format("titlebk/t%d", i));
}

TopListLevelFence::ListItem TopListLevelFence::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_CLICK_LITE_ITEM, &m_ClickPoint);
    ListItem item{.root = row, .infos = {}};
    for (int i = 0; i < kColumns; ++i) item.infos[i] = row->Child<Text>(UtilityHelper::format("info%d", i));
    return item;
}

void TopListLevelFence::ResetList(int count) {
    m_Rows.create(count);
}

void TopListLevelFence::SetListItem(int index, StringArg c0, StringArg c1, StringArg c2, StringArg c3, StringArg c4,
                                    Rgb3 color, int tag) {
    ListItem* row = m_Rows.At(index);
    if (!row) return;
    row->root->SetTag(tag);
    const StringArg texts[kColumns] = {c0, c1, c2, c3, c4};
    for (int i = 0; i < kColumns; ++i) UIUtility::SetText(row->infos[i], texts[i], color);
}

void TopListLevelFence::SetTitle(int index, StringArg text) {
    if (index >= 0 && index < kColumns) m_Titles[index]->SetText(text);
}

void TopListLevelFence::SetMyOrder(StringArg text) {
    Find<Text>("orderinfo")->SetText(text);
}
