#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Server {

/// A name and the proof that goes with it. The password itself is not kept.
class Account {
public:
    Account(std::string name, const std::string& password);

    const std::string& Name() const { return m_Name; }
    bool HasPassword(const std::string& password) const;

    /// The key of a new login, which voids the one before. Never 0.
    std::uint32_t IssueLoginKey();
    bool HasLoginKey(std::uint32_t key) const { return key != 0 && key == m_LoginKey; }

    int zone = 0;  ///< The one chosen last.

private:
    using Digest = std::array<unsigned char, 32>;

    Digest Hash(const std::string& password) const;

    std::string m_Name;
    Digest m_Salt{};
    Digest m_PasswordHash{};
    std::uint32_t m_LoginKey = 0;
};

}  // namespace Server
