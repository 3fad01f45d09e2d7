/*
 * Connects the two currency pages to the shared offer list, adding paging and sorting to one,
 * selling to the other.
 */
#include "UI/Auction/AuctionMoneyFences.h"

#include "UI/Core/Clicks.h"

void AuctionBuyMoneyFence::InitRoot() {
    InitOffers(UI_AUCTIONBUYMONEY_CLICK_ITEM);
    InitBrowsing(UI_AUCTIONBUYMONEY_PREV_PAGE, UI_AUCTIONBUYMONEY_NEXT_PAGE, UI_AUCTIONBUYMONEY_SORT, /*columns=*/3);
}

void AuctionSellMoneyFence::InitRoot() {
    InitOffers(UI_AUCTIONSELLMONEY_CLICK_ITEM);
    NotifyOnClick(Find("sell"), UI_AUCTIONSELLMONEY_SELL);
}
