#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "EngineTypes.h"

namespace ScrollViewHelper {

/// Where the rows of a list go, in design units with y up.
struct Grid {
    Point origin{10, 0};  ///< Of the first row, from the top-left corner.
    Size spacing{5, 5};
    int columns = 1;
};

/// Fills a scroll view with clones of its child "template", each named and tagged with its index. Rows are made once
/// and reused; those not needed are disabled.
class RowWidgets {
public:
    void Init(ScrollView* view, const Grid& grid);
    /// Shows exactly `count` rows, and scrolls back to the top.
    void Show(int count);

    ScrollView* View() const { return m_View; }
    int Count() const { return m_Count; }
    Widget* At(int index) const { return m_Rows[index]; }

private:
    void AddRow();

    ScrollView* m_View = nullptr;
    Widget* m_Template = nullptr;
    Grid m_Grid;
    std::vector<Widget*> m_Rows;
    int m_Count = 0;
};

/// A list or grid. `Row` is the owner's record of the widgets in one row.
template <class Row>
class ItemBatchCreator {
public:
    /// Gets a new clone of the template: binds its clicks and finds the widgets that the owner will fill.
    using Factory = std::function<Row(Widget* row)>;

    void init(ScrollView* view, const Grid& grid, Factory factory) {
        m_Widgets.Init(view, grid);
        m_Factory = std::move(factory);
    }

    /// Shows exactly `count` rows. They keep what they showed last, so fill every one.
    void create(int count) {
        m_Widgets.Show(count);
        for (int i = static_cast<int>(m_Rows.size()); i < m_Widgets.Count(); ++i) {
            m_Rows.push_back(m_Factory(m_Widgets.At(i)));
        }
    }

    /// Null for a row that is not shown.
    Row* At(int index) { return index >= 0 && index < m_Widgets.Count() ? &m_Rows[index] : nullptr; }
    /// Those that are shown.
    std::span<Row> Rows() { return std::span(m_Rows).first(m_Widgets.Count()); }
    ScrollView* View() const { return m_Widgets.View(); }

    /// For rows with a `root`: dims the one with that tag, which is the selected look, and brightens the others.
    void Highlight(int tag) {
        for (Row& row : m_Rows) row.root->SetBright(row.root->Tag() != tag);
    }

private:
    RowWidgets m_Widgets;
    Factory m_Factory;
    std::vector<Row> m_Rows;
};

}  // namespace ScrollViewHelper
