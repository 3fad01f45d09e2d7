/*
 * Runs the market where money is sold for gold: showing its pages, buying an offer, withdrawing
 * one's own and putting up a new one. Taps on an offer are resolved against the lists already
 * held, and a confirmation stands between the tap and the request. As with items, the lists change
 * when the server answers with result 0. The sell box edits m_SellMoney, and each edit redraws the
 * whole box, because the unit price depends on both amounts.
 */
#include <utility>

#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Auction/AuctionText.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Confirm.h"
#include "Proxy/Say.h"
#include "Store/Texts.h"
#include "UI/Auction/AuctionMoneyFences.h"
#include "UI/Auction/AuctionSellBoxPanels.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/NumberInputPanel.h"
#include "Vek/Format.h"

void AuctionProxy::Active_Auction_Money_Panel(const std::string& fromPanel) {
    m_Moneys.Open(fromPanel);
    // Set between Open and ShowMoneyPage, so that the first request already carries this order.
    m_Moneys.search.set_sort_unit_money(pb::AUC_SORT_DESC);
    UIAdmin::SetVisible<AuctionMoneyPanel>(true)->SelectPage(AUCTION_PAGE_BUY);
    ShowMoneyPage(AUCTION_PAGE_BUY);
    RefreshBuyMoneys();
}

void AuctionProxy::ShowMoneyPage(int page) {
    AuctionMoneyPanel* panel = UIAdmin::FetchPanel<AuctionMoneyPanel>();
    if (page == AUCTION_PAGE_BUY) {
        // Attached first, since the balances are drawn only on a page that is shown.
        panel->SetContentRoot(AuctionBuyMoneyFence::Instance());
        Req_AuctionGetMoneyList();
        RefreshBuyMoneyFenceInfos();
    } else if (page == AUCTION_PAGE_SELL) {
        panel->SetContentRoot(AuctionSellMoneyFence::Instance());
        Req_AuctionGetSelfMoneyList();
        RefreshSellMoneyFenceInfos();
    }
}

void AuctionProxy::UI_Auction_Money_Page(const VekMVC::Notification& note) {
    ShowMoneyPage(Vek::PtrToInt(note.getBody()));
}

void AuctionProxy::UI_Auction_Money_Exit() {
    UIAdmin::SetVisible<AuctionMoneyPanel>(false);
    OpenFromPanel(std::exchange(m_Moneys.fromPanel, {}));
}

void AuctionProxy::UI_AuctionBuyMoney_ClickItem(const VekMVC::Notification& note) {
    const pb::AuctionMoneyInfo* offer = GetBuyMoney_ByAuctionId(Vek::PtrToInt(note.getBody()));
    // The offer may have left the list since the line was drawn; then no question is asked.
    if (!offer) return;
    // The gold to pay comes first here and the money second, while the withdrawal text takes them
    // the other way round. The callback gets the id and not the pointer, because a new list may
    // replace the offers while the dialog is open.
    Confirm(UtilityHelper::format(TextById(AuctionText::ConfirmBuyMoney), offer->require_gold(), offer->total_money()),
            Vek::MakeCallBack(this, &AuctionProxy::CB_BuyMoney, Vek::IntToPtr(offer->auction_id())));
}

bool AuctionProxy::CB_BuyMoney(void* auctionId) {
    // The answer does not name the offer, so the id is stored for its handler before the request
    // goes out.
    m_BuyAuctionId = Vek::PtrToInt(auctionId);
    Req_AuctionBuyMoney(m_BuyAuctionId);
    return true;
}

void AuctionProxy::handleResponseAuctionBuyMoney(const pb::ResponseAuctionBuyMoney& response) {
    if (response.result() != 0) return;
    RemoveAuctionMoney(m_BuyAuctionId);
    // Draws the shortened list; the balances are a separate call, as in the item market.
    RefreshBuyMoneys();
    RefreshBuyMoneyFenceInfos();
    Say(AuctionText::MoneyBought);
}

void AuctionProxy::UI_AuctionSellMoney_ClickItem(const VekMVC::Notification& note) {
    const pb::AuctionMoneyInfo* offer = GetSelfMoney_ByAuctionId(Vek::PtrToInt(note.getBody()));
    if (!offer) return;
    Confirm(
        UtilityHelper::format(TextById(AuctionText::ConfirmWithdrawMoney), offer->total_money(), offer->require_gold()),
        Vek::MakeCallBack(this, &AuctionProxy::CB_CancelSellMoney, Vek::IntToPtr(offer->auction_id())));
}

