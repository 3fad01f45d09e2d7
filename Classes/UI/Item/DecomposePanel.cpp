/*
 * Lets the player pick one rarity filter, sends its index when items are to be added, and shows
 * the items in a grid.
 */
#include "UI/Item/DecomposePanel.h"

#include <algorithm>

#include "UI/Core/PanelKit.h"

namespace {
constexpr size_t kFirstChoice = 1;
}

void DecomposePanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_DECOMPOSE_EXIT, Feedback::Sound);
    InitPanel();
}

void DecomposePanel::InitPanel() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("decompose"), UI_DECOMPOSE_DECOMPOSE);
    bg->Child("add")->OnClick([this] { Notify(UI_DECOMPOSE_ADD, Vek::IntToPtr(GetSelectedFilterIndex())); });
    for (size_t i = 0; i < m_Filters.size(); ++i) {
        m_Filters[i] = bg->Child<CheckBox>(UtilityHelper::format("cb_%d", i));
        m_Filters[i]->OnToggle([this, i](bool) { SelectFilter(i); });
    }
    // Must follow the loop, since it goes through all the boxes and they are null until then.
    SelectFilter(kFirstChoice);
    m_Grid.Init(bg->Child("item_bg/template"), GetMaxCount(), {15, 15}, UI_DECOMPOSE_CLICK_ITEM);
}

void DecomposePanel::SelectFilter(size_t index) {
    // The clicked box is checked again even if the click cleared it, so exactly one stays checked.
    for (CheckBox* box : m_Filters) box->SetChecked(box == m_Filters[index]);
}

int DecomposePanel::GetSelectedFilterIndex() const {
    return static_cast<int>(std::ranges::find_if(m_Filters, &CheckBox::IsChecked) - m_Filters.begin());
}
