/*
 * Runs the item market: browsing and buying offers, withdrawing the player's own, and putting an
 * item up for sale. A tap on an offer asks for its details, and the answer opens a tooltip whose
 * button buys or withdraws, depending on the page. The lists change only once the server answers
 * with result 0, using the id that was remembered when the request went out. A sale runs from the
 * item chooser to the sell box, which fills m_SellItem piece by piece, and then to the request;
 * its answer closes the box and adds the new offer.
 */
#include <utility>

#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Auction/AuctionText.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "Store/Texts.h"
#include "UI/Auction/AuctionItemFences.h"
#include "UI/Auction/AuctionSellBoxPanels.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/NumberInputPanel.h"
#include "UI/Item/BagFence.h"
#include "UI/Item/DummyBagPanel.h"
#include "UI/Item/ItemViewPanel.h"

void AuctionProxy::Active_Auction_Item_Panel(const std::string& fromPanel) {
    m_Items.Open(fromPanel);
    // The order has to be in the search before ShowItemPage, which sends the search at once; set
    // later, it would miss the first request.
    m_Items.search.set_sort_quality(pb::AUC_SORT_DESC);
    UIAdmin::SetVisible<AuctionItemPanel>(true)->SelectPage(AUCTION_PAGE_BUY);
    ShowItemPage(AUCTION_PAGE_BUY);
    // Draws what is held now; the list is drawn again when the answer to the request arrives.
    RefreshBuyItems();

    // The captions live in the page and not in the search, so they are reset by hand to agree with
    // the fresh search.
    AuctionBuyItemFence* page = AuctionBuyItemFence::Instance();
    page->SetMainType(TextById(AuctionText::AnyMainType));
    page->SetSubType(TextById(AuctionText::AnySubType));
    page->SetLevel("0");
    page->SetNameInput("");
}

void AuctionProxy::ShowItemPage(int page) {
    AuctionItemPanel* panel = UIAdmin::FetchPanel<AuctionItemPanel>();
    m_ItemPage = page;
    if (page == AUCTION_PAGE_BUY) {
        // The page is attached before it is refreshed, because the refresh draws on a shown page
        // and does nothing for one that is not. The same order holds for the sell page.
        panel->SetContentRoot(AuctionBuyItemFence::Instance());
        Req_AuctionGetItemList();
        RefreshBuyItemFenceInfos();
    } else if (page == AUCTION_PAGE_SELL) {
        panel->SetContentRoot(AuctionSellItemFence::Instance());
        Req_AuctionGetSelfItemList();
        RefreshSellItemFenceInfo();
    }
}

void AuctionProxy::UI_Auction_Item_Page(const VekMVC::Notification& note) {
    ShowItemPage(Vek::PtrToInt(note.getBody()));
}

void AuctionProxy::UI_Auction_Item_Exit() {
    UIAdmin::SetVisible<AuctionItemPanel>(false);
    // The name is taken and cleared in one step, before the other panel opens, so a later exit
    // cannot use it a second time.
    OpenFromPanel(std::exchange(m_Items.fromPanel, {}));
}

void AuctionProxy::UI_AuctionBuyItem_ClickItem(const VekMVC::Notification& note) {
    Req_AuctionGetItemDetail(Vek::PtrToInt(note.getBody()));
}

void AuctionProxy::UI_AuctionSellItem_ClickItem(const VekMVC::Notification& note) {
    Req_AuctionGetItemDetail(Vek::PtrToInt(note.getBody()));
}

void AuctionProxy::handleResponseAuctionGetItemDetail(const pb::ResponseAuctionGetItemDetail& detail) {
    if (m_ItemPage == AUCTION_PAGE_BUY) {
        Active_Auction_Buy_Item_Detail_Panel(detail);
    } else {
        Active_Auction_Self_Item_Detail_Panel(detail);
    }
}

