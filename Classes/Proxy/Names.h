#pragma once

#include <string_view>

/// Whether a name that the player chose can stand over a head and in lists: it reads as itself
/// (`Engine::Names::IsPlain`) and the game's font draws all of it. The server checks the rest.
bool IsShowableName(std::string_view name);
