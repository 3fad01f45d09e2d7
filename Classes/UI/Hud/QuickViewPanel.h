#pragma once

#include <string>

#include "UI/Core/HostPanel.h"

/// The side panel at the left of the HUD, which shows the mission tracker or the team and can be slid off the screen.
class QuickViewPanel : public TabbedPanel {
public:
    static inline const std::string ms_Name = "QuickView";

    /// Body: the `QuickViewPage`.
    static inline const int UI_QUICKVIEW_PAGE = NextUIEventId();
    static inline const int UI_QUICKVIEW_ARROW = NextUIEventId();

    enum QuickViewPage : int { PAGE_MISSION, PAGE_TEAM };

    QuickViewPanel() : TabbedPanel(ms_Name, "gui/quick_view_panel", PANEL_POPUP) {}

    void SetVisible(bool visible) override;

    Point GetPanelPosition() const { return GetRoot()->Position(); }
    /// All the way on the screen.
    bool IsOpen() const;
    /// A panel that is not open after the move lets go of its fence.
    void MovePanel(Ref<Action> move);

private:
    void init() override;
    void MovePanelOver();

    Button* m_Arrow = nullptr;
};
