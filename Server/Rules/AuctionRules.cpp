/*
 * Runs an auction house with two kinds of offers: items for money, and money for gold. Listing
 * takes the goods from the seller and keeps them in the offer, so a sale or a withdrawal hands
 * them on and erases the offer. Both kinds draw their ids from m_LastId and carry the same terms:
 * seller, price and end. Expired offers are hidden from buyers by IsOpenTo but stay in the maps
 * until the seller withdraws them or is deleted.
 */
#include "Server/Rules/AuctionRules.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "Server/Rules/ItemRules.h"

namespace Server {
namespace {

// Taken when an item is listed and not given back on withdrawal; money offers cost no fee.
constexpr int kListingFee = 50;
constexpr int kTaxPercent = 5;
// Items and money are counted separately, so a character can have five offers of each kind.
constexpr int kMaxOwnOffers = 5;
constexpr int kOfferSeconds = 24 * 3600;
constexpr int kPageSize = 10;
constexpr const char* kGone = "That offer is no longer there.";

struct Stock {
    int itemId;
    int count;
    // For the whole stack, not for one piece.
    int price;
};

constexpr Stock kResidentItems[] = {
    {2002, 1, 1800},  {3002, 1, 1750},  {4002, 1, 1900},  {2004, 1, 24000}, {8003, 1, 9600},   {5003, 1, 7200},
    {6003, 1, 6900},  {6013, 1, 7050},  {7002, 1, 950},   {12003, 1, 5400}, {13004, 1, 18500}, {21041, 1, 45000},
    {59002, 2, 3200}, {62001, 5, 1500}, {27002, 20, 900}, {28002, 20, 900}, {30001, 10, 1200}, {33001, 15, 750}};

/// Money offered, and the gold asked for it.
constexpr std::pair<int, int> kResidentMoney[] = {{5000, 5}, {12000, 11}, {25000, 26}, {60000, 50}, {150000, 140}};

/// Does nothing for a column that is not sorted.
template <class Info, class Key>
void SortBy(std::vector<Info>& offers, pb::AuctionSort order, Key key) {
    // A stable sort keeps the order of equal offers, so a caller can sort by several columns in
    // turn, the most important one last.
    if (order == pb::AUC_SORT_ASCE) std::ranges::stable_sort(offers, std::less(), key);
    if (order == pb::AUC_SORT_DESC) std::ranges::stable_sort(offers, std::greater(), key);
}

template <class Answer, class Info>
Answer PageOf(const std::vector<Info>& offers, int wanted) {
    const int count = static_cast<int>(offers.size());
    Answer answer;
    // Rounds up: 23 offers make (23 + 9) / 10 = 3 pages, and a wish for page 5 is clamped to 3,
    // which starts at index 20 and holds three offers. With no offers there is one empty page, so
    // the clamp still has a valid range.
    answer.set_max_page(std::max(1, (count + kPageSize - 1) / kPageSize));
    answer.set_page(std::clamp(wanted, 1, answer.max_page()));
    const int first = (answer.page() - 1) * kPageSize;
    answer.mutable_auction_list()->Add(offers.begin() + first, offers.begin() + std::min(count, first + kPageSize));
    return answer;
}

// Counts expired offers too, as they hold their place until withdrawn. With five offers the next
// is refused.
template <class Offer>
bool HasTooMany(const std::map<int, Offer>& offers, const Character& seller) {
    return std::ranges::count(offers, seller.id, [](const auto& entry) { return entry.second.sellerId; }) >=
           kMaxOwnOffers;
}

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    // Takes unsigned char because std::tolower is undefined for most of the negative values that a
    // plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return part.empty() || !std::ranges::search(text, part, {}, lower, lower).empty();
}

}  // namespace

