/*
 * Lays out the rows of five tables of rewards and VIP levels, and pairs each with a shared reader
 * that loads its file on first use. The order in `STORE_FIELDS` is the byte order in the file, so
 * a changed list needs files written to match. `Key()` gives the number by which a reader sorts
 * and finds rows.
 */
#pragma once

#include <vector>

#include "Store/TableReader.h"

namespace Store {

using DailySignKey = int;

struct DailySignInfo {
    static constexpr const char* kFile = "daily_sign_info_c.dat";

    int day = 0;
    int itemId = 0;
    int count = 0;

    STORE_FIELDS(day, itemId, count)

    DailySignKey Key() const { return day; }
};

using OnlineAwardKey = int;

struct OnlineAwardInfo {
    static constexpr const char* kFile = "online_award_info_c.dat";

    int id = 0;
    int time = 0;
    int itemId = 0;
    int count = 0;

    STORE_FIELDS(id, time, itemId, count)

    OnlineAwardKey Key() const { return id; }
};

using VipKey = int;

struct VipInfo {
    static constexpr const char* kFile = "vip_info_c.dat";
    using Gift = ItemCount;

    int level = 0;
    int goldThreshold = 0;  ///< The total gold charged that reaches the level.
    // Stored as a 32-bit count, then an id and a count for each gift: two gifts take 4 + 2 * 8 =
    // 20 bytes.
    std::vector<Gift> gifts;

    STORE_FIELDS(level, goldThreshold, gifts)

    VipKey Key() const { return level; }
};

using VipPreviligeKey = int;

struct VipPreviligeInfo {
    static constexpr const char* kFile = "vipprevilige_info_c.dat";
    using Previlige = String;

    int level = 0;
    std::vector<Previlige> previliges;

    STORE_FIELDS(level, previliges)

    VipPreviligeKey Key() const { return level; }
};

using FirstChargeAwardKey = int;

struct FirstChargeAwardInfo {
    static constexpr const char* kFile = "first_charge_award_info_c.dat";

    int id = 0;
    int itemId = 0;
    int count = 0;  ///< Unused.

    // `count` keeps its place because its bytes are in the file: without it, the next row would be
    // read from this row's count.
    STORE_FIELDS(id, itemId, count)

    FirstChargeAwardKey Key() const { return id; }
};

}  // namespace Store

using DailySignReader = SharedTable<Store::DailySignInfo>;
using OnlineAwardReader = SharedTable<Store::OnlineAwardInfo>;
using VipReader = SharedTable<Store::VipInfo>;
using VipPreviligeReader = SharedTable<Store::VipPreviligeInfo>;
using FirstChargeAwardReader = SharedTable<Store::FirstChargeAwardInfo>;