bool AuctionProxy::CB_CancelSellMoney(void* auctionId) {
    m_Moneys.backoutId = Vek::PtrToInt(auctionId);
    Req_AuctionBackoutMoney(m_Moneys.backoutId);
    return true;
}

void AuctionProxy::handleResponseAuctionBackoutMoney(const pb::ResponseAuctionBackoutMoney& response) {
    if (response.result() != 0) return;
    // Uses the id stored by CB_CancelSellMoney. The refresh that follows also redraws the count of
    // offers and the balances.
    RemoveSelfMoney(m_Moneys.backoutId);
    RefreshSelfMoneys();
}

void AuctionProxy::UI_AuctionSellMoney_Sell() {
    UIAdmin::SetVisible<AuctionSellMoneyBoxPanel>(true);
    // Each opening starts a new draft of 1 money for 0 gold, so nothing is left of the last one.
    // With gold at 0, the sell button refuses until a price is entered.
    m_SellMoney.set_money(1);
    m_SellMoney.set_require_gold(0);
    RefreshSellMoneyBox();
}

void AuctionProxy::RefreshSellMoneyBox() {
    const int money = m_SellMoney.money();
    const int gold = m_SellMoney.require_gold();
    AuctionSellMoneyBoxPanel* box = UIAdmin::FetchPanel<AuctionSellMoneyBoxPanel>();
    box->SetTotalMoney(money);
    box->SetGold(gold);
    // Whole-number division, so 1000 money for 3 gold shows 333 per gold. With no gold entered
    // yet, it shows 0 instead of dividing by zero. This figure is for display: the request carries
    // the two totals.
    box->SetUnitMoney(gold > 0 ? money / gold : 0);
}

void AuctionProxy::UI_AuctionSellMoneyBox_Money() {
    // The player cannot offer more than the balance, nor more than kMaxAmount. A balance of
    // 5,000,000,000 gives a limit of 1,000,000,000, which also fits the cast to unsigned below.
    const auto most = std::min<uint64_t>(CharInfoProxy::Instance()->charBase.money(), kMaxAmount);
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show("1", static_cast<unsigned>(most),
                                                      Vek::MakeCallBack(this, &AuctionProxy::CB_SellMoneyTotal));
}

bool AuctionProxy::CB_SellMoneyTotal(void* money) {
    m_SellMoney.set_money(Vek::PtrToInt(money));
    RefreshSellMoneyBox();
    return true;
}

void AuctionProxy::UI_AuctionSellMoneyBox_Gold() {
    // The limit does not depend on the player's balance, because this is gold asked from the buyer
    // and not gold being spent.
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show("0", kMaxAmount,
                                                      Vek::MakeCallBack(this, &AuctionProxy::CB_SellMoneyGold));
}

bool AuctionProxy::CB_SellMoneyGold(void* gold) {
    m_SellMoney.set_require_gold(Vek::PtrToInt(gold));
    RefreshSellMoneyBox();
    return true;
}

void AuctionProxy::UI_AuctionSellMoneyBox_Sell() {
    // Both amounts must be positive; a draft of 500 money for 0 gold gets the message and sends
    // nothing.
    if (m_SellMoney.money() > 0 && m_SellMoney.require_gold() > 0) {
        Req_AuctionSellMoney(m_SellMoney.money(), m_SellMoney.require_gold());
    } else {
        Say(AuctionText::AmountMissing);
    }
}

void AuctionProxy::handleResponseAuctionSellMoney(const pb::ResponseAuctionSellMoney& response) {
    // A refusal keeps the box and its amounts on screen.
    if (response.result() != 0) return;
    UIAdmin::SetVisible<AuctionSellMoneyBoxPanel>(false);
    // The server's copy of the offer is added, with the id that a withdrawal will name.
    AddSelfMoney(response.info());
    RefreshSelfMoneys();
}

void AuctionProxy::Req_AuctionSellMoney(int money, int gold) {
    pb::RequestAuctionSellMoney request;
    request.set_money(money);
    request.set_require_gold(gold);
    SendCmd(request);
}

void AuctionProxy::UI_AuctionSellMoneyBox_Exit() {
    // The draft is not cleared here; UI_AuctionSellMoney_Sell resets it the next time the box
    // opens.
    UIAdmin::SetVisible<AuctionSellMoneyBoxPanel>(false);
}
