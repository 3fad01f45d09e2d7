#pragma once

#include <string>

namespace Server {

class Game;

/// The characters who stand in the main city, so that one player alone has company, and their guilds. All but the last
/// are of the country that a new character is offered.
namespace Resident {
inline constexpr const char* kAldric = "Aldric";
inline constexpr const char* kBrenna = "Brenna";
inline constexpr const char* kCorwin = "Corwin";
inline constexpr const char* kDelphine = "Delphine";
inline constexpr const char* kEmrys = "Emrys";
inline constexpr const char* kFenna = "Fenna";

// Their guilds. Corwin and Emrys belong to none.
inline constexpr const char* kLamplighters = "Lamplighters";
inline constexpr const char* kTidekeepers = "Tidekeepers";
inline constexpr const char* kHearthguard = "Hearth";
/// What a resident says to a line of chat: it has a word for an item shown, and smiles back at a smile.
std::string Answer(const std::string& heard);
}  // namespace Resident

void AddResidents(Game& game);

}  // namespace Server
