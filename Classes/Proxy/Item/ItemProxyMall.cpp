/*
 * Runs the mall window, from asking for the offers to buying one or sending it as a gift. The
 * answer fills m_Mall.offers, RefreshMall draws them through the current filter, and a click
 * copies one offer into m_Mall.chosen. Buying and giving then share chosen, count and receiver,
 * and both end in Req_BuyCashShopItem. Because that request is built from m_Mall alone, each step
 * has to store its value there before the next one runs.
 */
#include <utility>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/CommonText.h"
#include "Proxy/Confirm.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Say.h"
#include "Proxy/Social/SocialProxy.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/HintPanel.h"
#include "UI/Item/ItemViewPanel.h"
#include "UI/Shop/MallPanel.h"
#include "UI/Shop/SendItemPanel.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

constexpr int kFeatured = 1;
constexpr int kMostInAGift = 99;

MallPanel::Offer OfferView(const pb::CashShopItem& offer, const Store::ItemInfo& row, int index) {
    stItemWidgetInfo item = GeneratorCommonItemWidgetInfo(&row);
    // The tag is the index into m_Mall.offers, not the cell on the page, because
    // UI_Mall_ClickGoods looks the offer up by that index.
    item.tag = index;
    // The old price is filled in only for a real reduction: a unit price of 80 against an original
    // 100 shows both, while 100 against 100 leaves oldPrice at 0.
    const bool reduced = UnitPrice(offer) < offer.original_price();
    return {.item = item,
            .name = row.name,
            .count = format("%s%d", TextById(CommonText::Times), offer.itemnum()),
            .price = TotalPrice(UnitPrice(offer)),
            .oldPrice = reduced ? TotalPrice(offer.original_price()) : 0};
}

// Pieces that go into PACKAGE_EQUIP are excluded, as are rows without an equipment entry and
// pieces the lead's race may not wear.
bool CanTryOn(const Store::ItemInfo& row) {
    const Store::EquipInfo* piece = EquipmentReader::Find(row.id);
    return piece && piece->package != PACKAGE_EQUIP && AdmitsLeadRace(row);
}

}  // namespace

// The window

void ItemProxy::OpenMall(const std::string& opener) {
    CharInfoProxy& lead = *CharInfoProxy::Instance();
    MallFilter& filter = m_Mall.filter;
    // The filter is fitted to the lead's race first, since the page, race, sex and day shown below
    // are read from it.
    filter.Suit(lead.charBase.race());
    m_Mall.opener = opener;

    MallPanel* mall = UIAdmin::SetVisible<MallPanel>(true);
    mall->ResetGoods(0);
    mall->SelectPage(filter.page);
    mall->SelectRacePage(filter.race);
    mall->SelectSexPage(filter.sex);
    mall->SetDayButtonText(filter.day);
    lead.RefreshMallMoney();
    lead.BeginViewMall();
    // The window opens with no goods; they appear when the response handler stores the offers and
    // calls RefreshMall.
    Req_GetCashShopItem();
}

void ItemProxy::Req_GetCashShopItem() {
    SendCmd(pb::RequestGetCashShopItem());
}

void ItemProxy::UI_Exit_Mall() {
    UIAdmin::SetVisible<MallPanel>(false);
    CharInfoProxy::Instance()->EndViewMall();
    // The exchange empties opener before the earlier panel is reopened, so a second exit does not
    // bring that panel up again.
    OpenFromPanel(std::exchange(m_Mall.opener, {}));
}

void ItemProxy::handleResponseGetCashShopItem(const pb::ResponseGetCashShopItem& response) {
    m_Mall.offers = response.item_list();
    RefreshMall();
}

// The reference has to point into m_Mall.filter, because RefreshMall reads the new choice from
// there.
void ItemProxy::SetMallFilter(int& setting, const Notification& choice) {
    setting = Vek::PtrToInt(choice.getBody());
    RefreshMall();
}

