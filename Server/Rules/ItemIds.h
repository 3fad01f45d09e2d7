#pragma once

/// The rows of the item table that the rules name.
namespace Server::Item {

// Equipment comes in five tiers; these are the first, and the others follow.
inline constexpr int kSword = 2001;
inline constexpr int kStaff = 3001;
inline constexpr int kBow = 4001;
inline constexpr int kPlate = 5001;
inline constexpr int kRobe = 6001;
inline constexpr int kJerkin = 6011;
inline constexpr int kHelm = 7001;
inline constexpr int kGloves = 9001;
inline constexpr int kBoots = 10001;
inline constexpr int kBelt = 11001;
inline constexpr int kNecklace = 12001;
inline constexpr int kRing = 13001;
inline constexpr int kBracelet = 14001;
inline constexpr int kCloak = 15001;
inline constexpr int kCharm = 16001;
inline constexpr int kForgeStone = 30001;
inline constexpr int kTierCount = 5;

// Three grades each.
inline constexpr int kHealingPotion = 27001;
inline constexpr int kManaPotion = 28001;
inline constexpr int kRuby = 59001;
inline constexpr int kGarnet = 62001;

inline constexpr int kWeddingRing = 17001;
inline constexpr int kFestivalRobe = 18041;
inline constexpr int kFestivalRobeForAWeek = 18141;
inline constexpr int kFeatherWings = 21041;
inline constexpr int kChisel = 30011;
inline constexpr int kReviveStone = 31001;
inline constexpr int kGuildOre = 33001;
inline constexpr int kGuildCrystal = 33002;
inline constexpr int kRoses = 34001;
inline constexpr int kScrollOfInsight = 53001;
inline constexpr int kCoinPouch = 53002;
inline constexpr int kBagCard = 54001;
inline constexpr int kWarehouseCard = 54002;
inline constexpr int kTravellersGift = 70001;
inline constexpr int kLanternChest = 70002;

/// `race` is 0 to 5, and `tier` counts from 0.
constexpr int WeaponFor(int race, int tier = 0) {
    return (race < 2 ? kSword : race < 4 ? kStaff : kBow) + tier;
}
constexpr int ArmourFor(int race, int tier = 0) {
    return (race < 2 ? kPlate : race < 4 ? kRobe : kJerkin) + tier;
}

}  // namespace Server::Item
