#pragma once

#include <string>

#include "UI/Core/HostPanel.h"

/// The window of timed events, a tab for each kind. Its page is `ActivityListFence`.
class ActivityPanel : public TabbedPanel {
public:
    enum ActivityPage { PAGE_DAILY, PAGE_FESTIVAL, PAGE_OTHER, PAGE_COUNT };

    static inline const std::string ms_Name = "Activity";

    static inline const int UI_ACTIVITY_PAGE = NextUIEventId();  ///< Body: the `ActivityPage`.
    static inline const int UI_ACTIVITY_EXIT = NextUIEventId();

    ActivityPanel() : TabbedPanel(ms_Name, "gui/activity_panel", PANEL_EXCLUSIVE) {}

    void SetCautionActivityPage(ActivityPage page, bool visible) { SetCaution(page, visible); }

private:
    void init() override;
};
