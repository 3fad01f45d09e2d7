#pragma once

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// Asks who is to receive an offer of the mall, and how many of it.
class SendItemPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "SendItem";

    static inline const int UI_SENDITEM_EXIT = NextUIEventId();
    static inline const int UI_SENDITEM_SEND = NextUIEventId();
    static inline const int UI_SENDITEM_FRIEND = NextUIEventId();
    static inline const int UI_SENDITEM_CLICK_COUNT = NextUIEventId();

    SendItemPanel() : IBasePanel(ms_Name, "gui/send_item_panel", PANEL_POPUP) {}

    void SetItem(const stItemWidgetInfo& slot, StringArg name);
    void SetPrice(uint64_t gold) { m_Price.Set(gold); }
    void SetInputCount(StringArg count);
    void SetInputName(StringArg name);
    const std::string& GetInputName() const;

private:
    void init() override;

    ItemIcon m_Icon;
    DiamondCash m_Price;
    TextField* m_Receiver = nullptr;
};
