#pragma once

#include <string>

#include "UI/Core/HostPanel.h"

/// The rankings: a tab for each list, over the one list page. Hiding it lets the page go.
class TopListPanel : public TabbedPanel {
public:
    /// The same numbers as `pb::TopListType`.
    enum TopListPage { PAGE_LEVEL, PAGE_MONEY, PAGE_GRADE, PAGE_GUILD };

    static inline const std::string ms_Name = "TopList";

    static inline const int UI_TOPLIST_PAGE = NextUIEventId();  ///< Body: the `TopListPage`.
    static inline const int UI_TOPLIST_EXIT = NextUIEventId();

    TopListPanel() : TabbedPanel(ms_Name, "gui/toplist_panel", PANEL_EXCLUSIVE) {}

private:
    void init() override;
};
