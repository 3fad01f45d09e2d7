#pragma once

#include <string>

#include "UI/Core/HostPanel.h"

/// Shows one fence by itself over a mask, for the player to pick something from it.
class DummyPanel : public HostPanel {
public:
    static inline const std::string ms_Name = "Dummy";

    static inline const int UI_DUMMY_CLICK_MASK = NextUIEventId();

    DummyPanel() : HostPanel(ms_Name, "gui/dummy_panel", PANEL_POPUP) {}

private:
    void init() override;
};