AuctionRules::AuctionRules(Game& game) : Feature(game), m_Items(game.Get<ItemRules>()) {
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_GET_ITEM_LIST, &AuctionRules::OnListItems);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_GET_SELF_ITEM_LIST, &AuctionRules::OnListOwnItems);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_GET_ITEM_DETAIL, &AuctionRules::OnItemDetail);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_SELL_ITEM, &AuctionRules::OnSellItem);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_BUY_ITEM, &AuctionRules::OnBuyItem);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_BACKOUT_ITEM, &AuctionRules::OnWithdrawItem);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_GET_MONEY_LIST, &AuctionRules::OnListMoney);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_GET_SELF_MONEY_LIST, &AuctionRules::OnListOwnMoney);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_SELL_MONEY, &AuctionRules::OnSellMoney);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_BUY_MONEY, &AuctionRules::OnBuyMoney);
    Handle(pb::MSG_AUCTION, pb::OP_AUCTION_BACKOUT_MONEY, &AuctionRules::OnWithdrawMoney);
}

void AuctionRules::OnWorldReady() {
    const std::vector<Character*> residents = m_Game.Residents();
    // Deals the offers out in turn: with six residents, a last id of 7 and one of 13 pick the same
    // seller. There must be at least one resident, since the remainder is taken by their number.
    const auto nextSeller = [&]() -> Character& { return *residents[m_LastId % residents.size()]; };
    for (const auto& [itemId, count, price] : kResidentItems) {
        // An item without a row is skipped, because Describe and Matches use the row without a
        // null test. OnSellItem keeps the same rule.
        if (m_Items.Row(itemId))
            m_ItemOffers[++m_LastId] = {NewTerms(nextSeller(), price), m_Items.Make(itemId, count)};
    }
    for (const auto& [money, gold] : kResidentMoney) m_MoneyOffers[++m_LastId] = {NewTerms(nextSeller(), gold), money};
}

void AuctionRules::OnEntered(Character& character) {
    pb::NotifyAuctionUpdateParam param;
    param.set_sell_item_cost(kListingFee);
    param.set_sell_item_tax(kTaxPercent);
    param.set_sell_money_tax(kTaxPercent);
    param.set_sell_item_max(kMaxOwnOffers);
    param.set_sell_money_max(kMaxOwnOffers);
    m_Game.Send(character, pb::MSG_AUCTION, pb::OP_AUCTION_UPDATE_PARAM, param);
}

// Leaves no offer without its seller, because Pay and OnItemDetail look the seller up by id and
// use the result without a null test. The goods inside the offers go too.
void AuctionRules::OnDeleted(Character& character) {
    const auto isTheirs = [&](const auto& entry) { return entry.second.sellerId == character.id; };
    std::erase_if(m_ItemOffers, isTheirs);
    std::erase_if(m_MoneyOffers, isTheirs);
}

AuctionRules::Terms AuctionRules::NewTerms(const Character& seller, int price) {
    const double seconds = seller.resident ? std::numeric_limits<double>::infinity() : kOfferSeconds;
    return {seller.id, price, m_Game.GetClock().Now() + seconds};
}

int AuctionRules::SecondsLeft(const Terms& terms) {
    // Clamped before the cast, since the infinite end of a resident's offer does not fit an int:
    // such an offer shows 86,400 seconds at any time, an expired one 0. Fractions are cut off, so
    // with half a second left IsOpenTo already calls the offer closed.
    return static_cast<int>(std::clamp<double>(terms.end - m_Game.GetClock().Now(), 0, kOfferSeconds));
}

bool AuctionRules::IsOpenTo(const Character& buyer, const Terms& terms) {
    return terms.sellerId != buyer.id && SecondsLeft(terms) > 0;
}

template <class Answer>
Answer AuctionRules::Refuse(const Character& character, const char* reason) {
    m_Game.ShowMessage(character, reason);
    return Result<Answer>(kRefused);
}

