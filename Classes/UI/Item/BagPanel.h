#pragma once

#include <array>
#include <string>
#include <vector>

#include "UI/Core/FenceHost.h"
#include "UI/Core/IBasePanel.h"

/// The bag beside what the lead wears and the values that follow from it.
class BagPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Bag";

    static inline const int UI_EXIT_BAG = NextUIEventId();
    static inline const int UI_TRIM_ITEM = NextUIEventId();
    static inline const int UI_SHOW_MALL = NextUIEventId();
    static inline const int UI_SHOW_AUCTION = NextUIEventId();
    static inline const int UI_SHOW_SAFE = NextUIEventId();
    static inline const int UI_SHOW_DECOMPOSE = NextUIEventId();

    BagPanel() : IBasePanel(ms_Name, "gui/bag_panel", PANEL_EXCLUSIVE) {}

    /// Attack, hit, dodge, critical hit, critical dodge, physical defence, magic defence, maximum HP, maximum MP.
    void SetPropertyInfos(const std::vector<std::string>& texts);
    void SetVisible(bool visible) override;

private:
    void init() override;

    std::array<Text*, 9> m_Properties{};
    FenceHost m_BagHost;
    FenceHost m_EquipHost;
};
