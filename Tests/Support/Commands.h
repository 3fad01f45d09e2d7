#pragma once

#include <string>
#include <string_view>

class Player;

/// Carries out one line of the `drive` program's language, and answers with one line of JSON.
std::string RunCommand(Player& player, std::string_view line);

/// The commands, for a person to read.
extern const char* const kCommandHelp;
