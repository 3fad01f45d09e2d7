/*
 * Builds the list of mall offers once, when the world is ready, and sells from it. The same list
 * is sent to clients and used by OnBuy to look up the price, so the two cannot differ. Goods go to
 * the buyer's bag through ItemRules or to another character through MailRules, and the gold is
 * taken only after that has worked.
 */
#include "Server/Rules/MallRules.h"

#include <algorithm>

#include "Server/Rules/ItemIds.h"
#include "Server/Rules/MailRules.h"

namespace Server {
namespace {

using namespace Item;

// The numbers are sent to the client as they are, so the order counts: supplies are 1 and gifts
// are 4.
enum Group { kSupplies = 1, kForge, kFashionGroup, kGifts };

// Both prices are for the whole count, not for a single piece. A discount price of 0 means that
// there is none.
struct Offer {
    Group group;
    int itemId;
    int count;
    int price;
    int discountPrice = 0;
    bool featured = false;
};

// Also keeps the total small: 1000 times a price of 400 is 400000, far within an int.
constexpr int kMostAtOnce = 1000;
constexpr int kGemKinds = 9;
// The distance between the item ids of two gem kinds: nine kinds run from kRuby to kRuby + 8000.
constexpr int kGemKindStep = 1000;
constexpr int kGemPrice = 10;

// The order fixes the ids that buyers send, so a row put in the middle shifts the ids of all
// offers after it.
constexpr Offer kOffers[] = {
    {kSupplies, kReviveStone, 1, 20},
    {kSupplies, kReviveStone, 5, 100, 80},
    {kSupplies, kHealingPotion + 1, 20, 15},
    {kSupplies, kManaPotion + 1, 20, 15},
    {kSupplies, kHealingPotion + 2, 20, 40, 32},
    {kSupplies, kManaPotion + 2, 20, 40, 32},
    {kSupplies, kBagCard, 1, 1},
    {kSupplies, kWarehouseCard, 1, 1},
    {kSupplies, kScrollOfInsight, 1, 25},
    {kSupplies, kLanternChest, 1, 120, 88, true},
    {kForge, kChisel, 3, 30, 24},
    {kForge, kForgeStone + 1, 5, 10},
    {kForge, kForgeStone + 2, 5, 25},
    {kForge, kForgeStone + 3, 5, 60},
    {kForge, kForgeStone + 4, 5, 150},
    {kFashionGroup, kFeatherWings, 1, 400, 320, true},
    {kGifts, kRoses, 1, 9},
    {kGifts, kRoses + 1, 10, 20},
    {kGifts, kRoses + 2, 3, 18, 15},
    {kGifts, kTravellersGift, 1, 12},
    {kGifts, kGuildOre, 10, 10},
    {kGifts, kGuildCrystal, 5, 15},
};

// A lifetime of 0 means that the piece never expires. One for 7 days costs 15 + 3 * 7 = 36.
int FashionPrice(const Store::ItemInfo& row) {
    constexpr int kForGood = 300, kBase = 15, kPerDay = 3;
    return row.lifetimeDays == 0 ? kForGood : kBase + kPerDay * row.lifetimeDays;
}

void AddOffer(pb::ResponseGetCashShopItem& mall, const Offer& offer) {
    pb::CashShopItem& entry = *mall.add_item_list();
    // The entry is already in the list, so the ids start at 1 and follow the position.
    entry.set_cashid(mall.item_list_size());
    entry.set_group(offer.group);
    entry.set_itemid(offer.itemId);
    entry.set_itemnum(offer.count);
    entry.set_original_price(offer.price);
    entry.set_discount_price(offer.discountPrice);
    entry.set_recommend(offer.featured);
}

}  // namespace

MallRules::MallRules(Game& game) : Feature(game), m_Items(game.Get<ItemRules>()) {
    Handle(pb::MSG_ITEM, pb::OP_CASHSHOP_GET_ITEMS, &MallRules::OnGetOffers);
    Handle(pb::MSG_ITEM, pb::OP_CASHSHOP_BUY_ITEMS, &MallRules::OnBuy);
}

void MallRules::OnWorldReady() {
    for (const Offer& offer : kOffers) AddOffer(m_Mall, offer);
    for (int kind = 0; kind < kGemKinds; ++kind) AddOffer(m_Mall, {kForge, kRuby + kind * kGemKindStep, 1, kGemPrice});
    for (const Store::EquipInfo& piece : m_Game.Table<Store::EquipInfo>().Rows()) {
        // Pieces that have a row of their own above are left out, or they would be listed a second
        // time at the computed price.
        if (piece.package != kFashion || std::ranges::count(kOffers, piece.id, &Offer::itemId)) continue;
        AddOffer(m_Mall, {kFashionGroup, piece.id, 1, FashionPrice(*m_Items.Row(piece.id))});
    }
}

pb::ResponseGetCashShopItem MallRules::OnGetOffers(Character&, const pb::RequestGetCashShopItem&) {
    return m_Mall;
}

pb::ResponseBuyCashShopItem MallRules::OnBuy(Character& customer, const pb::RequestBuyCashShopItem& request) {
    const auto refusal = Result<pb::ResponseBuyCashShopItem>(kRefused);
    const auto offer = std::ranges::find(m_Mall.item_list(), request.cashid(), &pb::CashShopItem::cashid);
    if (offer == m_Mall.item_list().end() || request.num() < 1 || request.num() > kMostAtOnce) return refusal;
    // Three packs of five revive stones at the discount price cost 3 * 80 = 240 and bring 15
    // stones.
    const int total = request.num() * (offer->discount_price() ? offer->discount_price() : offer->original_price());
    // The client states the total it expects, and any difference refuses the sale. The gold is
    // checked here because it is taken only after the delivery.
    if (total != request.gold() || m_Game.GetProperty(customer, pb::EGold) < total) return refusal;

    const pb::ItemData goods = m_Items.Make(offer->itemid(), offer->itemnum() * request.num());
    // Without a name the goods are for the buyer. If the bag is full or the name unknown, this is
    // false and the && below leaves the gold alone.
    const bool delivered =
        request.charname().empty() ? m_Items.Give(customer, goods) : SendGift(customer, request.charname(), goods);
    return Result<pb::ResponseBuyCashShopItem>(delivered && m_Game.Take(customer, pb::EGold, total) ? kSuccess
                                                                                                    : kRefused);
}

bool MallRules::SendGift(Character& giver, const std::string& receiverName, const pb::ItemData& gift) {
    Character* receiver = m_Game.FindCharacter(receiverName);
    if (!receiver) {
        m_Game.ShowMessage(giver, "Nobody goes by that name.");
        return false;
    }
    pb::MailInfo mail;
    mail.set_sender(giver.Name());
    mail.set_content("A gift for you, from the mall.");
    *mail.mutable_mail_item()->add_item_list() = gift;
    m_Game.Get<MailRules>().Deliver(*receiver, std::move(mail));
    return true;
}

}  // namespace Server
