/*
 * Sells goods from two shops, buys items from customers and lets them buy those back. The
 * customer's state keeps a copy of the goods list last sent, and OnBuy checks a purchase against
 * that copy, so whatever sends a list must also store it. The same state holds the recent sales,
 * which OnSell adds to and OnBuyBack draws on. Trade does the exchange for both purchases and
 * buying back.
 */
#include "Server/Rules/ShopRules.h"

#include <algorithm>
#include <deque>

#include "Server/Rules/ItemIds.h"

namespace Server {
namespace {

constexpr int kMarkUp = 4;  ///< The merchant asks this many times what he pays.
constexpr int kTiersOnSale = 2;
constexpr int kPotionGrades = 3;
// One sale more drops the oldest, which can then no longer be bought back.
constexpr size_t kSoldItemsKept = 12;

struct Dealings {
    pb::ResponseGetStoreItem shop;
    /// Newest first. Each has a slot that no later sale takes, so a request cannot name the wrong one.
    std::deque<pb::ItemData> sold;
    // The slot for the next sale. It only grows, so a slot is not used again after its item has
    // been bought back or dropped.
    int sales = 0;
};

void AddGoods(pb::ResponseGetStoreItem& shop, int itemId, int price) {
    pb::StoreItem& goods = *shop.add_item_list();
    goods.set_itemid(itemId);
    goods.set_price(price);
}

bool IsSkillBook(const Store::ItemInfo& row) {
    return row.type >= 54 && row.type <= 56;
}

/// Only what that race can use.
std::vector<int> MerchantStock(const std::vector<Store::ItemInfo>& table, int race) {
    using namespace Item;
    std::vector<int> stock;
    // Grades are offsets from the first id, so the ids of a potion must be consecutive. Three
    // grades of two potions make six entries.
    for (int grade = 0; grade < kPotionGrades; ++grade)
        stock.insert(stock.end(), {kHealingPotion + grade, kManaPotion + grade});
    // Six kinds in two tiers make twelve entries, the whole of one tier before the next.
    for (int tier = 0; tier < kTiersOnSale; ++tier) {
        for (const int first : {WeaponFor(race), ArmourFor(race), kHelm, kGloves, kBoots, kBelt})
            stock.push_back(first + tier);
    }
    for (int tier = 0; tier < kTierCount; ++tier) stock.push_back(kForgeStone + tier);
    stock.insert(stock.end(), {kChisel, kRuby, kGarnet});
    for (const Store::ItemInfo& row : table) {
        // The shift binds tighter than the &, so this tests the bit numbered by the race: for race
        // 2 a mask of 4 gives 1, and the book is sold.
        if (IsSkillBook(row) && row.raceMask >> race & 1) stock.push_back(row.id);
    }
    return stock;
}

}  // namespace

ShopRules::ShopRules(Game& game) : Feature(game), m_Items(game.Get<ItemRules>()) {
    Handle(pb::MSG_ITEM, pb::OP_STORE_GET_ITEMS, &ShopRules::OnGetGoods);
    Handle(pb::MSG_ITEM, pb::OP_STORE_BUY_ITEMS, &ShopRules::OnBuy);
    Handle(pb::MSG_ITEM, pb::OP_STORE_SELL_ITEMS, &ShopRules::OnSell);
    Handle(pb::MSG_ITEM, pb::OP_BUYBACK_GET_ITEMS, &ShopRules::OnGetSold);
    Handle(pb::MSG_ITEM, pb::OP_BUYBACK_BUY_ITEMS, &ShopRules::OnBuyBack);
}

void ShopRules::OnLeft(Character& customer) {
    // With an empty list OnBuy finds no goods and refuses until a list is sent again. The sold
    // items are left as they are.
    customer.State<Dealings>().shop.Clear();
}

// There is one merchant, who also serves those who shop from afar.
pb::ResponseGetStoreItem ShopRules::OnGetGoods(Character& customer, const pb::RequestGetStoreItem&) {
    pb::ResponseGetStoreItem shop;
    for (const int itemId : MerchantStock(m_Game.Table<Store::ItemInfo>().Rows(), customer.base.race())) {
        // An id without a row is left out of the list. A sell price of 25 is asked as 100.
        if (const Store::ItemInfo* row = m_Items.Row(itemId)) AddGoods(shop, itemId, row->sellPrice * kMarkUp);
    }
    // Stores and returns the same list, so that OnBuy judges by what the client was shown.
    return customer.State<Dealings>().shop = shop;
}

void ShopRules::SendGuildGoods(Character& customer) {
    using namespace Item;
    constexpr std::pair<int, int> kPrices[] = {
        {kHealingPotion + 1, 2}, {kManaPotion + 1, 2}, {kForgeStone + 1, 4}, {kForgeStone + 2, 10},
        {kChisel, 12},           {kRuby, 8},           {kGarnet, 8},         {kScrollOfInsight, 15},
        {kReviveStone, 25},      {kLanternChest, 100}};
    pb::ResponseGetStoreItem shop;
    shop.set_type(pb::GuildCredits);
    for (const auto& [itemId, credits] : kPrices) AddGoods(shop, itemId, credits);
    // Replaces the merchant's list, so purchases are in guild credits until his goods are asked
    // for again.
    customer.State<Dealings>().shop = shop;
    m_Game.Send(customer, pb::MSG_ITEM, pb::OP_STORE_GET_ITEMS, shop);
}

bool ShopRules::Trade(Character& customer, const pb::ItemData& item, pb::PropType currency, std::int64_t price) {
    if (m_Game.GetProperty(customer, currency) < price) {
        m_Game.ShowMessage(customer,
                           currency == pb::EMoney ? "You have too little money." : "You have too few guild credits.");
        return false;
    }
    // The order matters: when Give returns false, the && stops before anything is charged. The
    // balance was checked above, before the item changed hands.
    return m_Items.Give(customer, item) && m_Game.Take(customer, currency, price);
}

pb::ResponseBuyStoreItem ShopRules::OnBuy(Character& customer, const pb::RequestBuyStoreItem& request) {
    const pb::ResponseGetStoreItem& shop = customer.State<Dealings>().shop;
    const auto goods = std::ranges::find(shop.item_list(), request.itemid(), &pb::StoreItem::itemid);
    // The end check must come before the price is read, and Trade must come last, since it alone
    // changes anything. The total is worked out in 64 bits: 100000 times 30000 would overflow an
    // int.
    const bool bought = goods != shop.item_list().end() && request.num() > 0 &&
                        std::int64_t{goods->price()} * request.num() == request.money() &&
                        Trade(customer, m_Items.Make(request.itemid(), request.num()),
                              shop.type() == pb::GuildCredits ? pb::EGuildCredits : pb::EMoney, request.money());
    return Result<pb::ResponseBuyStoreItem>(bought ? kSuccess : kRefused);
}

pb::ResponseSellItem ShopRules::OnSell(Character& customer, const pb::RequestSellItem& request) {
    const auto refusal = Result<pb::ResponseSellItem>(kRefused);
    if (request.item_list_size() != 1) return refusal;
    const pb::SellItemInfo& sale = request.item_list(0);
    const pb::ItemData* stack = sale.loc().pkg() == kBag ? m_Items.Find(customer, sale.loc()) : nullptr;
    const Store::ItemInfo* row = stack ? m_Items.Row(stack->item_id()) : nullptr;
    // The client's total must match the table: three items at 25 must be offered for 75. A stack
    // outside the bag has no row here and is refused as well.
    if (!row || sale.num() < 1 || std::int64_t{row->sellPrice} * sale.num() != request.money()) return refusal;
    // A bound item stays with its owner: the tooltip calls it not sellable, as mail and the auction house refuse it.
    const bool takes = row->sellable && !stack->bind();
    if (!takes || sale.num() > stack->overlay()) {
        m_Game.ShowMessage(customer, takes ? "You do not have that many." : "The merchant will not take that.");
        return refusal;
    }

    Dealings& dealings = customer.State<Dealings>();
    // TakeAt's result is used unchecked, which relies on the tests above: the stack exists and
    // holds at least this many.
    dealings.sold.push_front(*m_Items.TakeAt(customer, sale.loc(), sale.num()));
    // Overwrites the slot the item had in the bag with the sale's number, by which OnBuyBack finds
    // it: 0 for the first sale, 1 for the second.
    dealings.sold.front().set_slot(dealings.sales++);
    if (dealings.sold.size() > kSoldItemsKept) dealings.sold.pop_back();
    m_Game.Give(customer, pb::EMoney, request.money());
    return {};
}

void ShopRules::OnGetSold(Character& customer, const pb::RequestBuybackGetItem&) {
    SendSold(customer);
}

void ShopRules::OnBuyBack(Character& customer, const pb::RequestBuybackBuyItem& request) {
    auto& sold = customer.State<Dealings>().sold;
    const pb::ItemLoc& loc = request.loc_num().loc();
    const int count = request.loc_num().num();
    const auto stack = std::ranges::find(sold, loc.slot(), &pb::ItemData::slot);
    // The search may have found nothing, so the end check has to stand before the count is read
    // from the stack.
    if (loc.pkg() != kBuyBack || stack == sold.end() || count < 1 || count > stack->overlay()) return;

    pb::ItemData wanted = *stack;
    wanted.set_overlay(count);
    // The price is what the merchant paid, without the mark-up. When the trade fails, the function
    // returns with the sold stack untouched, as only the copy was changed.
    if (!Trade(customer, wanted, pb::EMoney, std::int64_t{m_Items.Row(wanted.item_id())->sellPrice} * count)) return;
    stack->set_overlay(stack->overlay() - count);
    // Buying 2 of 5 leaves 3 under the same slot; a stack that reaches 0 is removed.
    if (stack->overlay() == 0) sold.erase(stack);
    SendSold(customer);
}

void ShopRules::SendSold(Character& customer) {
    const auto& sold = customer.State<Dealings>().sold;
    pb::NotifyRefreshPackage refresh;
    refresh.set_pkg(kBuyBack);
    refresh.mutable_item_list()->Add(sold.begin(), sold.end());
    m_Game.Send(customer, pb::MSG_ITEM, pb::OP_REFRESH_PACKAGE, refresh);
}

}  // namespace Server
