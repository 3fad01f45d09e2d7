#include "Proxy/Login/StoredAccount.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Base/Utf8.h"
#include "Engine/Platform/KeyValueStore.h"
#include "Engine/Platform/State.h"
#include "UI/Login/LoginPanel.h"

namespace {

constexpr std::string_view kAccountEntry = "un";
constexpr std::string_view kPasswordEntry = "ups";
// Longer than any password that the login screen takes, so a clear one cannot be mistaken for it.
constexpr std::string_view kProtectedPrefix = "lanternvale-secretbox-v1:";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

constexpr std::string_view kKeyFile = "password.key";

/// A shorter file holds no key; bytes after the key are ignored.
std::optional<Key> ReadKey() {
    const auto bytes = Engine::ReadStateFile(kKeyFile);
    if (!bytes || bytes->size() < crypto_secretbox_KEYBYTES) return {};
    Key key;
    std::copy_n(bytes->begin(), key.size(), key.begin());
    return key;
}

std::optional<Key> ReadOrMakeKey() {
    if (const auto key = ReadKey()) return key;
    Key key;
    crypto_secretbox_keygen(key.data());
    if (!Engine::WriteStateFile(kKeyFile, {reinterpret_cast<const char*>(key.data()), key.size()})) return {};
    return key;
}

/// The prefix, then the nonce and the sealed password in hexadecimal. Empty when no key can be kept.
std::string Protect(std::string_view password) {
    const auto key = sodium_init() >= 0 ? ReadOrMakeKey() : std::nullopt;
    if (!key) return {};

    std::vector<unsigned char> box(kOverhead + password.size());
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, reinterpret_cast<const unsigned char*>(password.data()),
                          password.size(), box.data(), key->data());
    std::vector<char> hex(box.size() * 2 + 1);
    return std::string(kProtectedPrefix) + sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
}

std::string Reveal(std::string_view stored) {
    if (!stored.starts_with(kProtectedPrefix)) return std::string(stored);
    const std::string_view hex = stored.substr(kProtectedPrefix.size());
    const auto key = ReadKey();
    std::vector<unsigned char> box(hex.size() / 2);
    if (!key || box.size() < kOverhead || sodium_init() < 0) return {};
    if (sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) return {};

    std::string password(box.size() - kOverhead, '\0');
    const bool genuine =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()), box.data() + kNonceSize,
                                   box.size() - kNonceSize, box.data(), key->data()) == 0;
    return genuine ? password : std::string();
}

}  // namespace

StoredAccount StoredAccount::Load() {
    const auto& store = Engine::KeyValueStore::Instance();
    StoredAccount stored{store.Get(kAccountEntry), Reveal(store.Get(kPasswordEntry))};
    // Cut short, it would name another account, which the server would make at the first login.
    const auto fits = [](const std::string& field) { return Engine::Utf8::Length(field) <= LoginPanel::kMaxLength; };
    if (!fits(stored.account) || !fits(stored.password)) {
        Engine::LogWarning(
            "The remembered account or password is longer than the login screen takes ({} characters), so "
            "it is not offered",
            LoginPanel::kMaxLength);
        return {};
    }
    // Older versions remembered what the login now refuses; the store writes bytes that are not UTF-8 as U+FFFD.
    const auto typeable = [](const std::string& field) {
        return Engine::Utf8::ShowsEveryCharacter(field) && field.find("\uFFFD") == std::string::npos;
    };
    if (typeable(stored.account) && typeable(stored.password)) return stored;
    Engine::LogWarning(
        "The remembered account or password has characters that the login screen would refuse, so it is "
        "not offered");
    return {};
}

bool StoredAccount::Save() const {
    auto& store = Engine::KeyValueStore::Instance();
    const std::string sealed = Protect(password);
    const bool accountSaved = store.Set(kAccountEntry, account);
    return store.Set(kPasswordEntry, sealed) && accountSaved && !sealed.empty();
}
