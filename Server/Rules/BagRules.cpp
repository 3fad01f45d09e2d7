/*
 * Answers what a player asks of the bag and the warehouse, changing packages through ItemRules and
 * balances through Game. Handlers that give something for something else check first, then take or
 * give, so that a refusal stops the exchange early. OnSort and OnOpenSafe resend a whole package,
 * while the deposit and withdraw handlers filter the request by package and leave the moving to
 * ItemRules. OnAskSlotPrice and OnBuySlots share CanExtend, so a size that is refused at purchase
 * for its limit is not quoted either.
 */
#include "Server/Rules/BagRules.h"

#include <algorithm>
#include <tuple>

#include "Server/Rules/ItemIds.h"

namespace Server {
namespace {

/// What using an item gives.
struct Effect {
    // An effect that has only contents keeps this default and an amount of 0, so the Give at the
    // end of OnUse adds no money.
    pb::PropType property = pb::EMoney;
    int amount = 0;
    // Items put into the bag, with their counts. Empty for potions, the scroll and the pouch,
    // which work through the property alone.
    ItemRules::ItemCounts contents{};
};

// Null means that the item cannot be used. The table is built on the first call and never changes,
// so the pointer stays good after the used item is gone.
const Effect* EffectOf(int itemId) {
    static const std::map<int, Effect> effects = {
        {Item::kHealingPotion, {pb::ECurrentHP, 150}},
        {Item::kHealingPotion + 1, {pb::ECurrentHP, 400}},
        {Item::kHealingPotion + 2, {pb::ECurrentHP, 1000}},
        {Item::kManaPotion, {pb::ECurrentMP, 80}},
        {Item::kManaPotion + 1, {pb::ECurrentMP, 200}},
        {Item::kManaPotion + 2, {pb::ECurrentMP, 500}},
        {Item::kScrollOfInsight, {pb::EAddExp, 500}},
        {Item::kCoinPouch, {pb::EMoney, 10000}},
        {Item::kTravellersGift,
         {.contents = {{Item::kHealingPotion, 10}, {Item::kManaPotion, 10}, {Item::kForgeStone + 1, 5}}}},
        {Item::kLanternChest,
         {.contents = {{Item::kRuby + 1, 1}, {Item::kGarnet + 1, 1}, {Item::kChisel, 2}, {Item::kReviveStone, 1}}}},
    };
    const auto found = effects.find(itemId);
    return found == effects.end() ? nullptr : &found->second;
}

}  // namespace

BagRules::BagRules(Game& game) : Feature(game), m_Items(game.Get<ItemRules>()) {
    // The client receives this config when a character enters the game. The ids must be the cards
    // that OnBuySlots takes as payment.
    game.Config().set_bag_extendcard(Item::kBagCard);
    game.Config().set_safe_extendcard(Item::kWarehouseCard);

    Handle(pb::MSG_ITEM, pb::OP_USE_ITEM, &BagRules::OnUse);
    Handle(pb::MSG_ITEM, pb::OP_SORT_PACKAGE, &BagRules::OnSort);
    Handle(pb::MSG_ITEM, pb::OP_DECOMPOSE_ITEMS, &BagRules::OnDecompose);
    Handle(pb::MSG_ITEM, pb::OP_SAFE_GET_ITEMS, &BagRules::OnOpenSafe);
    Handle(pb::MSG_ITEM, pb::OP_SAFE_DEPOSIT_ITEM, &BagRules::OnDeposit);
    Handle(pb::MSG_ITEM, pb::OP_SAFE_WITHDRAW_ITEM, &BagRules::OnWithdraw);
    Handle(pb::MSG_ITEM, pb::OP_SAFE_DEPOSIT_MONEY, &BagRules::OnDepositMoney);
    Handle(pb::MSG_ITEM, pb::OP_SAFE_WITHDRAW_MONEY, &BagRules::OnWithdrawMoney);
    Handle(pb::MSG_ITEM, pb::OP_GET_BUY_PACKAGE_PRICE, &BagRules::OnAskSlotPrice);
    Handle(pb::MSG_ITEM, pb::OP_BUY_PACKAGE_SIZE, &BagRules::OnBuySlots);
}

std::optional<pb::ResponseUseItem> BagRules::OnUse(Character& character, const pb::RequestUseItem& request) {
    // A location outside the bag counts as no item, so things in the warehouse cannot be used from
    // there. A missing item then gives a null effect and ends in the same silent refusal.
    const pb::ItemData* item = request.loc().pkg() == kBag ? m_Items.Find(character, request.loc()) : nullptr;
    const Effect* effect = item ? EffectOf(item->item_id()) : nullptr;
    if (!effect || character.Data().hp() <= 0) return std::nullopt;
    if (character.Level() < m_Items.Row(item->item_id())->levelReq) {
        m_Game.ShowMessage(character, "Your level is too low to use that.");
        return std::nullopt;
    }
    // The contents go in first. If they are not accepted, the call ends here with the chest or
    // gift still in the bag.
    if (!m_Items.Give(character, effect->contents)) return std::nullopt;

    // From here on the code reads the request and the effect table, not `item`, because taking the
    // last piece may remove what it points to.
    m_Items.TakeAt(character, request.loc(), 1);
    // Experience goes through GiveExp instead of being added as a plain property. The scroll takes
    // this branch with 500, a small healing potion the other with 150.
    if (effect->property == pb::EAddExp) {
        m_Game.GiveExp(character, effect->amount);
    } else {
        m_Game.Give(character, effect->property, effect->amount);
    }
    pb::ResponseUseItem answer;
    *answer.mutable_loc() = request.loc();
    return answer;
}

void BagRules::OnSort(Character& character, const pb::RequestSortPackage& request) {
    if (request.pkg() != kBag && request.pkg() != kSafe) return;
    Package package = *Package::Of(character, request.pkg());
    // The sort works on copies, because the slots are cleared before the items are stowed again.
    std::vector<pb::ItemData> items(package.All().begin(), package.All().end());
    const auto rowOf = [&](const pb::ItemData& item) {
        // Stands in for an item id that has no row, so such an item is sorted by default values
        // and kept rather than dropped. It is static because the lambda returns its address.
        static const Store::ItemInfo unknown;
        const Store::ItemInfo* row = m_Items.Row(item.item_id());
        return row ? row : &unknown;
    };
    // Order is by type, then the rarer first through the negated rarity, then item id. The old
    // slot breaks the remaining ties.
    std::ranges::sort(items, {}, [&](const pb::ItemData& item) {
        return std::tuple(rowOf(item)->type, -rowOf(item)->rarity, item.item_id(), item.slot());
    });
    // All the slots must be empty before the first Stow, or items would be placed around others
    // still waiting to move.
    for (const pb::ItemData& item : items) package.Clear(item.slot());
    // The limit is never below the count that the stack already has. A stack of 30 with a row
    // limit of 20 is stowed with 30.
    for (const pb::ItemData& item : items) package.Stow(item, std::max(rowOf(item)->stackLimit, item.overlay()));
    m_Items.SendPackage(character, request.pkg());
}

void BagRules::OnDecompose(Character& character, const pb::RequestDecomposeItem& request) {
    // Stone counts are summed by item id, so many pieces of one rarity lead to a single Give.
    std::map<int, int> stones;
    for (const pb::ItemLoc& loc : request.loc_list()) {
        // Looked up afresh in each pass, so a slot listed twice is seen as the previous pass left
        // it. Entries that are not in the bag, have no row or yield nothing are skipped without
        // stopping the rest.
        const pb::ItemData* item = loc.pkg() == kBag ? m_Items.Find(character, loc) : nullptr;
        const Store::ItemInfo* row = item ? m_Items.Row(item->item_id()) : nullptr;
        if (!row || row->decompose < 1) continue;
        // Each piece frees the slot that its stones may need.
        stones[Item::kForgeStone + std::clamp(row->rarity - 1, 0, Item::kTierCount - 1)] +=
            row->decompose + item->equip_info().star();
        m_Items.TakeAt(character, loc, 1);
    }
    for (const auto& [itemId, count] : stones) m_Items.Give(character, itemId, count);
}

void BagRules::OnOpenSafe(Character& character, const pb::RequestGetSafeItems&) {
    m_Items.SendPackage(character, kSafe);
}

void BagRules::OnDeposit(Character& character, const pb::RequestDepositItem& request) {
    for (const pb::ItemLocNum& entry : request.loc_list()) {
        // An entry from another package is passed over, and the remaining entries are still moved.
        if (entry.loc().pkg() == kBag) m_Items.Move(character, entry.loc(), static_cast<int>(entry.num()), kSafe);
    }
}

void BagRules::OnWithdraw(Character& character, const pb::RequestWithdrawItem& request) {
    for (const pb::ItemLocNum& entry : request.loc_list()) {
        if (entry.loc().pkg() == kSafe) m_Items.Move(character, entry.loc(), static_cast<int>(entry.num()), kBag);
    }
}

void BagRules::OnDepositMoney(Character& character, const pb::RequestDepositMoney& request) {
    const auto amount = static_cast<std::int64_t>(request.money());
    // Nothing is credited unless the same amount was taken first, so a failed Take leaves both
    // balances alone.
    if (m_Game.Take(character, pb::EMoney, amount)) m_Game.Give(character, pb::ESafeMoney, amount);
}

void BagRules::OnWithdrawMoney(Character& character, const pb::RequestWithdrawMoney& request) {
    const auto amount = static_cast<std::int64_t>(request.money());
    if (m_Game.Take(character, pb::ESafeMoney, amount)) m_Game.Give(character, pb::EMoney, amount);
}

// The package is checked first because the result of Package::Of is dereferenced below. With a
// limit of 96 and a capacity of 90, 6 slots pass and 7 do not. Comparing with the room left avoids
// adding a huge request to the capacity, which could overflow.
bool BagRules::CanExtend(Character& character, int pkg, int slots) {
    if (pkg != kBag && pkg != kSafe) return false;
    const int limit = pkg == kBag ? m_Game.Config().max_bag_size() : m_Game.Config().max_safe_size();
    return slots > 0 && slots <= limit - Package::Of(character, pkg)->Capacity();
}

// A slot costs one card, and a missing card one gold.
std::optional<pb::ResponseGetBuyPackagePrice> BagRules::OnAskSlotPrice(Character& character,
                                                                       const pb::RequestGetBuyPackagePrice& request) {
    if (!CanExtend(character, request.pkg(), request.buy_num())) return std::nullopt;
    pb::ResponseGetBuyPackagePrice answer;
    answer.set_pkg(request.pkg());
    answer.set_buy_num(request.buy_num());
    // One gold for each slot, without subtracting the cards that the character holds; OnBuySlots
    // counts those.
    answer.set_price(request.buy_num());
    return answer;
}

pb::ResponseBuyPackageSize BagRules::OnBuySlots(Character& character, const pb::RequestBuyPackageSize& request) {
    const int pkg = request.pkg();
    const int slots = request.buy_num();
    const int card = pkg == kBag ? Item::kBagCard : Item::kWarehouseCard;
    // Cards are used before gold. Buying 5 slots with 3 cards in hand takes 3 cards and 2 gold.
    const int cards = std::min(slots, m_Items.Count(character, card));
    // CanExtend must stay first: it turns away zero, negative and oversized requests before
    // anything is taken. It also refuses an unknown package, for which `card` above would be the
    // warehouse card.
    const bool paid = CanExtend(character, pkg, slots) && m_Game.Take(character, pb::EGold, slots - cards) &&
                      m_Items.Take(character, card, cards);
    if (!paid) return Result<pb::ResponseBuyPackageSize>(kRefused);

    // The new total, not the number of slots added. It is both stored and sent back as `cur_num`.
    const int capacity = Package::Of(character, pkg)->Capacity() + slots;
    pkg == kBag ? character.Data().set_bagsize(capacity) : character.Data().set_safesize(capacity);
    pb::ResponseBuyPackageSize answer;
    answer.set_pkg(pkg);
    answer.set_cur_num(capacity);
    return answer;
}

}  // namespace Server
