/*
 * Edits the searches of both markets and sends them: filters by type, level and name for items,
 * and sort order and paging for both. The search message is itself the stored state, so each
 * request sends it whole, with everything chosen so far. Choosing a type or a level only changes
 * the search and the caption on the page; the search button, a column header or a page turn then
 * sends it. The answers are stored and drawn by the list handlers.
 */
#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Auction/AuctionText.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"
#include "Store/Texts.h"
#include "UI/Auction/AuctionItemFences.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/MenuPanel.h"
#include "UI/Dialog/NumberInputPanel.h"

namespace {

// Stands for no filter, for main types and subtypes alike.
constexpr int kAnyType = 0;
constexpr int kMaxLevel = 120;
// These two counts must match the columns numbered from 0 in the sort handlers below: a header at
// or past the count is ignored.
constexpr int kItemColumns = 4;
constexpr int kMoneyColumns = 3;

/// A header that the page lacks changes no order; the list is asked for all the same.
bool IsColumn(int clicked, int columns) {
    return clicked >= 0 && clicked < columns;
}

/// What becomes of a column's order when the header `clicked` is tapped: one column sorts, descending first.
pb::AuctionSort NextOrder(pb::AuctionSort order, int column, int clicked) {
    // Tapping column 0 while it is descending makes it ascending, and another tap makes it
    // descending again. Tapping column 3 next sets column 0 to no order and starts column 3
    // descending.
    if (column != clicked) return pb::AUC_SORT_NONE;
    return order == pb::AUC_SORT_DESC ? pb::AUC_SORT_ASCE : pb::AUC_SORT_DESC;
}

}  // namespace

void AuctionProxy::Req_AuctionGetItemList() {
    SendCmd(m_Items.search);
}

void AuctionProxy::Req_AuctionGetMoneyList() {
    SendCmd(m_Moneys.search);
}

// Builds the menu from the classification table on every opening; each entry carries its row's id
// to Menu_SelectMainType.
void AuctionProxy::UI_AuctionBuyItem_MainType() {
    std::vector<FunPairInfo> entries;
    for (const auto& row : ItemClassifyReader::All()) {
        entries.push_back(
            {Vek::MakeCallBack(this, &AuctionProxy::Menu_SelectMainType, Vek::IntToPtr(row.id)), row.name});
    }
    MenuPanel::Open(entries, MENU_AUCTION_CLASS, AuctionBuyItemFence::Instance()->menuPoint);
}

bool AuctionProxy::Menu_SelectMainType(void* key) {
    const int mainType = Vek::PtrToInt(key);
    AuctionBuyItemFence* page = AuctionBuyItemFence::Instance();
    // A subtype has meaning only within its main type, so a change of main type drops it, both in
    // the search and on the page. Choosing the same main type again keeps the subtype.
    if (mainType != m_Items.search.filter_item_main_type()) {
        m_Items.search.set_filter_item_main_type(mainType);
        m_Items.search.set_filter_item_sub_type(kAnyType);
        page->SetSubType(TextById(AuctionText::AnySubType));
    }
    if (const auto* row = ItemClassifyReader::Find(mainType)) page->SetMainType(row->name);
    return true;
}

void AuctionProxy::UI_AuctionBuyItem_SubType() {
    const int mainType = m_Items.search.filter_item_main_type();
    // Subtypes are listed per main type, so without one there is no menu to show, and the player
    // is told to choose it first.
    if (mainType == kAnyType) return Say(AuctionText::ChooseMainType);
    const auto* row = ItemClassifyReader::Find(mainType);
    if (!row) return;

    const auto choose = [this](int subType) {
        return Vek::MakeCallBack(this, &AuctionProxy::Menu_SelectSubType, Vek::IntToPtr(subType));
    };
    // The first entry lifts the subtype filter; the table's own subtypes follow in their order.
    std::vector<FunPairInfo> entries{{choose(kAnyType), TextOrEmpty(AuctionText::AnySubType)}};
    for (const auto& sub : row->subClassifys) entries.push_back({choose(sub.subType), sub.name});
    MenuPanel::Open(entries, MENU_AUCTION_FILTER, AuctionBuyItemFence::Instance()->menuPoint);
}

