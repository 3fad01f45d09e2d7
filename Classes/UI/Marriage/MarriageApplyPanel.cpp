#include "UI/Marriage/MarriageApplyPanel.h"

#include <algorithm>

#include "UI/Core/PanelKit.h"

namespace {

constexpr int kMaxItems = 10;

}  // namespace

void MarriageApplyPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_MARRIAGEAPPLY_EXIT);
    NotifyOnClick(bg->Child("apply"), UI_MARRIAGEAPPLY_APPLY);
    m_SelectMode = bg->Child<Button>("selectmode");
    m_SelectMode->OnClick([this] { SetDropDownOpen(!m_Modes.View()->IsEnabled()); });

    for (int i = 0; i < kMaxItems; ++i) {
        Widget* place = bg->FindChild(UtilityHelper::format("item%d", i));
        if (!place) break;
        m_Places.push_back(place->Position());
        NotifyTagOnClick(m_Items.emplace_back().CreateItem(place), UI_MARRIAGEAPPLY_CLICK_ITEM);
    }
    m_Price.Create(bg->Child("cashbk"));
    m_Modes.init(bg->Child<ScrollView>("modes"), {.origin = {5, -3}, .spacing = {5, 2}},
                 [this](Widget* row) { return BindMode(row); });
}

MarriageApplyPanel::ModeInfo MarriageApplyPanel::BindMode(Widget* row) {
    row->OnClick([this, row] {
        SetDropDownOpen(false);
        Notify(UI_MARRIAGEAPPLY_SELECTMODE, Vek::IntToPtr(row->Tag()));
    });
    return {row, row->Child<Text>("title")};
}

void MarriageApplyPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    if (visible) SetDropDownOpen(false);
}

void MarriageApplyPanel::SetDropDownOpen(bool open) {
    m_Modes.View()->SetEnabled(open);
}

void MarriageApplyPanel::SetMode(int index, StringArg title, int modeId) {
    ModeInfo* row = m_Modes.At(index);
    if (!row) return;
    row->root->SetTag(modeId);
    row->title->SetText(title);
}

void MarriageApplyPanel::SetSelectMode(StringArg title) {
    m_SelectMode->SetTitle(title);
}

void MarriageApplyPanel::ResetItem() {
    for (ItemIcon& item : m_Items) item.SetItem({.tag = -1, .visible = false});  // A mode fills only its own slots.
}

void MarriageApplyPanel::SetItem(int index, const stItemWidgetInfo& info) {
    if (index < 0 || index >= std::ssize(m_Items)) return;
    m_Items[index].SetItem(info);
    CentreItems();
}

void MarriageApplyPanel::CentreItems() {
    if (m_Places.size() < 2) return;
    const Point middle = (m_Places.front() + m_Places.back()) * 0.5f;
    const Point step = m_Places[1] - m_Places[0];
    const auto shown = std::ranges::count_if(m_Items, [](const ItemIcon& item) { return item.GetSlot()->IsVisible(); });
    float column = -(shown - 1) * 0.5f;
    for (const ItemIcon& item : m_Items) {
        if (!item.GetSlot()->IsVisible()) continue;
        item.GetSlot()->Parent()->SetPosition(middle + step * column);
        ++column;
    }
}
