#pragma once

#include "UI/Core/HostPanel.h"

/// The bag alone, over another window. Whoever shows it sets the bag page's attach type.
class DummyBagPanel : public HostPanel {
public:
    static inline const std::string ms_Name = "DummyBag";

    static inline const int UI_DUMMY_BAG_EXIT = NextUIEventId();

    DummyBagPanel() : HostPanel(ms_Name, "gui/dummy_bag_panel", PANEL_POPUP) {}

    void SetVisible(bool visible) override;

private:
    void init() override;
};