void AuctionProxy::Active_Auction_Buy_Item_Detail_Panel(const pb::ResponseAuctionGetItemDetail& detail) {
    // Without a view there is no button to set. The offer's id travels inside the callback's
    // pointer argument and is unpacked again in CB_BuyItem.
    if (ItemViewPanel* view = ItemProxy::ShowItemView(detail.item())) {
        view->SetFunction(Vek::MakeCallBack(this, &AuctionProxy::CB_BuyItem, Vek::IntToPtr(detail.auction_id())),
                          TextById(AuctionText::Buy));
    }
}

void AuctionProxy::Active_Auction_Self_Item_Detail_Panel(const pb::ResponseAuctionGetItemDetail& detail) {
    if (ItemViewPanel* view = ItemProxy::ShowItemView(detail.item())) {
        view->SetFunction(Vek::MakeCallBack(this, &AuctionProxy::CB_CancelSellItem, Vek::IntToPtr(detail.auction_id())),
                          TextById(AuctionText::Withdraw));
    }
}

bool AuctionProxy::CB_BuyItem(void* auctionId) {
    // Stored before the request is sent, since the handler of the answer takes the id from here to
    // know which offer to remove.
    m_BuyAuctionId = Vek::PtrToInt(auctionId);
    Req_AuctionBuyItem(m_BuyAuctionId);
    UIAdmin::SetVisible<ItemViewPanel>(false);
    return true;
}

void AuctionProxy::handleResponseAuctionBuyItem(const pb::ResponseAuctionBuyItem& response) {
    // A refused purchase leaves the list and the balances as they are.
    if (response.result() != 0) return;
    RemoveAuctionItem(m_BuyAuctionId);
    RefreshBuyItems();
    // RefreshBuyItems draws the offers and the page number but not the balances, so these need a
    // call of their own.
    RefreshBuyItemFenceInfos();
    Say(AuctionText::Bought);
}

bool AuctionProxy::CB_CancelSellItem(void* auctionId) {
    // Kept in the market itself, so a withdrawal of money does not overwrite the id of an item
    // being withdrawn. The purchase id, by contrast, is shared by both markets.
    m_Items.backoutId = Vek::PtrToInt(auctionId);
    Req_AuctionBackoutItem(m_Items.backoutId);
    UIAdmin::SetVisible<ItemViewPanel>(false);
    return true;
}

void AuctionProxy::handleResponseAuctionBackoutItem(const pb::ResponseAuctionBackoutItem& response) {
    if (response.result() != 0) return;
    RemoveSelfItem(m_Items.backoutId);
    RefreshSelfItems();
    RefreshSellItemFenceInfo();
}

void AuctionProxy::UI_AuctionSellItem_Sell() {
    UIAdmin::SetVisible<DummyBagPanel>(true);
    // The bag page is a shared instance, so its mode is set on every opening, and before the
    // refresh that follows.
    BagFence::Instance()->attachType = BagFence::AttachType::AuctionSale;
    ItemProxy::Instance()->RefreshBag_ByBind(false);
}

void AuctionProxy::UI_DummyBag_Exit() {
    UIAdmin::SetVisible<DummyBagPanel>(false);
}

// An empty slot, or an item that the table lacks, ends the call before anything is changed: the
// chooser stays open and the earlier draft is kept.
void AuctionProxy::Active_Auction_Sell_Box_Panel(int pkg, int slot) {
    const pb::ItemData* item = ItemProxy::Instance()->GetItem(pkg, slot);
    const Store::ItemInfo* row = item ? ItemReader::Find(item->item_id()) : nullptr;
    if (!row) return;

    // Only the place is written here. The count and the price of an earlier draft are overwritten
    // by the two callbacks at the end.
    pb::ItemLoc* loc = m_SellItem.mutable_loc_num()->mutable_loc();
    loc->set_pkg(pkg);
    loc->set_slot(slot);
    stItemWidgetInfo picture = GeneratorItemWidgetInfo(item, row);
    // The picture stands for the kind of item; how many are for sale is shown by the box's own
    // count field.
    picture.text1.clear();
    picture.count = 1;

    // One dialog at a time: the box stands in for the chooser it was opened from.
    m_ChooserWaits = UIAdmin::IsVisible<DummyBagPanel>();
    // Must follow the check above: once the chooser is hidden, the flag would be false and
    // CloseSellItemBox would not bring it back.
    UIAdmin::SetVisible<DummyBagPanel>(false);
    AuctionSellItemBoxPanel* box = UIAdmin::SetVisible<AuctionSellItemBoxPanel>(true);
    box->SetItem(picture, row->name);
    // A negative cost is shown as 0.
    box->SetChargePrice(std::max(m_Param.sell_item_cost(), 0));
    // The starting values take the same path as typed ones, so the request and the box are set
    // together. The box must be visible by now. The price starts at 0, which the sell button
    // refuses, so the player has to enter one.
    CB_SellItemCount(Vek::IntToPtr(1));
    CB_SellItemTotalPrice(Vek::IntToPtr(0));
}

