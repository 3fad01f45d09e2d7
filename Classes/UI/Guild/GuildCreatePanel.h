/*
 * Joins one text input with two money displays. The prices go in as plain numbers through `Price`,
 * and the typed name comes out on request. Nothing here compares cost with money or checks the
 * name, so that falls to the listener of UI_GUILDCREATE_CREATE.
 */
#pragma once

#include <cstdint>
#include <string>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/Price.h"

/// The founding of a guild: its name, its cost and the player's money.
class GuildCreatePanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "GuildCreate";

    static inline const int UI_GUILDCREATE_CREATE = NextUIEventId();
    static inline const int UI_GUILDCREATE_EXIT = NextUIEventId();

    GuildCreatePanel() : IBasePanel(ms_Name, "gui/guild_create_panel", PANEL_POPUP) {}

    void SetCostPrice(uint64_t money) { m_Cost.Set(money); }
    void SetHasPrice(uint64_t money) { m_Has.Set(money); }
    const std::string& GetInputName() const;

private:
    void init() override;

    TextField* m_Name = nullptr;
    Price m_Cost;
    Price m_Has;
};
