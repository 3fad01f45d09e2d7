#pragma once

#include <deque>
#include <vector>

#include "Server/Server.h"

namespace Server {

/// The local server with the levers that a test needs: it remembers requests, and can be slow, contrary or gone.
class TestServer : public LocalServer {
public:
    /// The password of the accounts that `AddCharacter` makes.
    static constexpr const char* kPassword = "lamplighter";

    struct Request {
        SessionId session;
        NET::CommandId command;
        std::string body;
        std::shared_ptr<const Message> message;  ///< Null when no feature handles the id, or the body is malformed.
    };

    /// A loopback address that no other process picks, so that tests run side by side on the same ports.
    static std::string PrivateHost();

    explicit TestServer(const Options& options = {.host = PrivateHost(), .welcomesPlayers = false})
        : LocalServer(options) {}

    const std::string& Host() const { return m_Game.GetOptions().host; }

    /// Makes the account too, if need be. Edit the character freely until it enters the game; after that go through
    /// `GetGame()`, which tells the client.
    Character& AddCharacter(const std::string& account, const NewCharacter& wanted);

    /// Everything received since `ForgetRequests`, oldest first, held and refused requests included.
    const std::vector<Request>& Requests() const { return m_Requests; }
    void ForgetRequests() { m_Requests.clear(); }

    /// The requests of one type: `Received<pb::RequestSellItem>()`.
    template <class T>
    std::vector<T> Received() const {
        std::vector<T> found;
        for (const Request& request : m_Requests) {
            if (const auto* message = dynamic_cast<const T*>(request.message.get())) found.push_back(*message);
        }
        return found;
    }

    /// Sends to every open connection, in the game or not. `Game::Send` reaches one character.
    void Push(int type, int op, const Message& message) { PushBody(type, op, message.SerializeAsString()); }
    void PushBody(int type, int op, const std::string& body);

    /// Requests under this id wait, unanswered and without effect, until `Release`.
    void Hold(int type, int op);
    void Release(int type, int op);

    /// The next request under this id gets `answer` and has no other effect.
    void AnswerNext(int type, int op, const Message& answer);

    void DropConnections();
    /// Sends `lastBytes` on every connection, then nothing more until `Speak`, leaving the connections open. What
    /// comes meanwhile is received and goes unanswered.
    void FallSilent(std::string_view lastBytes = {});
    void Speak() { m_Network.SetSilent(false); }
    /// Connections that are open stay so. `Listen` opens the ports again.
    void StopListening();
    void StopListening(std::uint16_t port) { m_Network.StopListening(port); }

    /// Whether the connection that a client describes is open, the server has handled or held all that the client
    /// sent, and the client has taken all the packets that the server sent and received every byte, also those of a
    /// packet cut short.
    bool IsSettled(const NET::Traffic& client) const;

private:
    void OnPacket(SessionId session, const NET::stNetPacket& packet) override;
    void Serve(const Request& request);

    std::vector<Request> m_Requests;
    std::map<NET::CommandId, std::vector<Request>> m_Held;
    std::map<NET::CommandId, std::deque<std::string>> m_Answers;
};

}  // namespace Server
