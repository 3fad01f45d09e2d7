#pragma once

#include "UI/Core/HostPanel.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// A merchant's or the guild's goods, or what was sold to them, beside the bag.
class ShopPanel : public TabbedPanel {
public:
    enum ShopPage { PAGE_GOODS, PAGE_BUYBACK };

    struct Offer {
        stItemWidgetInfo item;  ///< A click anywhere on the cell sends its tag.
        std::string name;
        uint64_t price = 0;
        bool inMoney = true;  ///< Else in guild cash.
    };

    static inline const std::string ms_Name = "Shop";

    static inline const int UI_SHOP_PAGE = NextUIEventId();        ///< Body: the `ShopPage`.
    static inline const int UI_SHOP_CLICK_GOOD = NextUIEventId();  ///< Body: the item's tag.
    static inline const int UI_SHOP_TRIM_ITEM = NextUIEventId();
    static inline const int UI_SHOP_FIX_ITEM = NextUIEventId();  ///< No widget sends it.
    static inline const int UI_SHOP_EXIT = NextUIEventId();

    ShopPanel() : TabbedPanel(ms_Name, "gui/shop_panel", PANEL_EXCLUSIVE) {}

    /// The cells are blank until they are set.
    void ResetGoods(int count);
    /// False when there is no such cell.
    bool SetGoods(int cell, const Offer& offer);
    void SetGuildCashValue(uint64_t value, bool visible);

    void SetVisible(bool visible) override;

private:
    struct Goods {
        Widget* root;
        ItemIcon icon{};
        Price price{};
        GuildCash guildCash{};
    };

    void init() override;

    ScrollViewHelper::ItemBatchCreator<Goods> m_Goods;
    GuildCash m_GuildCash;
};
