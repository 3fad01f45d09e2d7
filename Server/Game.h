#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "Net/Packet.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoGeneral.pb.h"
#include "Server/Account.h"
#include "Server/Character.h"
#include "Server/Clock.h"
#include "Server/Events.h"
#include "Server/Options.h"
#include "Server/Session.h"
#include "Store/TableReader.h"

namespace Server {

class Network;
using Message = google::protobuf::Message;

inline constexpr int kProtocolVersion = 145;
inline constexpr int kMaxLevel = 120;
/// All zones are doors to the same world. This is the recommended one.
inline constexpr int kDefaultZone = 1;

/// Where a new character stands: the main city, in pixels from its top left.
inline constexpr int kHomeMap = 1001;
inline constexpr int kHomeX = 1536;
inline constexpr int kHomeY = 1280;

struct NewCharacter {
    std::string name;
    int race = 0;
    int country = 1;
    int level = 1;
    int zone = kDefaultZone;
};

/// The world that the features share: accounts, characters and time, and the means to change a character and tell its
/// client. The rules themselves are in the features.
class Game {
public:
    Game(const Options& options, Network& network);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Options& GetOptions() const { return m_Options; }
    /// Sent to each client that enters. A feature fills in its own numbers, in its constructor.
    pb::NotifyGameConfig& Config() { return m_Config; }

    // Features

    template <class T>
    void Add() {
        m_FeatureByType[typeid(T)] = m_Features.emplace_back(std::make_unique<T>(*this)).get();
    }

    template <class T>
    T& Get() {
        return static_cast<T&>(*m_FeatureByType.at(typeid(T)));
    }

    template <class Event, class... Args>
    void Raise(Event Events::*event, Args&&... args) {
        for (const auto& feature : m_Features) ((*feature).*event)(args...);
    }

    /// The server's own copy of a table, loaded on first use: `Table<Store::ItemInfo>().Item(id)`.
    template <class Row>
    const TableReader<Row>& Table() {
        auto& table = m_Tables[typeid(Row)];
        if (!table) {
            auto reader = std::make_unique<TableReader<Row>>();
            reader->Load();
            table = std::move(reader);
        }
        return static_cast<const TableReader<Row>&>(*table);
    }

    // Time and chance

    Clock& GetClock() { return m_Clock; }
    /// Runs the timers that fall due, then `OnTick`.
    void Advance(double seconds);
    /// Both ends included.
    int Random(int lowest, int highest);
    bool Chance(double percent);

    // Accounts and characters. The lookups give null for an unknown or deleted one.

    Account* FindAccount(const std::string& name);
    /// An account of that name that exists is returned as it is.
    Account& CreateAccount(const std::string& name, const std::string& password);

    Character* FindCharacter(int id);
    Character* FindCharacter(const std::string& name);
    /// Without an account it is a resident. The name must be free.
    Character& CreateCharacter(const Account* account, const NewCharacter& wanted);
    void DeleteCharacter(Character& character);

    /// Everyone, online or not, oldest first.
    const std::vector<Character*>& Characters() const { return m_Characters; }
    std::vector<Character*> Residents() const;
    /// Those who are `onMap` there, residents included.
    std::vector<Character*> CharactersOn(int mapId) const;

    // Sending. A character without a client is skipped.

    void Send(const Session& session, int type, int op, const Message& message);
    void Send(const Character& character, int type, int op, const Message& message);
    void SendToMap(int mapId, int type, int op, const Message& message, const Character* except = nullptr);
    void SendToAll(int type, int op, const Message& message);
    /// A floating line of text: the way to explain a refusal that the protocol has no code for.
    void ShowMessage(const Character& character, const std::string& text);
    /// Marks a feature's button, or clears the mark when `count` is 0.
    void SetPrompt(const Character& character, pb::GamePromptType type, int count);

    // Properties. Each change is told to the character's client at once.

    /// Any property that is a whole number: pb::EMoney, pb::EGold, pb::ECurrentHP, pb::EStr, pb::EGuildCredits...
    std::int64_t GetProperty(const Character& character, pb::PropType property) const;
    /// The value is held between 0 and the property's maximum. Those in `Stats` cannot be set.
    void SetProperty(Character& character, pb::PropType property, std::int64_t value);
    /// pb::EMateName or pb::EGuildName.
    void SetProperty(Character& character, pb::PropType property, const std::string& name);
    /// An amount below 1 changes nothing.
    void Give(Character& character, pb::PropType property, std::int64_t amount);
    /// False, changing nothing, when the character has less than that or the amount is negative.
    [[nodiscard]] bool Take(Character& character, pb::PropType property, std::int64_t amount);
    /// Announces the gain, and every level that it brings.
    void GiveExp(Character& character, std::int64_t amount);
    /// Works out `stats` anew, asking every feature's `AddStats`. Call it when equipment or buffs have changed.
    void RefreshStats(Character& character);
    void SendProperties(const Character& character, std::initializer_list<pb::PropType> properties);

    // Connections

    using Handler = std::function<void(Session&, const Message&)>;
    void AddRoute(NET::CommandId command, const Message& requestType, Handler handler);
    /// Null when no feature handles that id.
    const Message* RequestType(NET::CommandId command) const;
    /// A body that does not parse ends the connection; an id without a handler is ignored.
    void Receive(SessionId sender, const NET::stNetPacket& packet);

    /// Takes the session's character, if it has one, out of the game.
    void Leave(Session& session);
    /// Ends a connection. A handler must not end the one that it is serving.
    void Disconnect(SessionId session);
    /// Ends every connection that the account has to a zone, but for `except`.
    void Disconnect(const Account& account, const Session& except);

private:
    struct Route {
        const Message* requestType;
        Handler handler;
    };

    void GainLevel(Character& character);

    Options m_Options;
    Network& m_Network;
    Clock m_Clock;
    std::mt19937 m_Random;
    pb::NotifyGameConfig m_Config;
    std::map<std::type_index, std::unique_ptr<FTableReaderBase>> m_Tables;
    std::map<std::string, Account> m_Accounts;
    std::deque<Character> m_EveryCharacterMade;
    std::vector<Character*> m_Characters;
    std::map<SessionId, Session> m_Sessions;
    std::map<NET::CommandId, Route> m_Routes;
    std::vector<std::unique_ptr<Events>> m_Features;
    std::map<std::type_index, Events*> m_FeatureByType;
};

}  // namespace Server
