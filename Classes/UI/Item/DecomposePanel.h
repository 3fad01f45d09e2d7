#pragma once

#include <array>

#include "UI/Core/IBasePanel.h"
#include "UI/Item/ItemGrid.h"

/// Collects the spare equipment up to a chosen rarity, to be broken down all at once.
class DecomposePanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Decompose";

    static inline const int UI_DECOMPOSE_ADD = NextUIEventId();  ///< Body: the highest rarity to take.
    static inline const int UI_DECOMPOSE_DECOMPOSE = NextUIEventId();
    static inline const int UI_DECOMPOSE_EXIT = NextUIEventId();
    static inline const int UI_DECOMPOSE_CLICK_ITEM = NextUIEventId();  ///< Body: the item's slot in the bag.

    DecomposePanel() : IBasePanel(ms_Name, "gui/decompose_panel", PANEL_EXCLUSIVE) {}

    static constexpr int GetMaxCount() { return 18; }
    int GetSelectedFilterIndex() const;
    void SetItem(int cell, const stItemWidgetInfo& info) { m_Grid.Set(cell, info); }
    void ResetItems() { m_Grid.Reset(); }

private:
    void init() override;
    /// The buttons, the filters and the grid.
    void InitPanel();
    void SelectFilter(size_t index);

    ItemGrid m_Grid;
    std::array<CheckBox*, 5> m_Filters{};
};