// Take is the test as well as the payment, so callers make their other checks first and hand over
// the goods once this returns true. When it fails, the seller gets nothing and the offer stays.
bool AuctionRules::Pay(Character& buyer, const Terms& terms, pb::PropType currency) {
    if (!m_Game.Take(buyer, currency, terms.price)) {
        m_Game.ShowMessage(buyer, "You cannot afford that.");
        return false;
    }
    // Wide enough for the product with the percentage, which leaves the int range from a price of
    // 429,496,730. The tax is rounded down: 1800 pays 90 and leaves 1710, while 19 pays nothing.
    const std::int64_t price = terms.price;
    m_Game.Give(*m_Game.FindCharacter(terms.sellerId), currency, price - price * kTaxPercent / 100);
    return true;
}

pb::AuctionItemInfo AuctionRules::Describe(int id, const ItemOffer& offer) {
    pb::AuctionItemInfo info;
    info.set_auction_id(id);
    info.set_require_money(offer.price);
    info.set_item_id(offer.item.item_id());
    info.set_item_level(m_Items.Row(offer.item.item_id())->levelReq);
    info.set_item_overlay(offer.item.overlay());
    info.set_item_star(offer.item.equip_info().star());
    info.set_time(SecondsLeft(offer));
    return info;
}

// A filter left at 0, or an empty name, lets everything through, and an item must pass all the
// filters that are set. A main type stands for the subtypes listed in its row, so an unknown main
// type finds nothing.
bool AuctionRules::Matches(const pb::ItemData& item, const pb::RequestAuctionGetItemList& search) {
    const Store::ItemInfo& row = *m_Items.Row(item.item_id());
    if (search.filter_item_main_type() != 0) {
        const auto* kind = m_Game.Table<Store::ItemClassifyInfo>().Item(search.filter_item_main_type());
        const auto subType = &Store::ItemClassifyInfo::SubClassifys::subType;
        if (!kind || !std::ranges::count(kind->subClassifys, row.type, subType)) return false;
    }
    if (search.filter_item_sub_type() != 0 && row.type != search.filter_item_sub_type()) return false;
    // The level filter finds what a character of that level can use.
    if (search.filter_item_level() != 0 && row.levelReq > search.filter_item_level()) return false;
    return ContainsIgnoringCase(row.name, search.filter_item_name());
}

pb::ResponseAuctionGetItemList AuctionRules::OnListItems(Character& buyer,
                                                         const pb::RequestAuctionGetItemList& search) {
    using Info = pb::AuctionItemInfo;
    std::vector<Info> found;
    for (const auto& [id, offer] : m_ItemOffers) {
        if (IsOpenTo(buyer, offer) && Matches(offer.item, search)) found.push_back(Describe(id, offer));
    }
    // Sorted from the least to the most important column: price decides first, then overlay, level
    // and rarity, and equal offers stay in the order of their ids.
    SortBy(found, search.sort_quality(), [this](const Info& info) { return m_Items.Row(info.item_id())->rarity; });
    SortBy(found, search.sort_level(), &Info::item_level);
    SortBy(found, search.sort_overlay(), &Info::item_overlay);
    SortBy(found, search.sort_require_money(), &Info::require_money);
    return PageOf<pb::ResponseAuctionGetItemList>(found, search.page());
}

pb::ResponseAuctionGetSelfItemList AuctionRules::OnListOwnItems(Character& seller,
                                                                const pb::RequestAuctionGetSelfItemList&) {
    pb::ResponseAuctionGetSelfItemList answer;
    for (const auto& [id, offer] : m_ItemOffers) {
        // IsOpenTo is not asked here, so the seller also sees expired offers, with 0 seconds left,
        // and gets the ids needed to withdraw them.
        if (offer.sellerId == seller.id) *answer.add_auction_list() = Describe(id, offer);
    }
    return answer;
}

