#pragma once

#include "UI/Auction/AuctionFence.h"

/// The money that is offered for gold.
class AuctionBuyMoneyFence : public Fence<AuctionBuyMoneyFence, AuctionBuyFence> {
public:
    static inline const int UI_AUCTIONBUYMONEY_CLICK_ITEM = NextUIEventId();  ///< Body: the auction id.
    static inline const int UI_AUCTIONBUYMONEY_PREV_PAGE = NextUIEventId();
    static inline const int UI_AUCTIONBUYMONEY_NEXT_PAGE = NextUIEventId();
    static inline const int UI_AUCTIONBUYMONEY_SORT = NextUIEventId();  ///< Body: the column, 0 to 2.

    AuctionBuyMoneyFence() : Fence("gui/auction_buy_money_fence") {}

private:
    void InitRoot() override;
};

/// The player's own offers of money.
class AuctionSellMoneyFence : public Fence<AuctionSellMoneyFence, AuctionSellFence> {
public:
    static inline const int UI_AUCTIONSELLMONEY_CLICK_ITEM = NextUIEventId();  ///< Body: the auction id.
    static inline const int UI_AUCTIONSELLMONEY_SELL = NextUIEventId();

    AuctionSellMoneyFence() : Fence("gui/auction_sell_money_fence") {}

private:
    void InitRoot() override;
};
