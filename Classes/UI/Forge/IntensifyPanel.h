#pragma once

#include "UI/Core/HostPanel.h"

/// The forge: a frame for the three pages on which one piece of equipment is improved.
class IntensifyPanel : public TabbedPanel {
public:
    enum IntensifyPage { PAGE_UPGRADE, PAGE_GROOVE, PAGE_INLAY, PAGE_BLANK };

    static inline const std::string ms_Name = "Intensify";

    static inline const int UI_INTENSIFY_PAGE = NextUIEventId();  ///< Body: the `IntensifyPage`.
    static inline const int UI_INTENSIFY_EXIT = NextUIEventId();

    IntensifyPanel() : TabbedPanel(ms_Name, "gui/intensify_panel", PANEL_EXCLUSIVE) {}

private:
    void init() override { InitWindow(UI_INTENSIFY_PAGE, UI_INTENSIFY_EXIT); }
};