pb::ResponseAuctionGetItemDetail AuctionRules::OnItemDetail(Character& viewer,
                                                            const pb::RequestAuctionGetItemDetail& request) {
    pb::ResponseAuctionGetItemDetail answer;
    const auto offer = m_ItemOffers.find(request.auction_id());
    if (offer == m_ItemOffers.end()) {
        m_Game.ShowMessage(viewer, kGone);
        return answer;
    }
    answer.set_auction_id(offer->first);
    *answer.mutable_item() = offer->second.item;
    answer.set_seller(m_Game.FindCharacter(offer->second.sellerId)->Name());
    answer.set_require_money(offer->second.price);
    return answer;
}

pb::ResponseAuctionSellItem AuctionRules::OnSellItem(Character& seller, const pb::RequestAuctionSellItem& request) {
    using Answer = pb::ResponseAuctionSellItem;
    const pb::ItemLoc& loc = request.loc_num().loc();
    // Looked at before anything is taken, so that a refusal here costs nothing. Items outside the
    // bag count as not found, and bound ones are refused.
    const pb::ItemData* stack = loc.pkg() == kBag ? m_Items.Find(seller, loc) : nullptr;
    if (!stack || stack->bind() || !m_Items.Row(stack->item_id()) || request.require_money() < 1) {
        return Refuse<Answer>(seller, "That cannot be sold here.");
    }
    if (HasTooMany(m_ItemOffers, seller)) return Refuse<Answer>(seller, "You have too many offers.");
    // Asked before TakeAt, so that a seller who is short of the fee keeps the item.
    if (m_Game.GetProperty(seller, pb::EMoney) < kListingFee) return Refuse<Answer>(seller, "You cannot pay the fee.");
    const auto item = m_Items.TakeAt(seller, loc, request.loc_num().num());
    if (!item || !m_Game.Take(seller, pb::EMoney, kListingFee))
        return Refuse<Answer>(seller, "You have not that many.");

    // Holds what TakeAt gave, which is the number asked for and not always the whole stack.
    // m_LastId is still this offer's id when Describe uses it below.
    const ItemOffer& offer = m_ItemOffers[++m_LastId] = {NewTerms(seller, request.require_money()), *item};
    Answer answer;
    *answer.mutable_info() = Describe(m_LastId, offer);
    return answer;
}

pb::ResponseAuctionBuyItem AuctionRules::OnBuyItem(Character& buyer, const pb::RequestAuctionBuyItem& request) {
    using Answer = pb::ResponseAuctionBuyItem;
    const auto offer = m_ItemOffers.find(request.auction_id());
    if (offer == m_ItemOffers.end() || !IsOpenTo(buyer, offer->second)) return Refuse<Answer>(buyer, kGone);
    // Room is tested before payment, so that nobody pays for an item that does not fit. The offer
    // is erased last, because Pay and Give still read from it.
    if (!m_Items.HasRoom(buyer, std::vector{offer->second.item})) return Refuse<Answer>(buyer, "Your bag is full.");
    if (!Pay(buyer, offer->second, pb::EMoney)) return Result<Answer>(kRefused);
    m_Items.Give(buyer, offer->second.item);
    m_ItemOffers.erase(offer);
    return {};
}

pb::ResponseAuctionBackoutItem AuctionRules::OnWithdrawItem(Character& seller,
                                                            const pb::RequestAuctionBackoutItem& request) {
    using Answer = pb::ResponseAuctionBackoutItem;
    const auto offer = m_ItemOffers.find(request.auction_id());
    if (offer == m_ItemOffers.end() || offer->second.sellerId != seller.id) return Refuse<Answer>(seller, kGone);
    // When Give fails, the offer stays and can be withdrawn later. Expired offers come back in the
    // same way.
    if (!m_Items.Give(seller, offer->second.item)) return Result<Answer>(kRefused);
    m_ItemOffers.erase(offer);
    return {};
}

pb::AuctionMoneyInfo AuctionRules::Describe(int id, const MoneyOffer& offer) {
    pb::AuctionMoneyInfo info;
    info.set_auction_id(id);
    info.set_require_gold(offer.price);
    info.set_total_money(offer.money);
    // Whole money for one gold: 25000 for 26 gives 961. The division needs a price of at least 1,
    // which OnSellMoney demands and the residents' table keeps.
    info.set_unit_money(offer.money / offer.price);
    info.set_time(SecondsLeft(offer));
    return info;
}

