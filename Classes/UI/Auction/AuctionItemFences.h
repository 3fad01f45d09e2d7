#pragma once

#include "UI/Auction/AuctionFence.h"

/// The items on sale, with the search filters.
class AuctionBuyItemFence : public Fence<AuctionBuyItemFence, AuctionBuyFence> {
public:
    static inline const int UI_AUCTIONBUYITEM_CLICK_ITEM = NextUIEventId();  ///< Body: the auction id.
    static inline const int UI_AUCTIONBUYITEM_MAINTYPE = NextUIEventId();
    static inline const int UI_AUCTIONBUYITEM_SUBTYPE = NextUIEventId();
    static inline const int UI_AUCTIONBUYITEM_LEVEL = NextUIEventId();
    static inline const int UI_AUCTIONBUYITEM_SEARCH = NextUIEventId();
    static inline const int UI_AUCTIONBUYITEM_PREV_PAGE = NextUIEventId();
    static inline const int UI_AUCTIONBUYITEM_NEXT_PAGE = NextUIEventId();
    static inline const int UI_AUCTIONBUYITEM_SORT = NextUIEventId();  ///< Body: the column, 0 to 3.

    AuctionBuyItemFence() : Fence("gui/auction_buy_item_fence") {}

    void SetMainType(StringArg text);
    void SetSubType(StringArg text);
    void SetLevel(StringArg text);
    void SetNameInput(StringArg text);
    const std::string& GetNameInput() const;

    /// On the screen, left of the type button that was tapped last.
    Point menuPoint;

private:
    void InitRoot() override;
    void BindMenuButton(Widget* button, int notification);
};

/// The player's own items on sale.
class AuctionSellItemFence : public Fence<AuctionSellItemFence, AuctionSellFence> {
public:
    static inline const int UI_AUCTIONSELLITEM_CLICK_ITEM = NextUIEventId();  ///< Body: the auction id.
    static inline const int UI_AUCTIONSELLITEM_SELL = NextUIEventId();

    AuctionSellItemFence() : Fence("gui/auction_sell_item_fence") {}

private:
    void InitRoot() override;
};
