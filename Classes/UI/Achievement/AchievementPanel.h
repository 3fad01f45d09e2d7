#pragma once

#include <string>

#include "UI/Core/HostPanel.h"

/// The achievements: a tab for each kind, over the list page, which stays with the window while it is hidden.
class AchievementPanel : public TabbedPanel {
public:
    /// The same numbers as the `page` of the achievement table.
    enum AchievementPage { PAGE_GROWTH, PAGE_BATTLE, PAGE_EXPLORATION, PAGE_WEALTH };

    static inline const std::string ms_Name = "Achievement";

    static inline const int UI_CHARACTER_PAGE = NextUIEventId();  ///< Body: the `AchievementPage`.
    static inline const int UI_CHARACTER_EXIT = NextUIEventId();

    AchievementPanel() : TabbedPanel(ms_Name, "gui/achievement_panel", PANEL_EXCLUSIVE) {}

private:
    void init() override;
};