pb::ResponseAuctionGetMoneyList AuctionRules::OnListMoney(Character& buyer,
                                                          const pb::RequestAuctionGetMoneyList& search) {
    using Info = pb::AuctionMoneyInfo;
    std::vector<Info> found;
    for (const auto& [id, offer] : m_MoneyOffers) {
        if (IsOpenTo(buyer, offer)) found.push_back(Describe(id, offer));
    }
    // The last sort weighs most: gold asked, then money per gold, then the total.
    SortBy(found, search.sort_total_money(), &Info::total_money);
    SortBy(found, search.sort_unit_money(), &Info::unit_money);
    SortBy(found, search.sort_require_gold(), &Info::require_gold);
    return PageOf<pb::ResponseAuctionGetMoneyList>(found, search.page());
}

pb::ResponseAuctionGetSelfMoneyList AuctionRules::OnListOwnMoney(Character& seller,
                                                                 const pb::RequestAuctionGetSelfMoneyList&) {
    pb::ResponseAuctionGetSelfMoneyList answer;
    for (const auto& [id, offer] : m_MoneyOffers) {
        if (offer.sellerId == seller.id) *answer.add_auction_list() = Describe(id, offer);
    }
    return answer;
}

pb::ResponseAuctionSellMoney AuctionRules::OnSellMoney(Character& seller, const pb::RequestAuctionSellMoney& request) {
    using Answer = pb::ResponseAuctionSellMoney;
    if (HasTooMany(m_MoneyOffers, seller)) return Refuse<Answer>(seller, "You have too many offers.");
    // Take stands last, so money leaves the seller only once both amounts are positive. It then
    // lies in the offer until it is bought or withdrawn.
    if (request.money() < 1 || request.require_gold() < 1 || !m_Game.Take(seller, pb::EMoney, request.money())) {
        return Refuse<Answer>(seller, "You cannot offer that much.");
    }
    const MoneyOffer& offer = m_MoneyOffers[++m_LastId] = {NewTerms(seller, request.require_gold()), request.money()};
    Answer answer;
    *answer.mutable_info() = Describe(m_LastId, offer);
    return answer;
}

pb::ResponseAuctionBuyMoney AuctionRules::OnBuyMoney(Character& buyer, const pb::RequestAuctionBuyMoney& request) {
    using Answer = pb::ResponseAuctionBuyMoney;
    const auto offer = m_MoneyOffers.find(request.auction_id());
    if (offer == m_MoneyOffers.end() || !IsOpenTo(buyer, offer->second)) return Refuse<Answer>(buyer, kGone);
    // The tax falls on the seller's gold: a price of 26 brings 25, and one of 5 brings 5, since
    // the tax rounds down to 0. The buyer gets the offered money in full.
    if (!Pay(buyer, offer->second, pb::EGold)) return Result<Answer>(kRefused);
    m_Game.Give(buyer, pb::EMoney, offer->second.money);
    m_MoneyOffers.erase(offer);
    return {};
}

pb::ResponseAuctionBackoutMoney AuctionRules::OnWithdrawMoney(Character& seller,
                                                              const pb::RequestAuctionBackoutMoney& request) {
    const auto offer = m_MoneyOffers.find(request.auction_id());
    if (offer == m_MoneyOffers.end() || offer->second.sellerId != seller.id) {
        return Refuse<pb::ResponseAuctionBackoutMoney>(seller, kGone);
    }
    // The whole sum returns untaxed, even when the offer has expired. Erasing comes last because
    // the sum is read from the offer.
    m_Game.Give(seller, pb::EMoney, offer->second.money);
    m_MoneyOffers.erase(offer);
    return {};
}

}  // namespace Server
