/*
 * Keeps no amounts of its own: the two boxes, the confirm button and the exit each have an event
 * id, and the setters take finished text. Whoever listens holds the numbers, and passes new texts
 * in after a change.
 */
#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"

/// How much ore and crystal the player gives the guild.
class GuildContributePanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "GuildContribute";

    static inline const int UI_GUILDCONTRIBUTE_CLICK_ORE = NextUIEventId();
    static inline const int UI_GUILDCONTRIBUTE_CLICK_CRYSTAL = NextUIEventId();
    static inline const int UI_GUILDCONTRIBUTE_CONTRIBUTE = NextUIEventId();
    static inline const int UI_GUILDCONTRIBUTE_EXIT = NextUIEventId();

    GuildContributePanel() : IBasePanel(ms_Name, "gui/guild_contribute_panel", PANEL_POPUP) {}

    void SetOreCount(StringArg text);
    void SetCrystalCount(StringArg text);
    void SetOreUnit(StringArg text);
    void SetCrystalUnit(StringArg text);

private:
    void init() override;
};
