#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "ProtoCommon/ProtoItem.pb.h"

// What the item logic remembers of the shop and the mall, and the arithmetic they share.

namespace Store {
struct ItemInfo;
}

/// The most that a keypad lets the player buy or sell at once.
inline constexpr int kMostAtOnce = 1000;

/// A negative price counts as 0.
constexpr uint64_t TotalPrice(int unitPrice, int count = 1) {
    return uint64_t{1} * std::max(unitPrice, 0) * std::max(count, 0);
}

/// The total for a request's 32-bit field. When it does not fit, the player is told and there is none.
std::optional<int> TotalToSend(uint64_t total);

/// What the mall charges for one purchase of the offer.
int UnitPrice(const pb::CashShopItem& offer);

/// Which of the mall's offers are listed. The numbers are those of the window's tabs and buttons.
struct MallFilter {
    static constexpr int kFashionPage = 2;
    static constexpr int kForGood = 2;

    int page = 0;
    int race = 1;        ///< 0 for all, then the classes.
    int sex = 0;         ///< Male, female.
    int day = kForGood;  ///< 7 days, 30 days, for good.

    /// Starts the fashion page on what a character of that race can wear for good.
    void Suit(int leadRace);
};

/// True when the item is hidden. Only the fashion page hides any that has a row.
bool IsItemFilteredMallPage(const Store::ItemInfo* row, const MallFilter& filter);

struct ShopState {
    pb::ResponseGetStoreItem store;
    int page = 0;
    std::string opener;

    // What the tooltip or the keypad is asking about.
    int buyItemId = 0;
    pb::ItemLoc buyBackLoc;
    pb::ItemLoc sellLoc;
    int sellPrice = 0;
};

struct MallState {
    google::protobuf::RepeatedPtrField<pb::CashShopItem> offers;
    MallFilter filter;
    std::string opener;

    // The purchase being made.
    pb::CashShopItem chosen;
    int count = 1;
    std::string receiver;  ///< Empty unless it is a gift.

    uint64_t Total() const { return TotalPrice(UnitPrice(chosen), count); }
};
