/*
 * Lays out cloned rows as a grid in a scroll view and sizes the inner area to fit them. `Init`
 * must come first; `Show` then clones only the rows that are still lacking. It places all rows
 * again each time, because positions are measured from the top of an inner area whose height
 * depends on the count.
 */
#include "UI/Core/ItemBatchCreator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Widgets/ScrollView.h"

namespace ScrollViewHelper {
namespace {

constexpr float kScrollBackSeconds = 10;

}  // namespace

void RowWidgets::Init(ScrollView* view, const Grid& grid) {
    m_View = view;
    m_Template = view->Child("template");
    m_Template->SetEnabled(false);
    m_Grid = grid;
    // At least one column, since `Show` divides by this number.
    m_Grid.columns = std::max(grid.columns, 1);
}

void RowWidgets::AddRow() {
    const int index = static_cast<int>(m_Rows.size());
    Widget* row = m_View->AddChild(m_Template->Clone());
    row->SetName(std::to_string(index));
    row->SetTag(index);
    m_Rows.push_back(row);
}

void RowWidgets::Show(int count) {
    m_Count = std::max(count, 0);
    while (std::ssize(m_Rows) < m_Count) AddRow();

    const int columns = m_Grid.columns;
    const Size item = m_Template->ContentSize();
    const Size step{item.width + m_Grid.spacing.width, item.height + m_Grid.spacing.height};
    // The number of lines is rounded up: 7 rows in 3 columns give (7 + 2) / 3 = 3 lines, the last
    // with one row.
    m_View->SetInnerSize({step.width * columns, step.height * ((m_Count + columns - 1) / columns)});

    const Point anchor = m_Template->Anchor();
    // For an item 40 high, an anchor y of 0 puts the anchor point 40 below the top, and 0.5 puts
    // it 20 below.
    const float belowTop = item.height * (anchor.y == 0 ? 1 : anchor.y);
    const Point first{std::trunc(item.width * anchor.x + m_Grid.origin.x),
                      std::trunc(m_View->InnerSize().height - belowTop + m_Grid.origin.y)};
    for (int i = 0; i < std::ssize(m_Rows); ++i) {
        m_Rows[i]->SetEnabled(i < m_Count);
        m_Rows[i]->SetPosition(first + Point{step.width * (i % columns), -step.height * (i / columns)});
    }
    if (m_View->GetDirection() == ScrollView::Direction::Vertical) m_View->ScrollToTop(kScrollBackSeconds);
}

}  // namespace ScrollViewHelper
