/*
 * Shows a backdrop with its own picture that is raised to the loading depth on each showing.
 */
#pragma once

#include "UI/Core/PanelZ.h"
#include "UI/Login/BackdropPanel.h"

/// Covers everything while a map loads.
class LoadingPanel : public BackdropPanel {
public:
    static inline const std::string ms_Name = "Loading";

    LoadingPanel() : BackdropPanel(ms_Name, "gui/loading_panel", PANEL_POPUP, "UI/bg/loading_002.jpg") {}

    void SetVisible(bool visible) override {
        IBasePanel::SetVisible(visible);
        // Set again every time, so the screen doesn't depend on a depth from an earlier showing.
        if (visible) SetZ(PanelZ::kLoading);
    }

private:
    void init() override {}
};
