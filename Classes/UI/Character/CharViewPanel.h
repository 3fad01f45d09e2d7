#pragma once

#include "UI/Core/HostPanel.h"

/// Another player: name, guild and equipment, and the ways to get in touch.
class CharViewPanel : public HostPanel {
public:
    enum ViewButton { BTN_EXIT, BTN_CHAT, BTN_MAIL, BTN_FRIEND, BTN_TEAM };

    static inline const std::string ms_Name = "CharView";

    static inline const int UI_CHAR_VIEW_BTN = NextUIEventId();  ///< Body: a `ViewButton`.

    CharViewPanel() : HostPanel(ms_Name, "gui/char_view_panel", PANEL_POPUP) {}

    void SetText(StringArg name, StringArg raceAndLevel, StringArg guild);
    /// Showing borrows `EquipFence`.
    void SetVisible(bool visible) override;

private:
    void init() override;
};
