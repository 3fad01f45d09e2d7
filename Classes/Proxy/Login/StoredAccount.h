#pragma once

#include <string>

/// The last account and password, remembered between runs. The password is encrypted under a random key that belongs
/// to this installation and lies in a file of its own.
struct StoredAccount {
    std::string account;
    std::string password;

    /// A password that cannot be decrypted is empty. One that an older version stored in the clear is taken as it is.
    /// An account or password too long for the login screen's fields, or with characters that the login refuses or
    /// U+FFFD, which stands for bytes that were lost, gives neither.
    static StoredAccount Load();
    /// False when not all of it could be kept, which has been logged.
    bool Save() const;
};
