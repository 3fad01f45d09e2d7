/*
 * Turns the offers held by the two markets into lines on the four auction pages, and takes in the
 * list answers that replace those offers. A list answer is stored first and drawn afterwards, so
 * the pages show the stored state and never the message itself. The item and money markets share
 * the drawing templates and differ in the Describe overload that fits their offer type. Pages are
 * fetched through Shown, and a null page skips the drawing while the stored data still changes.
 */
#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Auction/AuctionText.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Store/ItemTables.h"
#include "Store/Texts.h"
#include "Store/Wording.h"
#include "UI/Auction/AuctionItemFences.h"
#include "UI/Auction/AuctionMoneyFences.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

constexpr Rgb3 kStarColor{128, 255, 128};

// Clamps before widening to unsigned: a value of -1 would otherwise turn into
// 18446744073709551615.
uint64_t Amount(int value) {
    return std::max(value, 0);
}

/// Nothing for an item that the table lacks.
std::optional<stAuctionOffer> Describe(const pb::AuctionItemInfo& offer) {
    const Store::ItemInfo* row = ItemReader::Find(offer.item_id());
    if (!row) return std::nullopt;
    stItemWidgetInfo slot = GeneratorCommonItemWidgetInfo(row);
    // An item with no stars gets no mark; one with 3 stars shows "+3" in the star colour.
    if (offer.item_star() != 0) {
        slot.text2 = format("+%d", offer.item_star());
        slot.text2Color = kStarColor;
    }
    return stAuctionOffer{.auctionId = offer.auction_id(),
                          .item = slot,
                          .name = row->name,
                          .level = std::to_string(row->levelReq),
                          .count = std::to_string(offer.item_overlay()),
                          .time = UtilityHelper::stringTime(Amount(offer.time())),
                          .money = Amount(offer.require_money())};
}

// This overload has a value in every case. It returns an optional so that DrawOffers can treat
// both offer types alike.
std::optional<stAuctionOffer> Describe(const pb::AuctionMoneyInfo& offer) {
    return stAuctionOffer{.auctionId = offer.auction_id(),
                          .time = UtilityHelper::stringTime(Amount(offer.time())),
                          .money = Amount(offer.total_money()),
                          .unitMoney = Amount(offer.unit_money()),
                          .gold = Amount(offer.require_gold())};
}

// In these, a null page is one that is not shown.

template <class Offer>
void DrawOffers(AuctionFence* page, const OfferList<Offer>& offers) {
    // Describe is an unqualified call on a type from another namespace, so an overload for a
    // further offer type must be declared above this template to be found.
    if (!page) return;
    page->ResetItems(std::ssize(offers));
    for (int i = 0; i < std::ssize(offers); ++i) {
        // An offer without a description is skipped, but its row is still counted, so the later
        // rows keep the same index as their offers.
        if (const auto line = Describe(offers[i])) page->SetItems(i, *line);
    }
}

template <class Market>
void DrawOnSale(AuctionBuyFence* page, const Market& market) {
    DrawOffers(page, market.onSale);
    // DrawOffers makes its own null check, which does not cover this line. Page 2 of 7 reads
    // "2/7".
    if (page) page->SetPageInfo(format("%d/%d", market.curPage, market.maxPage));
}

void DrawBalances(AuctionFence* page) {
    if (!page) return;
    const pb::CharBase& lead = CharInfoProxy::Instance()->charBase;
    page->SetHasMoney(lead.money());
    page->SetHasGold(lead.gold());
}

// Shows the balances, the tax and how much of the offer limit is used: 3 offers of 10 allowed read
// "3/10".
void DrawTerms(AuctionSellFence* page, AuctionText taxText, int tax, size_t offers, int maxOffers) {
    if (!page) return;
    DrawBalances(page);
    page->SetTaxesDesc(format(TextById(taxText), tax));
    page->SetSellableCount(format("%d/%d", offers, maxOffers));
}

}  // namespace

void AuctionProxy::RefreshBuyItems() {
    DrawOnSale(AuctionBuyItemFence::Shown(), m_Items);
}

void AuctionProxy::RefreshSelfItems() {
    DrawOffers(AuctionSellItemFence::Shown(), m_Items.own);
    // The number of own offers is part of the terms, so the terms are redrawn whenever this list
    // is.
    RefreshSellItemFenceInfo();
}

void AuctionProxy::RefreshBuyMoneys() {
    DrawOnSale(AuctionBuyMoneyFence::Shown(), m_Moneys);
}

void AuctionProxy::RefreshSelfMoneys() {
    DrawOffers(AuctionSellMoneyFence::Shown(), m_Moneys.own);
    RefreshSellMoneyFenceInfos();
}

void AuctionProxy::RefreshBuyItemFenceInfos() {
    DrawBalances(AuctionBuyItemFence::Shown());
}

void AuctionProxy::RefreshSellItemFenceInfo() {
    DrawTerms(AuctionSellItemFence::Shown(), AuctionText::ItemTax, m_Param.sell_item_tax(), m_Items.own.size(),
              m_Param.sell_item_max());
}

void AuctionProxy::RefreshBuyMoneyFenceInfos() {
    DrawBalances(AuctionBuyMoneyFence::Shown());
}

void AuctionProxy::RefreshSellMoneyFenceInfos() {
    DrawTerms(AuctionSellMoneyFence::Shown(), AuctionText::MoneyTax, m_Param.sell_money_tax(), m_Moneys.own.size(),
              m_Param.sell_money_max());
}

void AuctionProxy::handleResponseAuctionGetItemList(const pb::ResponseAuctionGetItemList& response) {
    m_Items.Receive(response);
    RefreshBuyItems();
}

void AuctionProxy::handleResponseAuctionGetSelfItemList(const pb::ResponseAuctionGetSelfItemList& response) {
    // Replaces the list as a whole, so offers that were sold or ran out since the last answer
    // disappear without being removed one by one.
    m_Items.own.Replace(response.auction_list());
    RefreshSelfItems();
}

void AuctionProxy::handleResponseAuctionGetMoneyList(const pb::ResponseAuctionGetMoneyList& response) {
    m_Moneys.Receive(response);
    RefreshBuyMoneys();
}

void AuctionProxy::handleResponseAuctionGetSelfMoneyList(const pb::ResponseAuctionGetSelfMoneyList& response) {
    m_Moneys.own.Replace(response.auction_list());
    RefreshSelfMoneys();
}
