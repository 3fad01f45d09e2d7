/*
 * Puts a layer between the network and the game that records requests and can delay or replace
 * their answers. A packet is noted in `OnPacket`, then either parked under its command id or
 * passed to `Serve`, which sends a prepared answer if one is queued and otherwise lets the game
 * handle it. `Release` sends parked requests down the same path.
 */
#include "Server/TestServer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

namespace Server {

std::string TestServer::PrivateHost() {
    // A process id has at most 22 bits; 127.0.x.y is left to people.
    const int process = getpid();
    // Process 70000 gets 127.2.17.112. The second number runs from 1 to 64.
    return fmt::format("127.{}.{}.{}", 1 + (process >> 16), (process >> 8) & 0xFF, process & 0xFF);
}

Character& TestServer::AddCharacter(const std::string& account, const NewCharacter& wanted) {
    return m_Game.CreateCharacter(&m_Game.CreateAccount(account, kPassword), wanted);
}

void TestServer::PushBody(int type, int op, const std::string& body) {
    Poll();  // A client that has just connected has not been accepted yet.
    for (const auto& [session, traffic] : m_Network.Connections()) {
        m_Network.Send(session, NET::MakeCommandId(type, op), body);
    }
}

void TestServer::Hold(int type, int op) {
    m_Held.try_emplace(NET::MakeCommandId(type, op));
}

void TestServer::Release(int type, int op) {
    // Taking the entry out first ends the hold, so later requests under this id are served at
    // once.
    const auto held = m_Held.extract(NET::MakeCommandId(type, op));
    if (!held) return;
    for (const Request& request : held.mapped()) {
        // A client may have gone while its request waited.
        if (m_Network.Connections().contains(request.session)) Serve(request);
    }
}

void TestServer::AnswerNext(int type, int op, const Message& answer) {
    // Answers queue up, one for each coming request.
    m_Answers[NET::MakeCommandId(type, op)].push_back(answer.SerializeAsString());
}

void TestServer::DropConnections() {
    Poll();
    for (const auto& [session, traffic] : m_Network.Connections()) m_Game.Disconnect(session);
}

void TestServer::FallSilent(std::string_view lastBytes) {
    Poll();
    // The bytes must go before the silence, which would hold them back too.
    for (const auto& [session, traffic] : m_Network.Connections()) m_Network.SendBytes(session, lastBytes);
    m_Network.SetSilent(true);
}

void TestServer::StopListening() {
    StopListening(m_Game.GetOptions().loginPort);
    StopListening(m_Game.GetOptions().zonePort);
}

bool TestServer::IsSettled(const NET::Traffic& client) const {
    const auto connections = m_Network.Connections();
    return std::any_of(connections.begin(), connections.end(),
                       [&](const auto& entry) { return entry.second == client; });
}

void TestServer::OnPacket(SessionId session, const NET::stNetPacket& packet) {
    Request request{session, packet.command, packet.body, nullptr};
    if (const Message* type = m_Game.RequestType(packet.command)) {
        std::shared_ptr<Message> message(type->New());
        if (message->ParseFromString(packet.body)) request.message = std::move(message);
    }
    m_Requests.push_back(request);

    if (const auto held = m_Held.find(packet.command); held != m_Held.end()) {
        held->second.push_back(request);
    } else {
        Serve(request);
    }
}

void TestServer::Serve(const Request& request) {
    std::deque<std::string>& answers = m_Answers[request.command];
    // Looked up only on serving, so an answer queued while the request was held still applies.
    if (answers.empty()) return m_Game.Receive(request.session, {request.command, request.body});
    m_Network.Send(request.session, request.command, answers.front());
    answers.pop_front();
}

}  // namespace Server
