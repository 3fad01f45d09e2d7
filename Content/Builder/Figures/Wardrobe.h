#pragma once

#include <span>
#include <vector>

#include "Content/Builder/Figures/Puppet.h"

// Who wears what. The numbers here are the looks that the race, equipment and NPC tables name.
namespace Builder::Figures {

enum class Calling { Any, Warrior, Wizard, Archer };

template <class Part>
struct Look {
    int id;
    Calling calling;  ///< Decides which attack animations the look has sheets for.
    Part part;
};

struct Race {
    const char* name;  ///< As in the file names of its portraits: "warrior".
    const char* sex;   ///< "b" or "g".
    Calling calling;
    Rgb theme;
    Person person;
};

/// In the order of the race numbers.
std::span<const Race> Races();

std::vector<Look<Back>> BackLooks();
std::vector<Look<Outfit>> OutfitLooks();
std::vector<Look<Head>> HeadLooks();
std::vector<Look<Weapon>> WeaponLooks();

/// The NPC looks, from 1 upwards.
std::span<const Person> Townsfolk();

}  // namespace Builder::Figures
