#pragma once

#include "Engine/Platform/Application.h"
#include "Host/Options.h"

namespace Host {

/// Makes the game's client, with the settings of the environment overridden by those of the command line.
Engine::ApplicationFactory ClientFactory(const Options& options);

}  // namespace Host
