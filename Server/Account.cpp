/*
 * Stores a salted digest in place of the password and checks a password by hashing it with the
 * same salt.
 */
#include "Server/Account.h"

#include <sodium.h>

#include <cstdlib>

namespace Server {

Account::Account(std::string name, const std::string& password) : m_Name(std::move(name)) {
    // Must come before other libsodium calls. It returns 1 when already initialised, so only a
    // negative result is a failure.
    if (sodium_init() < 0) std::abort();
    randombytes_buf(m_Salt.data(), m_Salt.size());
    m_PasswordHash = Hash(password);
}

bool Account::HasPassword(const std::string& password) const {
    return sodium_memcmp(Hash(password).data(), m_PasswordHash.data(), m_PasswordHash.size()) == 0;
}

std::uint32_t Account::IssueLoginKey() {
    // The random number runs from 0 to UINT32_MAX - 1, so adding 1 cannot overflow and leaves 0 to
    // mean no key.
    m_LoginKey = 1 + randombytes_uniform(UINT32_MAX);
    return m_LoginKey;
}

// A fast hash is enough for accounts that live in memory until the server stops.
Account::Digest Account::Hash(const std::string& password) const {
    Digest digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(password.data()),
                       password.size(), m_Salt.data(), m_Salt.size());
    return digest;
}

}  // namespace Server
