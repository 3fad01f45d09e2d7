#pragma once

#include "UI/Core/HostPanel.h"

/// The window of a player who belongs to a guild: four tabs, each a fence.
class GuildPanel : public TabbedPanel {
public:
    static inline const std::string ms_Name = "Guild";

    enum GuildPage { PAGE_INFO, PAGE_MEMBERS, PAGE_SKILLS, PAGE_SCIENCE };

    static inline const int UI_GUILD_PAGE = NextUIEventId();  ///< Body: a `GuildPage`.
    static inline const int UI_GUILD_EXIT = NextUIEventId();

    GuildPanel() : TabbedPanel(ms_Name, "gui/guild_panel", PANEL_EXCLUSIVE) {}

private:
    void init() override { InitWindow(UI_GUILD_PAGE, UI_GUILD_EXIT); }
};
