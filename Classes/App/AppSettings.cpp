/*
 * Starts from the default settings and overrides those whose environment variables are set,
 * turning the texture key from text into numbers.
 */
#include "App/AppSettings.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "Engine/Base/Log.h"

namespace {

std::optional<Engine::TextureKey> ParseTextureKey(std::string_view hex) {
    constexpr size_t kDigitsPerWord = 8;
    Engine::TextureKey key{};
    if (hex.size() != key.size() * kDigitsPerWord) return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i) {
        const char* begin = hex.data() + i * kDigitsPerWord;
        const char* end = begin + kDigitsPerWord;
        // Parsing stops at the first character that is no hexadecimal digit, so a word such as
        // 12g45678 ends early and the whole key is refused.
        if (std::from_chars(begin, end, key[i], 16).ptr != end) return std::nullopt;
    }
    return key;
}

}  // namespace

AppSettings AppSettings::FromEnvironment() {
    AppSettings settings;
    if (const char* host = std::getenv("LANTERNVALE_LOGIN_HOST")) settings.loginHost = host;
    if (const char* password = std::getenv("LANTERNVALE_QUICK_TRY_PASSWORD")) settings.quickTryPassword = password;
    if (const char* hex = std::getenv("LANTERNVALE_TEXTURE_KEY")) {
        if (const auto key = ParseTextureKey(hex)) {
            settings.textureKey = *key;
        } else {
            // A malformed key leaves the default in place, and the log does not show its value.
            Engine::LogError("LANTERNVALE_TEXTURE_KEY must be 32 hexadecimal digits");
        }
    }
    return settings;
}