void ItemProxy::RefreshMall() const {
    MallPanel* mall = UIAdmin::ShownPanel<MallPanel>();
    // An answer that arrives after the window was closed is still kept in m_Mall.offers, but
    // nothing is drawn.
    if (!mall) return;
    mall->SetFiltersVisible(m_Mall.filter.page == MallFilter::kFashionPage);
    mall->ResetHotGoods();

    int featured = 0;
    std::vector<MallPanel::Offer> listed;
    for (int i = 0; i < m_Mall.offers.size(); ++i) {
        const pb::CashShopItem& offer = m_Mall.offers[i];
        const Store::ItemInfo* row = ItemReader::Find(offer.itemid());
        if (!row) continue;
        if (offer.recommend() == kFeatured) mall->SetHotGoods(featured++, OfferView(offer, *row, i));
        // Groups count from 1 and pages from 0, so page 0 lists group 1. A featured offer can
        // appear here as well as among the hot goods.
        if (offer.group() == m_Mall.filter.page + 1 && !IsItemFilteredMallPage(row, m_Mall.filter)) {
            listed.push_back(OfferView(offer, *row, i));
        }
    }
    // Matches are collected first because the number of cells must be known before they are
    // filled.
    mall->ResetGoods(static_cast<int>(listed.size()));
    for (int cell = 0; cell < std::ssize(listed); ++cell) mall->SetGoods(cell, listed[cell]);
}

void ItemProxy::UI_Mall_ClickGoods(const Notification& index) {
    const int i = Vek::PtrToInt(index.getBody());
    ItemViewPanel* view = i >= 0 && i < m_Mall.offers.size() ? ShowItemView(m_Mall.offers[i].itemid()) : nullptr;
    if (!view) return;
    // This is a copy, so a later answer that replaces the offers leaves the purchase in progress
    // unchanged. It must be set before ChosenMallRow is dereferenced below; ShowItemView has
    // already shown that the row exists.
    m_Mall.chosen = m_Mall.offers[i];
    m_Mall.count = 1;
    // An empty receiver marks a purchase for the player, so the name left from an earlier gift has
    // to go.
    m_Mall.receiver.clear();
    view->SetItemExtraButtons({.tryOn = CanTryOn(*ChosenMallRow())});
    OfferActions(
        {{ItemText::Buy, &ItemProxy::CB_ViewItem_BuyCashItem}, {ItemText::Give, &ItemProxy::CB_ViewItem_SendCashItem}});
}

const Store::ItemInfo* ItemProxy::ChosenMallRow() const {
    return ItemReader::Find(m_Mall.chosen.itemid());
}

void ItemProxy::UI_ItemView_TryOn() {
    CharInfoProxy::Instance()->TryOnAvatars(m_Mall.chosen.itemid());
}

// Buying

bool ItemProxy::CB_ViewItem_BuyCashItem(void*) {
    AskAmountToBuy(m_Mall.chosen.itemid(), &ItemProxy::CB_BuyCashItemWithNumber);
    return true;
}

bool ItemProxy::CB_BuyCashItemWithNumber(void* count) {
    const Store::ItemInfo* row = ChosenMallRow();
    if (!row) return true;
    // Total() takes no arguments and works from m_Mall, so the count is stored before the question
    // is worded.
    m_Mall.count = Vek::PtrToInt(count);
    Confirm(format(TextById(ItemText::ConfirmPurchase), m_Mall.Total(), m_Mall.count, row->name),
            Vek::MakeCallBack(this, &ItemProxy::CB_ConfirmBuyCashItem));
    return true;
}

bool ItemProxy::CB_ConfirmBuyCashItem(void*) {
    if (OfferChargeIfShort()) return false;
    Req_BuyCashShopItem();
    return CloseView();
}

