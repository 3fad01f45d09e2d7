/*
 * Works out what a purchase costs and which mall offers are listed. A race is a number from 0 to 5
 * that settles both class and sex, and the masks below translate between them.
 */
#include "Proxy/Item/Trade.h"

#include <climits>

#include "Proxy/Item/ItemText.h"
#include "Proxy/Say.h"
#include "Store/ItemTables.h"

namespace {

constexpr int kRaceCount = 6;
// By tab or button.
constexpr int kRacesOfClass[] = {0b000011, 0b001100, 0b110000};
// Bit n stands for race n, so the even races 0, 2 and 4 have sex 0 and the odd ones sex 1.
constexpr int kRacesOfSex[] = {0b010101, 0b101010};
constexpr int kLifetimeDays[] = {7, 30, 0};

bool IsIndex(int index, const auto& array) {
    return index >= 0 && index < std::ssize(array);
}

}  // namespace

std::optional<int> TotalToSend(uint64_t total) {
    // 1000 pieces at 3000000 make 3000000000, which is above INT_MAX (2147483647), so there is no
    // total to send.
    if (total <= INT_MAX) return static_cast<int>(total);
    Say(ItemText::TotalTooLarge);
    return std::nullopt;
}

int UnitPrice(const pb::CashShopItem& offer) {
    // A discount price of 0 means that there is no discount, not that the offer is free.
    return offer.discount_price() != 0 ? offer.discount_price() : offer.original_price();
}

void MallFilter::Suit(int leadRace) {
    const bool known = leadRace >= 0 && leadRace < kRaceCount;
    // Race 3 gives class 3 / 2 + 1 = 2 and sex 3 % 2 = 1. An unknown race leaves the chosen class
    // as it was.
    if (known) race = leadRace / 2 + 1;
    sex = known ? leadRace % 2 : 1;
    day = kForGood;
}

bool IsItemFilteredMallPage(const Store::ItemInfo* row, const MallFilter& filter) {
    if (!row) return true;
    if (filter.page != MallFilter::kFashionPage) return false;
    // Race 0 becomes index -1, which IsIndex turns down, so that choice hides nothing by class.
    // The other two tests are likewise skipped when their button is out of range.
    return (IsIndex(filter.race - 1, kRacesOfClass) && !(row->raceMask & kRacesOfClass[filter.race - 1])) ||
           (IsIndex(filter.sex, kRacesOfSex) && !(row->raceMask & kRacesOfSex[filter.sex])) ||
           (IsIndex(filter.day, kLifetimeDays) && row->lifetimeDays != kLifetimeDays[filter.day]);
}
