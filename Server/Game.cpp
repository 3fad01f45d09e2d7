/*
 * Runs the world's clock, chance and sending, and carries packets from a connection to a feature.
 * Receive finds the route by command, parses the body into a new message of the registered type
 * and calls the handler with the sender's Session, which is made when its first packet parses.
 * Disconnect drops the session and Leave detaches its character, which stays in the world as an
 * offline one.
 */
#include "Server/Game.h"

#include <algorithm>
#include <utility>

#include "Engine/Base/Log.h"
#include "Server/Feature.h"
#include "Server/Network.h"
#include "Server/Residents.h"

namespace Server {

Game::Game(const Options& options, Network& network)
    : m_Options(options), m_Network(network), m_Clock(options.startTime), m_Random(options.seed) {
    AddFeatures(*this);
    AddResidents(*this);
    Raise(&Events::OnWorldReady);
}

void Game::Advance(double seconds) {
    m_Clock.Advance(seconds);
    Raise(&Events::OnTick, seconds);
}

// A reversed range gives lowest: Random(5, 3) draws from 5 to 5, since the distribution needs
// ordered bounds.
int Game::Random(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, std::max(lowest, highest))(m_Random);
}

// The draw is from 0 up to but not including 100, so 0 percent fails and 100 percent succeeds each
// time.
bool Game::Chance(double percent) {
    return std::uniform_real_distribution(0.0, 100.0)(m_Random) < percent;
}

void Game::Send(const Session& session, int type, int op, const Message& message) {
    m_Network.Send(session.id, NET::MakeCommandId(type, op), message.SerializeAsString());
}

void Game::Send(const Character& character, int type, int op, const Message& message) {
    if (character.session) Send(*character.session, type, op, message);
}

void Game::SendToMap(int mapId, int type, int op, const Message& message, const Character* except) {
    for (const Character* character : CharactersOn(mapId)) {
        if (character != except) Send(*character, type, op, message);
    }
}

void Game::SendToAll(int type, int op, const Message& message) {
    for (const Character* character : m_Characters) Send(*character, type, op, message);
}

void Game::ShowMessage(const Character& character, const std::string& text) {
    pb::NotifyGeneralError notice;
    notice.set_content(text);
    Send(character, pb::MSG_GENERAL, pb::OP_GENERAL_ERROR, notice);
}

void Game::SetPrompt(const Character& character, pb::GamePromptType type, int count) {
    if (count > 0) {
        pb::NotifyShowGamePrompt show;
        show.set_type(type);
        show.set_count(count);
        Send(character, pb::MSG_GENERAL, pb::OP_GENERAL_SHOW_GAMEPROMPT, show);
    } else {
        pb::NotifyHideGamePrompt hide;
        hide.set_type(type);
        Send(character, pb::MSG_GENERAL, pb::OP_GENERAL_HIDE_GAMEPROMPT, hide);
    }
}

void Game::AddRoute(NET::CommandId command, const Message& requestType, Handler handler) {
    // The first handler for a command stays and a second is dropped. The route keeps only the
    // address of requestType, so that message must outlive the route.
    if (!m_Routes.try_emplace(command, Route{&requestType, std::move(handler)}).second) {
        Engine::LogError("Two of the server's features handle {:#06x}", command);
    }
}

const Message* Game::RequestType(NET::CommandId command) const {
    const auto route = m_Routes.find(command);
    return route == m_Routes.end() ? nullptr : route->second.requestType;
}

void Game::Receive(SessionId sender, const NET::stNetPacket& packet) {
    const auto route = m_Routes.find(packet.command);
    if (route == m_Routes.end()) return Engine::LogWarning("The server has no rule for {:#06x}", packet.command);

    const std::unique_ptr<Message> request(route->second.requestType->New());
    if (!request->ParseFromString(packet.body)) {
        Engine::LogWarning("The server closes a connection that sent a malformed {}", request->GetTypeName());
        return Disconnect(sender);
    }
    // Parsing keeps fields that the schema does not know, and they would travel along if a handler
    // copied the message into a record.
    request->DiscardUnknownFields();
    route->second.handler(m_Sessions.try_emplace(sender, Session{.id = sender}).first->second, *request);
}

void Game::Leave(Session& session) {
    // Detached before OnLeft is raised, so a handler that calls Leave again finds nothing to do,
    // and messages to the character are skipped.
    Character* character = std::exchange(session.character, nullptr);
    if (!character) return;
    character->session = nullptr;
    character->onMap = false;
    character->base.set_offline_time(m_Clock.Time());
    Raise(&Events::OnLeft, *character);
}

void Game::Disconnect(SessionId session) {
    m_Network.Close(session);
    // The session is out of the map before OnLeft runs, so a nested Disconnect with this id finds
    // no session to end.
    if (auto ended = m_Sessions.extract(session)) Leave(ended.mapped());
}

void Game::Disconnect(const Account& account, const Session& except) {
    // The ids are collected first, because Disconnect removes entries from m_Sessions and would
    // break a loop that is walking it.
    std::vector<SessionId> others;
    for (const auto& [id, session] : m_Sessions) {
        if (session.account == &account && id != except.id) others.push_back(id);
    }
    for (const SessionId id : others) Disconnect(id);
}

}  // namespace Server
