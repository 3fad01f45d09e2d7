#include "UI/Social/NearbyListFence.h"

#include "UI/Core/PanelKit.h"

void NearbyListFence::InitRoot() {
    m_Rows.init(Find<ScrollView>("lists"), {}, [this](Widget* row) { return BindRow(row); });
}

NearbyListFence::NearbyChar NearbyListFence::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_NEARBY_CLICK_CHAR, &m_ClickPoint);
    return {row, row->Child<Text>("name"), row->Child<Text>("race"), row->Child<Text>("lv"), row->Child<Text>("camp")};
}

void NearbyListFence::ResetNearbys(int count) {
    m_Rows.create(count);
    Find("empty")->SetVisible(count == 0);
}

void NearbyListFence::SetNearby(int index, const NearbyInfo& info) {
    NearbyChar* row = m_Rows.At(index);
    if (!row) return;
    row->root->SetTag(info.charId);
    row->name->SetText(info.name);
    row->race->SetText(info.race);
    row->level->SetText(info.level);
    row->camp->SetText(info.camp);
}
