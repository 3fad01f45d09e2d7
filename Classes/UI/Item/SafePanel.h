#pragma once

#include "UI/Core/HostPanel.h"
#include "UI/Item/ItemGrid.h"

/// A page of the warehouse beside the bag.
class SafePanel : public TabbedPanel {
public:
    static constexpr int kCellCount = 36;
    static inline const std::string ms_Name = "Safe";

    static inline const int UI_SAFE_EXIT = NextUIEventId();
    static inline const int UI_SAFE_CLICK_ITEM = NextUIEventId();  ///< Body: the slot's tag.
    static inline const int UI_SAFE_PAGE_ITEM = NextUIEventId();   ///< Body: the page.
    static inline const int UI_SAFE_TRIM_ITEM = NextUIEventId();

    SafePanel() : TabbedPanel(ms_Name, "gui/safe_panel", PANEL_EXCLUSIVE) {}

    void SetSafeItem(int cell, const stItemWidgetInfo& info) { m_Grid.Set(cell, info); }
    void SetVisible(bool visible) override;

private:
    void init() override;

    ItemGrid m_Grid;
};
