#pragma once

#include <array>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/ItemIcon.h"

/// Shows the gifts that come with a player's first purchase of gold.
class FirstChargePanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "FirstCharge";

    static inline const int UI_FIRSTCHARGE_CLICK_ITEM = NextUIEventId();  ///< Body: the item id.
    static inline const int UI_FIRSTCHARGE_CHARGE = NextUIEventId();
    static inline const int UI_FIRSTCHARGE_EXIT = NextUIEventId();

    FirstChargePanel() : IBasePanel(ms_Name, "gui/first_charge_panel", PANEL_EXCLUSIVE) {}

    void ResetAwards();
    void SetAward(int index, StringArg title, const stItemWidgetInfo& item, StringArg name);

private:
    struct stAward {
        Widget* block = nullptr;
        ItemIcon icon;
    };

    void init() override;

    std::array<stAward, 4> m_Awards;
};
