#pragma once

#include <string>

#include "Engine/Formats/TextureArchive.h"

/// What an installation may choose. Secrets come from the environment, never from the command line.
struct AppSettings {
    /// LANTERNVALE_LOGIN_HOST.
    std::string loginHost = "127.0.0.1";
    /// LANTERNVALE_QUICK_TRY_PASSWORD: the password of the account that is named after the device.
    std::string quickTryPassword = "1";
    /// LANTERNVALE_TEXTURE_KEY, 32 hexadecimal digits: opens protected texture archives. The sample content has none.
    Engine::TextureKey textureKey{};

    /// The defaults above, overridden by the variables that are set.
    static AppSettings FromEnvironment();
};
