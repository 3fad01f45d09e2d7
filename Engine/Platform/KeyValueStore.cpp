/*
 * Keeps strings in a map that the constructor fills from a JSON object and that `Set` writes back
 * whole; without a file, `Set` changes only the memory and returns false.
 */
#include "Engine/Platform/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "Engine/Base/Log.h"
#include "Engine/Platform/State.h"

namespace Engine {

KeyValueStore& KeyValueStore::Instance() {
    static KeyValueStore store;
    return store;
}

KeyValueStore::KeyValueStore(std::filesystem::path file) : m_File(std::move(file)) {
    const auto text = ReadPrivateFile(m_File);
    if (!text) return;
    // Unparsable text gives a discarded value instead of an exception, and that is no object
    // either.
    const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        LogError("{}: damaged; starting without it", m_File.native());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) m_Values[key] = value.get<std::string>();
    }
}

std::string KeyValueStore::Get(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::string() : found->second;
}

bool KeyValueStore::Set(std::string_view key, std::string_view value) {
    m_Values[std::string(key)] = value;
    return !m_File.empty() && Save();
}

bool KeyValueStore::Save() const {
    constexpr int kIndent = 2;
    const nlohmann::json json = m_Values;
    // Invalid UTF-8 is replaced in the output, where `dump` would by default throw.
    return WritePrivateFile(m_File, json.dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace Engine
