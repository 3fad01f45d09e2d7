#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"

/// A page that explains marriage. It closes itself.
class MarriageDescPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "MarriageDesc";

    static inline const int UI_MARRIAGEDESC_EXIT = NextUIEventId();

    MarriageDescPanel() : IBasePanel(ms_Name, "gui/marriage_desc_panel", PANEL_POPUP) {}

private:
    void init() override;
};
