#pragma once

#include <array>
#include <vector>

#include "Store/TableReader.h"

namespace Store {

using RaceCommonKey = int;

struct RaceCommonInfo {
    static constexpr const char* kFile = "racecommon_info_c.dat";
    using RaceAvatar = std::array<int, 4>;  ///< The looks of avatar parts 1 to 4.

    int race = 0;
    String name;
    String head;      ///< "UI/race_head/<head>.png".
    String raceText;  ///< The quick team list's head, "common/<raceText>.png".
    String badge;     ///< "<badge>.png".
    String badgeText;
    String painting;  ///< "UI/painting/<painting>.png".
    String description;
    std::vector<RaceAvatar> avatars;  ///< The first is the default look.

    STORE_FIELDS(race, name, head, raceText, badge, badgeText, painting, description, avatars)

    RaceCommonKey Key() const { return race; }
};

using CountryKey = int;

struct CountryInfo {
    static constexpr const char* kFile = "country_info_c.dat";

    int id = 0;
    String name;
    String flag;  ///< An image's whole path.
    String description;

    STORE_FIELDS(id, name, flag, description)

    CountryKey Key() const { return id; }
};

using PrefixNameKey = int;

/// A random name is a prefix and a man's or a woman's name. The ids of all three tables run from 0 without gaps.
struct PrefixNameInfo {
    static constexpr const char* kFile = "prefix_name_info_c.dat";

    int id = 0;
    String text;

    STORE_FIELDS(id, text)

    PrefixNameKey Key() const { return id; }
};

using RandomManNameKey = int;

struct RandomManNameInfo {
    static constexpr const char* kFile = "random_man_name_info_c.dat";

    int id = 0;
    String text;

    STORE_FIELDS(id, text)

    RandomManNameKey Key() const { return id; }
};

using RandomWomenNameKey = int;

struct RandomWomenNameInfo {
    static constexpr const char* kFile = "random_women_name_info_c.dat";

    int id = 0;
    String text;

    STORE_FIELDS(id, text)

    RandomWomenNameKey Key() const { return id; }
};

}  // namespace Store

using RaceCommonReader = SharedTable<Store::RaceCommonInfo>;
using CountryReader = SharedTable<Store::CountryInfo>;
using PrefixNameReader = SharedTable<Store::PrefixNameInfo>;
using RandomManNameReader = SharedTable<Store::RandomManNameInfo>;
using RandomWomenNameReader = SharedTable<Store::RandomWomenNameInfo>;
