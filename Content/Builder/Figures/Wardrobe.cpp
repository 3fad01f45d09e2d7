/*
 * Holds the colours and shapes that dress the player races and the townsfolk, and hands them out
 * as numbered looks. A race's row describes a whole person; `WithRaces` picks one part out of each
 * row and appends it to the extra looks that a caller passes in. `HeadLooks` also crosses the
 * races with two more hats. The tables are constant and returned as views, while the look
 * functions build a new vector on each call.
 */
#include "Content/Builder/Figures/Wardrobe.h"

namespace Builder::Figures {
namespace {

using enum Calling;

// The order of the rows is part of the data: a row's position gives its number in `WithRaces` and
// its offset in `HeadLooks`. The third row is look 3 for each part, and its head with a straw hat
// is look 43. Moving a row would renumber all of these. Values without names follow the order of
// the members, and those left out at the end take their defaults.
constexpr Race kRaces[] = {
    {"warrior",
     "b",
     Warrior,
     0xd9553f,
     {{Gear::Cape, 0xc23a38},
      {Cut::Armour, 0xb83a36, kGold, kSteel, 0x4a4058, 0x8490a6},
      {Hair::Spiky, 0x8a4a2a, 0xc9802e, false, Hat::Headband, 0xd9403a},
      {Arm::Sword}}},
    {"warrior",
     "g",
     Warrior,
     0xe8794a,
     {{Gear::Cape, 0xe06a3c},
      {Cut::Armour, 0xd9484e, kGold, 0xe4e8f0, kSkin, 0xa9b4c6, true},
      {Hair::Ponytail, 0xe8683a, 0x2f9e8a, true, Hat::Tiara, kGold},
      {Arm::Sword, kSteel, 0xe8794a}}},
    {"wizard",
     "b",
     Wizard,
     0x4a7fe0,
     {{Gear::Cape, 0x2c3f8c},
      {Cut::Robe, 0x3c62c4, kGold, 0xdfe8fa, 0x2c3258, 0x3a3560},
      {Hair::Swept, 0xd5dcec, 0x3c82e0, false, Hat::Pointed, 0x3554b4},
      {Arm::Staff, 0x62d4ff}}},
    {"wizard",
     "g",
     Wizard,
     0xa566e0,
     {{Gear::Cape, 0x5c3494},
      {Cut::Robe, 0x8a52cc, kGold, 0xfbe4f4, 0xf4ecfa, 0x5c3494, true},
      {Hair::TwinTails, 0xf7a8cc, 0x9a4ad8, true, Hat::Pointed, 0x7442b8},
      {Arm::Staff, 0xff8ad4}}},
    {"archer",
     "b",
     Archer,
     0x58b04c,
     {{Gear::Quiver, kLeather, 0xe8553f},
      {Cut::Tunic, 0x4a9a44, 0xe0b458, kCream, 0x6a5238},
      {Hair::Swept, 0xf2cc62, 0x3f9e4c, false, Hat::Feathered, 0x3c8a40},
      {Arm::Bow, 0xb87a3a, 0x4a9a44}}},
    {"archer",
     "g",
     Archer,
     0x38b49c,
     {{Gear::Quiver, kWood, 0x38b49c},
      {Cut::Tunic, 0x2fa088, 0xf0a04a, kCream, kSkin, kLeather, true},
      {Hair::Braids, 0x7a4a30, 0xd89428, true, Hat::FoxEars, 0xf08c3c},
      {Arm::Bow, 0xd49a52, 0x2fa088}}},
};

// A person's position is the NPC look number, counted from 1: the Elder is 1, the Blacksmith 3 and
// the Field scout 10. A new person therefore goes at the end, or those after it change numbers.
// Parts that skip members name the ones they set, which must stay in the order of declaration; an
// empty pair of braces leaves the whole part at its defaults.
constexpr Person kTownsfolk[] = {
    // Elder
    {{Gear::Cape, 0x6a5a48},
     {Cut::Robe, 0xe8dcc0, 0xc08a3a, 0x8a6a4a},
     {.hair = Hair::Bald, .hairColor = 0xf6f4f0, .beard = Beard::Long},
     {Arm::LanternStaff, 0xffb648, 0xb83a36}},
    // Merchant
    {{Gear::Pack, 0xb08a54, 0xc2504a},
     {.cut = Cut::Robe, .cloth = 0xe09a34, .trim = 0x2f8f84, .girth = 1.3},
     {.hairColor = 0x3c2c2c, .hat = Hat::Turban, .hatColor = kCream, .beard = Beard::Moustache},
     {Arm::Purse, 0xb8503c}},
    // Blacksmith
    {{},
     {.cut = Cut::Apron, .cloth = 0x6a7488, .trim = kLeather, .second = 0x8a5630, .girth = 1.45},
     {.hair = Hair::Bald, .hairColor = 0xc8582c, .hat = Hat::Headband, .hatColor = 0x4a5068, .beard = Beard::Full},
     {Arm::Hammer, 0x8a94a8}},
    // Warehouse keeper
    {{},
     {.cut = Cut::Apron, .cloth = 0x4a78a8, .trim = kCream, .skirt = true, .girth = 1.15},
     {.hair = Hair::Topknot, .hairColor = 0xb4aebc, .lashes = true, .glasses = true},
     {Arm::Key, kGold}},
    // Guild steward
    {{Gear::Cape, 0x2c54a8},
     {.cut = Cut::Armour, .cloth = 0x2c54a8, .second = kSteel, .boots = 0x8490a6, .girth = 1.15},
     {.hairColor = 0xc89a4a, .eyes = 0x3c82e0, .hat = Hat::Plumed, .hatColor = 0x3c72d8, .beard = Beard::Moustache},
     {Arm::Banner, 0x2c54a8}},
    // Auctioneer
    {{},
     {.cut = Cut::Robe, .cloth = 0x8c2c48, .boots = 0x34304a, .girth = 0.92},
     {.hairColor = 0x4a3444, .hat = Hat::Top, .hatColor = 0x443c5c, .beard = Beard::Moustache},
     {Arm::Bell, kGold}},
    // Matchmaker
    {{},
     {.cut = Cut::Robe, .cloth = 0xf0688c, .second = 0xfff0f0, .legs = kCream, .boots = 0xc23a58, .skirt = true},
     {.hair = Hair::Buns,
      .hairColor = 0x4a3450,
      .eyes = 0xc8486a,
      .lashes = true,
      .hat = Hat::Blossom,
      .hatColor = 0xffc4d8},
     {Arm::Fan, 0xf04868}},
    // Dungeon warden
    {{Gear::Cape, 0x4c2c6c},
     {Cut::Armour, 0x4c2c6c, 0x9ad8e0, 0x6d7288, 0x34304a, 0x565a70, false, 1.35},
     {.hairColor = 0x3a3444, .eyes = 0x8a5ad8, .hat = Hat::Horned, .beard = Beard::Full},
     {Arm::Halberd}},
    // Jeweller
    {{},
     {.cut = Cut::Robe, .cloth = 0x1f9a9a, .second = 0x28486a, .legs = 0x28486a, .skirt = true},
     {.hair = Hair::Ponytail,
      .hairColor = 0x34487c,
      .eyes = 0x2fb4a8,
      .lashes = true,
      .hat = Hat::Crown,
      .hatColor = 0x1f9a9a,
      .glasses = true},
     {Arm::Gem, 0x62e4ff}},
    // Field scout
    {{Gear::Cape, 0x6a7a3c, 0xb4a468},
     {.cloth = 0xa8884c, .trim = 0xd9553f, .second = 0x6a7a3c, .girth = 0.92},
     {.hair = Hair::Spiky, .hairColor = 0x3c4a54, .eyes = 0x5a9a3c, .hat = Hat::Feathered, .hatColor = 0x8a6438},
     {Arm::Spyglass, kGold}},
    // Skill trainer
    {{},
     {.cut = Cut::Robe, .cloth = 0xf0ece4, .trim = 0xb83a36, .second = 0x3a3a50, .boots = 0x3a3a50, .girth = 1.12},
     {.hair = Hair::Topknot, .hairColor = 0x3a3444, .beard = Beard::Full},
     {Arm::Book, 0x8c2c48}},
    // Daily-mission giver
    {{},
     {.cloth = 0xf2b83c, .trim = 0xd9553f, .legs = kCream, .skirt = true},
     {.hair = Hair::Braids,
      .hairColor = 0xb4562c,
      .eyes = 0x3f9e4c,
      .lashes = true,
      .hat = Hat::Straw,
      .hatColor = 0xd9553f},
     {Arm::Scroll, 0xb83a36}},
};

/// Adds one part of each race's own dress, as looks 1 to 6.
template <class Part>
std::vector<Look<Part>> WithRaces(Part Person::*part, std::vector<Look<Part>> looks) {
    int id = 0;
    // The member pointer selects the part to copy and also tells the compiler what `Part` is,
    // which it can't deduce from a braced list of looks. The races land behind the looks passed
    // in, so the vector isn't sorted by id and a position in it says nothing about the look
    // number.
    for (const Race& race : kRaces) looks.push_back({++id, race.calling, race.person.*part});
    return looks;
}

}  // namespace

std::span<const Race> Races() {
    return kRaces;
}

std::vector<Look<Back>> BackLooks() {
    // These are open to any calling, so they need the sheets of both the slash and the shot. Ids
    // must be unique within one part only: 41 is also an outfit and a head, but the part number
    // keeps their files apart.
    return WithRaces(&Person::back, {
                                        {41, Any, {Gear::FeatherWings, 0xfdfaf4, 0xb8c4e0}},
                                        {42, Any, {Gear::MothWings, 0x8ce8c4, 0xffe27a}},
                                        {43, Any, {Gear::Cape, 0xf2c04e, 0xb83a36}},
                                    });
}

std::vector<Look<Outfit>> OutfitLooks() {
    // The tens digit follows the calling here: 1 for warriors, 2 for wizards, 3 for archers and 4
    // for any. The code reads the calling from its own field, though, so the two have to be kept
    // in step by hand.
    return WithRaces(&Person::outfit,
                     {
                         {11, Warrior, {Cut::Armour, 0x34304a, 0xff7a3c, 0x62667e, 0x34304a, 0x565a70}},
                         {12, Warrior, {Cut::Armour, 0xf4f0e8, 0xd9403a, 0xf2c04e, 0x8c2c38, 0xe0a83c}},
                         {21, Wizard, {Cut::Robe, 0xb8324a, kGold, 0x3a2a48, 0x3a2a48, 0x3a2a48}},
                         {22, Wizard, {Cut::Robe, 0xf4f4fc, 0x62c4f0, 0x34488c, 0x34488c, kGold}},
                         {31, Archer, {Cut::Tunic, 0x3a4468, 0xa8d8e8, 0x687498, 0x2c3048, 0x3c3448}},
                         {32, Archer, {Cut::Tunic, 0xd8702c, kCream, 0x8c3428, 0x5a3428, 0xc8983c}},
                         {41, Any, {Cut::Robe, 0xe0343c, kGold, 0xffd870, 0x8c2c38, 0x34304a}},
                         {42, Any, {Cut::Robe, 0xffb4cc, 0x6ac48a, kWhite, kCream, 0xe06a8c, true}},
                     });
}

std::vector<Look<Head>> HeadLooks() {
    // A hat is drawn with the head under it, so each comes in six looks: its first look plus the race.
    struct Fashion {
        // The hat takes this number and the five after it, so the first looks of two hats must be
        // at least six apart.
        int firstLook;
        Hat hat;
    };
    std::vector<Look<Head>> looks;
    // The binding is a copy, so `id` can count up through the races: the straw hats become 41 to
    // 46 and the crowns 51 to 56.
    for (auto [id, hat] : {Fashion{41, Hat::Straw}, Fashion{51, Hat::Crown}}) {
        for (const Race& race : kRaces) {
            // Works on a copy, so the race keeps its own hat for looks 1 to 6. Hair, eyes and
            // beard carry over; just the hat and its colour change.
            Head head = race.person.head;
            head.hat = hat;
            head.hatColor = race.theme;
            looks.push_back({id++, race.calling, head});
        }
    }
    // Adds the six heads with their own hats last, which makes 18 looks in all.
    return WithRaces(&Person::head, std::move(looks));
}

std::vector<Look<Weapon>> WeaponLooks() {
    // No weapon is open to any calling, so none has sheets for both the slash and the shot; the
    // wizards' staffs have neither and attack with the cast.
    return WithRaces(&Person::weapon, {
                                          {11, Warrior, {Arm::Greatsword, 0xa8c8ec, 0x4a6ab8}},
                                          {12, Warrior, {Arm::Greatsword, 0xff9a3c, kGold, true}},
                                          {21, Wizard, {Arm::MoonStaff, 0xb48aff, kGold}},
                                          {22, Wizard, {Arm::LanternStaff, 0xffb648, 0xb83a36}},
                                          {31, Archer, {Arm::WingedBow, 0x5a6488, kWhite}},
                                          {32, Archer, {Arm::WingedBow, kGold, 0x7af0b4, true}},
                                      });
}

std::span<const Person> Townsfolk() {
    return kTownsfolk;
}

}  // namespace Builder::Figures
