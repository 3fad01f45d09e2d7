/*
 * Puts equipment on and takes it off, turns it into stats, and wears it down, mends it and renews
 * it. A change to a held item is made on a copy, which then goes back through ItemRules. AddStats
 * sums up the usable pieces and their gems, and Apply works the sums into the character's stats.
 * For repair and renewal the client is told a price first, but the price is worked out anew when
 * the request to pay comes in. An item that expires gets a timer that refreshes the stats once its
 * time is over.
 */
#include "Server/Rules/EquipmentRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Server/Rules/ItemIds.h"

namespace Server {
namespace {

constexpr int kWearPerKill = 10;  ///< Hundredths of a point; mending one costs one coin.
constexpr int kRenewalGoldPerDay = 5;
constexpr int kLevelsPerTier = 5;

/// In the order of a gem's attributes: five amounts, then four chances.
using Attributes = std::array<float, 9>;

// Apply matches these values to the stats by position alone, so a change of order here needs the
// same change there and in the gems' attributes.
Attributes AttributesOf(const Store::EquipInfo& piece) {
    const auto amount = [](int value) { return static_cast<float>(value); };
    return {amount(piece.attack),  amount(piece.attr145), amount(piece.attr146),
            amount(piece.attr143), amount(piece.attr144), piece.percent151,
            piece.percent152,      piece.percent149,      piece.percent150};
}

// Entries below this index are amounts and the rest are chances; Upgraded cuts the fraction only
// from the former.
constexpr size_t kAmounts = 5;

void Add(Attributes& sum, const Attributes& values) {
    for (size_t i = 0; i < sum.size(); ++i) sum[i] += values[i];
}

/// A star adds its share of each value, as the tooltip's upgrade lines show it: an amount without its fraction.
Attributes Upgraded(const Attributes& values, const Store::EquipUpgradeInfo* upgrade) {
    if (!upgrade) return values;
    const float share = static_cast<float>(upgrade->bonusPercent) / 100;
    Attributes upgraded = values;
    for (size_t i = 0; i < values.size(); ++i) {
        // At 25 percent, an amount of 15 earns 3.75, cut to 3, and becomes 18, while a chance of 2
        // becomes 2.5.
        const float bonus = values[i] * share;
        upgraded[i] += i < kAmounts ? std::trunc(bonus) : bonus;
    }
    return upgraded;
}

/// A gem raises an amount by its percentage, and adds that to a chance.
void Apply(Stats& stats, const Attributes& worn, const Attributes& gems) {
    size_t i = 0;
    // The gems raise the character's own value along with that of the gear, and the result is
    // rounded up: 100 attack with 21 from gear and 25 percent from gems is 121 * 1.25 = 151.25, so
    // 152.
    for (int* amount : {&stats.attack, &stats.physicalDefence, &stats.magicDefence, &stats.maxHp, &stats.maxMp}) {
        *amount = static_cast<int>(std::ceil((*amount + worn[i]) * (1 + gems[i] / 100)));
        ++i;
    }
    // The index runs on from the loop above, so the chances start at entry 5.
    for (float* chance : {&stats.criticalChance, &stats.criticalDodgeChance, &stats.hitChance, &stats.dodgeChance}) {
        *chance += worn[i] + gems[i];
        ++i;
    }
}

}  // namespace

EquipmentRules::EquipmentRules(Game& game) : Feature(game), m_Items(game.Get<ItemRules>()) {
    Handle(pb::MSG_ITEM, pb::OP_EQUIP_ITEM, &EquipmentRules::OnEquip);
    Handle(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR_REMOTE_OPEN, &EquipmentRules::OnRemoteRepair);
    Handle(pb::MSG_ITEM, pb::OP_EQUIP_REPAIR, &EquipmentRules::OnRepair);
    Handle(pb::MSG_ITEM, pb::OP_EQUIP_GET_RESET_EXPIRED_COST, &EquipmentRules::OnAskRenewal);
    Handle(pb::MSG_ITEM, pb::OP_EQUIP_RESET_EXPIRED_TIME, &EquipmentRules::OnRenew);
}

// Residents dress as their level allows, so that there is something to see on them.
void EquipmentRules::OnCreated(Character& character) {
    if (!character.resident) return;
    const int race = character.base.race();
    // Whole division by five levels: level 12 gives tier 2. The cap keeps high levels on the last
    // tier there is.
    const int tier = std::min(character.Level() / kLevelsPerTier, Item::kTierCount - 1);
    std::vector<int> itemIds = {Item::WeaponFor(race, tier), Item::ArmourFor(race, tier)};
    for (const int first : {Item::kHelm, Item::kBoots, Item::kBelt, Item::kRing}) itemIds.push_back(first + tier);
    // Only the top tier gets this extra piece: wings for odd race numbers, the robe for even ones.
    if (tier == Item::kTierCount - 1) itemIds.push_back(race % 2 ? Item::kFeatherWings : Item::kFestivalRobe);

    for (const int itemId : itemIds) {
        const Store::EquipInfo* piece = Piece(itemId);
        if (!piece) continue;
        pb::ItemData item = m_Items.Make(itemId);
        item.set_slot(piece->slot);
        Package::Of(character, piece->package ? kFashion : kWorn)->Set(item);
    }
}

void EquipmentRules::AddStats(Character& character, Stats& stats) {
    Attributes worn{};
    Attributes gems{};
    for (const int pkg : {kWorn, kFashion}) {
        const Package package = *Package::Of(character, pkg);
        for (const pb::ItemData& item : package.All()) {
            const Store::EquipInfo* piece = Piece(item.item_id());
            const pb::EquipInfo& state = item.equip_info();
            // An expired or worn-out piece gives nothing, and its gems are lost with it. A piece
            // whose table row has no durability cannot wear out, whatever its own state says.
            if (!piece || HasExpired(item) || (piece->maxDurability > 0 && state.duration() <= 0)) continue;
            const auto* upgrade = m_Game.Table<Store::EquipUpgradeInfo>().Item(state.star());
            Add(worn, Upgraded(AttributesOf(*piece), upgrade));
            for (const int gemId : state.grooves()) {
                // A groove whose number is not in the gem table adds nothing.
                if (const auto* gem = m_Game.Table<Store::GemAttributeInfo>().Item(gemId)) Add(gems, gem->attributes);
            }
        }
    }
    // Applied once, after the sums are complete, so percentages add up instead of compounding: two
    // gems of 10 percent give 20, not 21.
    Apply(stats, worn, gems);
}

void EquipmentRules::OnMonsterKilled(Character& killer, int) {
    const Package::Items& worn = killer.records.equip_items();
    if (worn.empty()) return;
    // One worn piece, drawn at random, pays for the kill. It is a copy, and takes effect only
    // through Put below.
    pb::ItemData item = worn[m_Game.Random(0, worn.size() - 1)];
    if (item.equip_info().duration() <= 0) return;
    // Stops at zero: a piece with 7 left goes to 0, not to -3.
    item.mutable_equip_info()->set_duration(std::max(item.equip_info().duration() - kWearPerKill, 0));
    m_Items.Put(killer, kWorn, item);
}

std::optional<pb::ResponseEquipItem> EquipmentRules::OnEquip(Character& character,
                                                             const pb::RequestEquipItem& request) {
    const int pkg = request.src_loc().pkg();
    const pb::ItemData* item = m_Items.Find(character, request.src_loc());
    if (!item || pkg == kSafe) return std::nullopt;
    // Where the item lies decides the direction: from the bag it is put on, from the other
    // packages it is taken off.
    const auto destination = pkg == kBag ? PutOn(character, *item) : TakeOff(character, pkg, *item);
    if (!destination) return std::nullopt;

    pb::ResponseEquipItem answer;
    *answer.mutable_src_loc() = request.src_loc();
    *answer.mutable_dest_loc() = *destination;
    return answer;
}

// Takes the item by value, because its bag slot is overwritten or cleared before the item is
// stored in its new place.
std::optional<pb::ItemLoc> EquipmentRules::PutOn(Character& character, pb::ItemData item) {
    const Store::ItemInfo* row = m_Items.Row(item.item_id());
    const Store::EquipInfo* piece = Piece(item.item_id());
    // The race's bit is shifted down to the lowest place: for race 1 a mask of 6 passes and a mask
    // of 5 does not.
    if (!row || !piece || character.Level() < row->levelReq || !(row->raceMask >> character.base.race() & 1)) {
        return std::nullopt;
    }
    if (HasExpired(item)) {
        m_Game.ShowMessage(character, "That has expired. Renew it first.");
        return std::nullopt;
    }

    const pb::ItemLoc place = Loc(piece->package ? kFashion : kWorn, piece->slot);
    // The old piece moves into the bag slot that the new one leaves, so a swap works even when the
    // bag is full.
    if (const pb::ItemData* worn = m_Items.Find(character, place)) {
        pb::ItemData swapped = *worn;
        swapped.set_slot(item.slot());
        m_Items.Put(character, kBag, swapped);
    } else {
        m_Items.Clear(character, Loc(kBag, item.slot()));
    }
    // Must come after the swap, which still needs the item's slot in the bag.
    item.set_slot(place.slot());
    m_Items.Put(character, place.pkg(), item);
    RefreshStatsAtExpiry(character, item);
    return place;
}

std::optional<pb::ItemLoc> EquipmentRules::TakeOff(Character& character, int pkg, pb::ItemData item) {
    // Looked for before anything changes, so with a full bag the piece simply stays on.
    const std::optional<int> slot = Package::Of(character, kBag)->FreeSlot();
    if (!slot) {
        m_Game.ShowMessage(character, "There is no room for it in your bag.");
        return std::nullopt;
    }
    m_Items.Clear(character, Loc(pkg, item.slot()));
    item.set_slot(*slot);
    m_Items.Put(character, kBag, item);
    return Loc(kBag, *slot);
}

// Returns copies of the worn pieces below full durability. Those without a table row are left out,
// which is why RepairCost and OnRepair can use Piece without checking it.
std::vector<pb::ItemData> EquipmentRules::Damaged(const Character& character) {
    std::vector<pb::ItemData> damaged;
    for (const pb::ItemData& item : character.records.equip_items()) {
        const Store::EquipInfo* piece = Piece(item.item_id());
        if (piece && item.equip_info().duration() < FullDurability(*piece)) damaged.push_back(item);
    }
    return damaged;
}

int EquipmentRules::RepairCost(const Character& character) {
    int cost = 0;
    for (const pb::ItemData& item : Damaged(character)) {
        // A piece that has paid for three kills since it was whole lacks 30 and costs 30 coins.
        cost += FullDurability(*Piece(item.item_id())) - item.equip_info().duration();
    }
    return cost;
}

void EquipmentRules::OfferRepair(Character& character) {
    pb::ResponseGetEquipRepairMoney offer;
    offer.set_repair_type(pb::REPAIR_EUIQP);
    offer.set_money(RepairCost(character));
    m_Game.Send(character, pb::MSG_ITEM, pb::OP_EQUIP_REPAIR_GET_MONEY, offer);
}

void EquipmentRules::OnRemoteRepair(Character& character, const pb::RequestRemoteOpenEquipRepair&) {
    OfferRepair(character);
}

pb::ResponseEquipRepair EquipmentRules::OnRepair(Character& character, const pb::RequestEquipRepair& request) {
    // The cost is counted from the present state, not from the offer sent earlier. Payment comes
    // first, so a refusal leaves the equipment as it was.
    if (!m_Game.Take(character, pb::EMoney, RepairCost(character))) {
        m_Game.ShowMessage(character, "You cannot afford the repair.");
        return Result<pb::ResponseEquipRepair>(kRefused);
    }
    // Runs over copies, so Put can change the package without disturbing the loop.
    for (pb::ItemData& item : Damaged(character)) {
        item.mutable_equip_info()->set_duration(FullDurability(*Piece(item.item_id())));
        m_Items.Put(character, kWorn, item);
    }
    pb::ResponseEquipRepair answer;
    answer.set_repair_type(request.repair_type());
    return answer;
}

bool EquipmentRules::HasExpired(const pb::ItemData& item) {
    // Zero stands for an item that does not expire. In the very second of its expiry an item still
    // counts as good.
    return item.expired_time() != 0 && item.expired_time() < m_Game.GetClock().Time();
}

void EquipmentRules::RefreshStatsAtExpiry(Character& character, const pb::ItemData& item) {
    if (item.expired_time() == 0) return;
    Clock& clock = m_Game.GetClock();
    // The extra second takes the timer past the strict comparison in HasExpired: with expiry at
    // 1000 and the clock at 400 it waits 601 seconds and fires at 1001.
    clock.After(static_cast<double>(item.expired_time() - clock.Time() + 1),
                [this, &character] { m_Game.RefreshStats(character); });
}

// Zero tells both callers to refuse: there is no item at that place, it has not expired yet, it
// has no table row, or its row gives it no lifetime.
int EquipmentRules::RenewalDays(Character& character, const pb::ItemLoc& loc) {
    const pb::ItemData* item = m_Items.Find(character, loc);
    const Store::ItemInfo* row = item && HasExpired(*item) ? m_Items.Row(item->item_id()) : nullptr;
    return row ? row->lifetimeDays : 0;
}

std::optional<pb::ResponseEquipGetResetExpiredCost> EquipmentRules::OnAskRenewal(
    Character& character, const pb::RequestEquipGetResetExpiredCost& request) {
    const int days = RenewalDays(character, request.loc());
    if (days == 0) return std::nullopt;
    pb::ResponseEquipGetResetExpiredCost answer;
    *answer.mutable_loc() = request.loc();
    // An item that lasts 7 days costs 35 gold.
    answer.set_gold(days * kRenewalGoldPerDay);
    return answer;
}

pb::ResponseEquipResetExpiredTime EquipmentRules::OnRenew(Character& character,
                                                          const pb::RequestEquipResetExpiredTime& request) {
    const int days = RenewalDays(character, request.loc());
    if (days == 0) return Result<pb::ResponseEquipResetExpiredTime>(kRefused);
    if (!m_Game.Take(character, pb::EGold, days * kRenewalGoldPerDay)) {
        m_Game.ShowMessage(character, "You cannot afford the renewal.");
        return Result<pb::ResponseEquipResetExpiredTime>(kRefused);
    }
    // The item is there, since RenewalDays gave days only for one that it found at this place.
    pb::ItemData item = *m_Items.Find(character, request.loc());
    // The new lifetime counts from now, not from the old expiry, so the time spent expired is not
    // charged against it.
    item.set_expired_time(m_Game.GetClock().Time() + days * kSecondsPerLifetimeDay);
    m_Items.Put(character, request.loc().pkg(), item);
    // The earlier timer belonged to the old date, so the new one needs its own.
    RefreshStatsAtExpiry(character, item);

    pb::ResponseEquipResetExpiredTime answer;
    *answer.mutable_loc() = request.loc();
    return answer;
}

}  // namespace Server
