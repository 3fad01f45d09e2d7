#pragma once

#include <string>
#include <string_view>

/// What makes a name read as one name, whoever chose it. The game's own limits and reserved names are the game's.
namespace Engine::Names {

/// Whether a name reads as itself: it is legible (`Utf8::IsLegible`), does not begin with a combining mark, which
/// would sit on nothing, and writes in one script, with its own digits, or in the scripts that one language writes
/// together (Latin with Han and kana, say), so that no letter passes for one of another script.
bool IsPlain(std::string_view name);

/// Whether two names could be taken for each other, as they are written or whatever their case.
bool LookAlike(std::string_view one, std::string_view other);

}  // namespace Engine::Names
