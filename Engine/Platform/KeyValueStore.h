#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// Strings that outlast the game, in a file that only its owner can read. A damaged file counts as empty, and
/// values that cannot be saved are still kept until the game ends.
class KeyValueStore {
public:
    /// The game's own store. It is kept in memory only until the host assigns it one with a file.
    static KeyValueStore& Instance();

    KeyValueStore() = default;
    explicit KeyValueStore(std::filesystem::path file);

    /// Empty for a key that was never set.
    std::string Get(std::string_view key) const;
    /// Saves at once, and tells whether that worked. `value` is UTF-8: encode other bytes first.
    bool Set(std::string_view key, std::string_view value);

private:
    bool Save() const;

    std::filesystem::path m_File;
    std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace Engine
