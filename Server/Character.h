#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>

#include "ProtoCommon/ProtoGameData.pb.h"

namespace Server {

struct Session;

/// The values that follow from level, attributes, equipment and buffs. See `Game::RefreshStats`.
struct Stats {
    int maxHp = 0;
    int maxMp = 0;
    int attack = 0;
    int physicalDefence = 0;
    int magicDefence = 0;
    int moveSpeed = 0;    ///< Pixels a second.
    float hitChance = 0;  ///< The chances are in percent.
    float dodgeChance = 0;
    float criticalChance = 0;
    float criticalDodgeChance = 0;
};

/// A player's character, or a resident. It stays at its address as long as the game does, even when deleted.
class Character {
public:
    int id = 0;
    std::string account;  ///< Empty for a resident.
    int zone = 0;
    bool resident = false;  ///< Played by the server: always online, and deaf to whatever is sent to it.

    /// What the client is given on entering the game.
    pb::CharBase base;
    pb::CharBinaryData records;

    Stats stats;
    std::string mateName;
    std::string guildName;
    int guildCredits = 0;

    Session* session = nullptr;  ///< Set from entering the game until leaving it.
    /// Its client shows the map `base.mapid()`. Whoever moves it to another map clears this until that has loaded.
    bool onMap = false;

    const std::string& Name() const { return base.charname(); }
    int Level() const { return base.level(); }
    bool IsOnline() const { return resident || session; }
    pb::CharData& Data() { return *records.mutable_chardata(); }
    const pb::CharData& Data() const { return records.chardata(); }

    /// What one feature keeps about this character, made on first use: `character.State<Mailbox>()`.
    template <class T>
    T& State() {
        std::any& state = m_States[typeid(T)];
        return state.has_value() ? std::any_cast<T&>(state) : state.emplace<T>();
    }

private:
    std::map<std::type_index, std::any> m_States;
};

}  // namespace Server
