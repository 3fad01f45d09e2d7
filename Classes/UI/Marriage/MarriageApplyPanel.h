#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UI/Core/IBasePanel.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// The choice of a wedding ceremony from a drop-down list, with its items and its price.
class MarriageApplyPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "MarriageApply";

    static inline const int UI_MARRIAGEAPPLY_SELECTMODE = NextUIEventId();  ///< Body: the mode's id.
    static inline const int UI_MARRIAGEAPPLY_APPLY = NextUIEventId();
    static inline const int UI_MARRIAGEAPPLY_CLICK_ITEM = NextUIEventId();  ///< Body: the item's table id.
    static inline const int UI_MARRIAGEAPPLY_EXIT = NextUIEventId();

    MarriageApplyPanel() : IBasePanel(ms_Name, "gui/marriage_apply_panel", PANEL_POPUP) {}

    /// Showing closes the drop-down.
    void SetVisible(bool visible) override;

    void ResetModes(int count) { m_Modes.create(count); }
    void SetMode(int index, StringArg title, int modeId);
    void SetSelectMode(StringArg title);
    void SetPrice(uint64_t gold) { m_Price.Set(gold); }
    void ResetItem();
    void SetItem(int index, const stItemWidgetInfo& info);

private:
    struct ModeInfo {
        Widget* root;
        Text* title;
    };

    void init() override;
    ModeInfo BindMode(Widget* row);
    void SetDropDownOpen(bool open);
    /// The gifts that a ceremony gives stand in the middle of the row, however few they are.
    void CentreItems();

    std::vector<ItemIcon> m_Items;
    /// Where the layout puts each slot's place.
    std::vector<Point> m_Places;
    DiamondCash m_Price;
    ScrollViewHelper::ItemBatchCreator<ModeInfo> m_Modes;
    Button* m_SelectMode = nullptr;
};
