/*
 * Declares the pop-ups for making an offer, one for an item and one for money. Taps go out as
 * events with ids of their own for each pop-up, and the setters bring back what to show. Nothing
 * is calculated here, so the caller has to supply the total, the charge and the unit price
 * separately.
 */
#pragma once

#include <cstdint>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/ItemIcon.h"
#include "UI/Widgets/Price.h"

/// Collects a new offer of an item: how many, and for how much in all.
class AuctionSellItemBoxPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "AuctionSellItemBox";

    // Sent without a number: the listener obtains the count and shows it with SetInputCount.
    static inline const int UI_AUCTIONSELLITEMBOX_COUNT = NextUIEventId();
    static inline const int UI_AUCTIONSELLITEMBOX_TOTALPRICE = NextUIEventId();
    static inline const int UI_AUCTIONSELLITEMBOX_SELL = NextUIEventId();
    static inline const int UI_AUCTIONSELLITEMBOX_EXIT = NextUIEventId();

    AuctionSellItemBoxPanel() : IBasePanel(ms_Name, "gui/auction_sell_item_box_panel", PANEL_POPUP) {}

    void SetItem(const stItemWidgetInfo& info, StringArg name);
    void SetInputCount(StringArg text);
    void SetTotalPrice(uint64_t money) { m_Total.Set(money); }
    // Not derived from the total. After a new total the old charge stays on show until this is
    // called.
    void SetChargePrice(uint64_t money) { m_Charge.Set(money); }

private:
    void init() override;

    ItemIcon m_Item;
    Price m_Total;
    Price m_Charge;
};

/// Collects a new offer of money, and the gold asked for it.
class AuctionSellMoneyBoxPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "AuctionSellMoneyBox";

    static inline const int UI_AUCTIONSELLMONEYBOX_MONEY = NextUIEventId();
    static inline const int UI_AUCTIONSELLMONEYBOX_GOLD = NextUIEventId();
    static inline const int UI_AUCTIONSELLMONEYBOX_SELL = NextUIEventId();
    static inline const int UI_AUCTIONSELLMONEYBOX_EXIT = NextUIEventId();

    AuctionSellMoneyBoxPanel() : IBasePanel(ms_Name, "gui/auction_sell_money_box_panel", PANEL_POPUP) {}

    void SetTotalMoney(uint64_t money) { m_Money.Set(money); }
    // Not worked out from the money and the gold, so set it again whenever either of them changes.
    void SetUnitMoney(uint64_t money) { m_UnitMoney.Set(money); }
    void SetGold(uint64_t gold) { m_Gold.Set(gold); }

private:
    void init() override;

    Price m_Money;
    Price m_UnitMoney;
    DiamondCash m_Gold;
};
