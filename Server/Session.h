#pragma once

namespace Server {

class Account;
class Character;

using SessionId = int;

/// One client's connection.
struct Session {
    SessionId id = 0;
    Account* account = nullptr;      ///< Set once the client has shown the zone its login key.
    Character* character = nullptr;  ///< Set while it is in the game.
    bool awaitsFirstMap = false;
};

}  // namespace Server
