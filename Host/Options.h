#pragma once

#include <optional>
#include <string>

#include "Engine/Platform/Runtime.h"

namespace Host {

/// What the command line says about running the game.
struct Options {
    Engine::Runtime::Settings runtime;
    /// Empty for the client's own default.
    std::string loginHost;
};

/// The packed content of the build that this program is part of.
std::filesystem::path DefaultContentDir();
/// "$XDG_STATE_HOME/lanternvale".
std::filesystem::path DefaultStateDir();

/// Overrides `options` with what the command line gives. When the program is to end instead of running (after --help,
/// --version or a mistake, all of which this prints), returns its exit code.
std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options);

}  // namespace Host