// Returns true when gold is short and the charge dialog has been shown, which tells the callers to
// stop. With a total of 100 and 70 gold the dialog names 30; exactly 100 gold is enough. The early
// return also keeps the unsigned subtraction from wrapping.
bool ItemProxy::OfferChargeIfShort() {
    const uint64_t gold = CharInfoProxy::Instance()->charBase.gold();
    if (gold >= m_Mall.Total()) return false;
    UIAdmin::SetVisible<HintPanel>(true)->ShowCommonDialog1(
        "", format(TextById(ItemText::GoldMissing), m_Mall.Total() - gold),
        Vek::MakeCallBack(this, &ItemProxy::CB_Dialog_ChargeAtOnce), TextById(ItemText::ChargeAtOnce), nullptr,
        TextById(CommonText::Cancel), true);
    return true;
}

bool ItemProxy::CB_Dialog_ChargeAtOnce(void*) {
    Say(CommonText::NotOpenYet);
    return true;
}

void ItemProxy::Req_BuyCashShopItem() const {
    const auto total = TotalToSend(m_Mall.Total());
    if (!total) return;
    pb::RequestBuyCashShopItem request;
    request.set_cashid(m_Mall.chosen.cashid());
    request.set_num(m_Mall.count);
    request.set_charname(m_Mall.receiver);
    request.set_gold(*total);
    SendCmd(request);
}

void ItemProxy::handleResponseBuyCashShopItem(const pb::ResponseBuyCashShopItem& response) {
    if (response.result() != 0) return;
    // The stored receiver decides the wording, as the result code is the one thing read from the
    // response.
    Say(m_Mall.receiver.empty() ? ItemText::Purchased : ItemText::GiftSent);
}

// Gifts

bool ItemProxy::CB_ViewItem_SendCashItem(void*) {
    const Store::ItemInfo* row = ChosenMallRow();
    if (!row) return true;
    SendItemPanel* gift = UIAdmin::SetVisible<SendItemPanel>(true);
    gift->SetInputName("");
    gift->SetItem(GeneratorCommonItemWidgetInfo(row), row->name);
    // Called directly to fill the count and price fields; the count is 1 straight after a click on
    // the goods.
    CB_SendItemWithNumber(Vek::IntToPtr(m_Mall.count));
    return CloseView();
}

void ItemProxy::UI_SendItem_Click_Count() {
    const Store::ItemInfo* row = ChosenMallRow();
    // Items that do not stack keep their current count without a question.
    if (row && row->stackLimit >= 2) AskAmount(1, kMostInAGift, &ItemProxy::CB_SendItemWithNumber);
}

bool ItemProxy::CB_SendItemWithNumber(void* count) {
    m_Mall.count = Vek::PtrToInt(count);
    SendItemPanel* gift = UIAdmin::FetchPanel<SendItemPanel>();
    gift->SetInputCount(std::to_string(m_Mall.count));
    gift->SetPrice(m_Mall.Total());
    return true;
}

void ItemProxy::UI_SendItem_Friend() {
    SocialProxy::Instance()->Active_FriendFence_ForSend();
}

void ItemProxy::UI_SendItem_Send() {
    const Store::ItemInfo* row = ChosenMallRow();
    if (!row) return;
    m_Mall.receiver = UIAdmin::FetchPanel<SendItemPanel>()->GetInputName();
    // An empty name would turn the gift into a purchase for the player, since the request tells
    // the two apart by charname.
    if (m_Mall.receiver.empty()) return Say(ItemText::NameTheReceiver);
    Confirm(format(TextById(ItemText::ConfirmGift), m_Mall.Total(), m_Mall.count, row->name, m_Mall.receiver),
            Vek::MakeCallBack(this, &ItemProxy::CB_ConfirmSendCashItem));
}

bool ItemProxy::CB_ConfirmSendCashItem(void*) {
    if (OfferChargeIfShort()) return false;
    Req_BuyCashShopItem();
    UI_SendItem_Exit();
    return true;
}

void ItemProxy::UI_SendItem_Exit() {
    UIAdmin::SetVisible<SendItemPanel>(false);
}
