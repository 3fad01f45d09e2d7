#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"

/// What each rank of a guild may do. It closes itself.
class GuildAuthDescPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "GuildAuthDesc";

    static inline const int UI_GUILDAUHDESC_EXIT = NextUIEventId();

    GuildAuthDescPanel() : IBasePanel(ms_Name, "gui/guild_auth_desc_panel", PANEL_POPUP) {}

private:
    void init() override;
};
