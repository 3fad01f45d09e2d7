/*
 * Defines the item market and the currency market as two tabbed windows that differ in name,
 * layout and event ids. Each passes its own page and exit events to InitWindow, so a listener can
 * tell the windows apart although both use the same page numbers.
 */
#pragma once

#include "UI/Core/HostPanel.h"

// The order is that of the tabs, as page events carry these values: buying is 0, selling is 1.
enum AuctionPage { AUCTION_PAGE_BUY, AUCTION_PAGE_SELL };

/// The window of the item market.
class AuctionItemPanel : public TabbedPanel {
public:
    static inline const std::string ms_Name = "AuctionItem";

    static inline const int UI_AUCTIONITEM_PAGE = NextUIEventId();  ///< Body: an `AuctionPage`.
    static inline const int UI_AUCTIONITEM_EXIT = NextUIEventId();

    AuctionItemPanel() : TabbedPanel(ms_Name, "gui/auction_item_panel", PANEL_EXCLUSIVE) {}

private:
    void init() override { InitWindow(UI_AUCTIONITEM_PAGE, UI_AUCTIONITEM_EXIT); }
};

/// The window of the currency market.
class AuctionMoneyPanel : public TabbedPanel {
public:
    static inline const std::string ms_Name = "AuctionMoney";

    static inline const int UI_AUCTIONMONEY_PAGE = NextUIEventId();  ///< Body: an `AuctionPage`.
    static inline const int UI_AUCTIONMONEY_EXIT = NextUIEventId();

    AuctionMoneyPanel() : TabbedPanel(ms_Name, "gui/auction_money_panel", PANEL_EXCLUSIVE) {}

private:
    void init() override { InitWindow(UI_AUCTIONMONEY_PAGE, UI_AUCTIONMONEY_EXIT); }
};