void AuctionProxy::UI_AuctionSellItemBox_Count() {
    const pb::ItemLoc& loc = m_SellItem.loc_num().loc();
    const pb::ItemData* item = ItemProxy::Instance()->GetItem(loc.pkg(), loc.slot());
    // The slot is looked up afresh because the item may have left it while the box was open.
    if (!item) return;
    // The stack's size is both the suggestion and the upper limit: for a stack of 20, the dialog
    // starts at 20 and takes no more.
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show(std::to_string(item->overlay()), item->overlay(),
                                                      Vek::MakeCallBack(this, &AuctionProxy::CB_SellItemCount));
}

bool AuctionProxy::CB_SellItemCount(void* count) {
    m_SellItem.mutable_loc_num()->set_num(Vek::PtrToInt(count));
    // Shows the number read back from the request, so the box displays what would be sent.
    UIAdmin::FetchPanel<AuctionSellItemBoxPanel>()->SetInputCount(std::to_string(m_SellItem.loc_num().num()));
    return true;
}

void AuctionProxy::UI_AuctionSellItemBox_PriceTotal() {
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show(std::to_string(m_SellItem.require_money()), kMaxAmount,
                                                      Vek::MakeCallBack(this, &AuctionProxy::CB_SellItemTotalPrice));
}

bool AuctionProxy::CB_SellItemTotalPrice(void* price) {
    m_SellItem.set_require_money(Vek::PtrToInt(price));
    UIAdmin::FetchPanel<AuctionSellItemBoxPanel>()->SetTotalPrice(m_SellItem.require_money());
    return true;
}

void AuctionProxy::UI_AuctionSellItemBox_Sell() {
    // A full list is checked first, and being equal to the limit is already full: with 5 offers
    // and a limit of 5, the sale is refused. std::ssize gives a signed size, which compares
    // correctly with the signed limit.
    if (std::ssize(m_Items.own) >= m_Param.sell_item_max()) {
        Say(AuctionText::TooManyOffers);
    } else if (m_SellItem.loc_num().num() > 0 && m_SellItem.require_money() > 0) {
        Req_AuctionSellItem(m_SellItem.loc_num(), m_SellItem.require_money());
    } else {
        Say(AuctionText::AmountMissing);
    }
}

void AuctionProxy::handleResponseAuctionSellItem(const pb::ResponseAuctionSellItem& response) {
    // On failure the box stays open with its entries, so the player can change them and try again.
    if (response.result() != 0) return;
    CloseSellItemBox();
    // The offer is taken from the answer and not from the draft, since it carries the id that a
    // later withdrawal needs.
    AddSelfItem(response.info());
    RefreshSelfItems();
}

void AuctionProxy::Req_AuctionSellItem(const pb::ItemLocNum& locNum, int price) {
    pb::RequestAuctionSellItem request;
    *request.mutable_loc_num() = locNum;
    request.set_require_money(price);
    SendCmd(request);
}

void AuctionProxy::UI_AuctionSellItemBox_Exit() {
    CloseSellItemBox();
}

void AuctionProxy::CloseSellItemBox() {
    UIAdmin::SetVisible<AuctionSellItemBoxPanel>(false);
    // The chooser returns only if it was open when the box replaced it. Clearing the flag in the
    // same step keeps a second close from showing it again.
    if (std::exchange(m_ChooserWaits, false)) UIAdmin::SetVisible<DummyBagPanel>(true);
}