bool AuctionProxy::Menu_SelectSubType(void* subType) {
    const int chosen = Vek::PtrToInt(subType);
    m_Items.search.set_filter_item_sub_type(chosen);
    const auto* row = ItemClassifyReader::Find(m_Items.search.filter_item_main_type());
    if (!row) return true;

    // The search may end without a match, so the result is compared with end() before its name is
    // read. In that case the filter is still set and the caption stays as it was.
    const auto sub = std::ranges::find(row->subClassifys, chosen, &Store::ItemClassifyInfo::SubClassifys::subType);
    if (chosen == kAnyType) {
        AuctionBuyItemFence::Instance()->SetSubType(TextById(AuctionText::AnySubType));
    } else if (sub != row->subClassifys.end()) {
        AuctionBuyItemFence::Instance()->SetSubType(sub->name);
    }
    return true;
}

void AuctionProxy::UI_AuctionBuyItem_Level() {
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show("0", kMaxLevel,
                                                      Vek::MakeCallBack(this, &AuctionProxy::CB_FilterLevel));
}

bool AuctionProxy::CB_FilterLevel(void* level) {
    // The caption is made from the value stored in the search, so the two agree. No request goes
    // out yet.
    m_Items.search.set_filter_item_level(Vek::PtrToInt(level));
    AuctionBuyItemFence::Instance()->SetLevel(std::to_string(m_Items.search.filter_item_level()));
    return true;
}

void AuctionProxy::UI_AuctionBuyItem_Search() {
    // The name is read from the input at this moment, unlike the type and level, which were stored
    // when chosen. Text typed since the last search therefore has no effect on sorting or paging.
    m_Items.search.set_filter_item_name(AuctionBuyItemFence::Instance()->GetNameInput());
    Req_AuctionGetItemList();
}

void AuctionProxy::UI_AuctionBuyItem_Sort(const VekMVC::Notification& note) {
    const int clicked = Vek::PtrToInt(note.getBody());
    stSearchItem& search = m_Items.search;
    if (IsColumn(clicked, kItemColumns)) {
        // Every column is recomputed on each tap, which is what clears the one that sorted before.
        // A market just opened sorts by quality, descending; a tap on header 1 clears that and
        // sorts by level, descending.
        search.set_sort_quality(NextOrder(search.sort_quality(), 0, clicked));
        search.set_sort_level(NextOrder(search.sort_level(), 1, clicked));
        search.set_sort_overlay(NextOrder(search.sort_overlay(), 2, clicked));
        search.set_sort_require_money(NextOrder(search.sort_require_money(), 3, clicked));
    }
    Req_AuctionGetItemList();
}

void AuctionProxy::UI_AuctionBuyMoney_Sort(const VekMVC::Notification& note) {
    const int clicked = Vek::PtrToInt(note.getBody());
    stSearchMoney& search = m_Moneys.search;
    if (IsColumn(clicked, kMoneyColumns)) {
        search.set_sort_total_money(NextOrder(search.sort_total_money(), 0, clicked));
        // Unit price is the order a market opens with, descending, so a first tap on header 1
        // turns it to ascending.
        search.set_sort_unit_money(NextOrder(search.sort_unit_money(), 1, clicked));
        search.set_sort_require_gold(NextOrder(search.sort_require_gold(), 2, clicked));
    }
    Req_AuctionGetMoneyList();
}

void AuctionProxy::UI_AuctionBuyItem_PrevPage() {
    // A request goes out only if the market reports that the page has turned; otherwise the list
    // stays as it is.
    if (m_Items.TurnBack()) Req_AuctionGetItemList();
}

void AuctionProxy::UI_AuctionBuyItem_NextPage() {
    if (m_Items.TurnForward()) Req_AuctionGetItemList();
}

void AuctionProxy::UI_AuctionBuyMoney_PrevPage() {
    if (m_Moneys.TurnBack()) Req_AuctionGetMoneyList();
}

void AuctionProxy::UI_AuctionBuyMoney_NextPage() {
    // The money market keeps its own search and page, so turning here leaves the item market where
    // it was.
    if (m_Moneys.TurnForward()) Req_AuctionGetMoneyList();
}
