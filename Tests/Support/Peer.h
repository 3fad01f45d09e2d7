#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Net/StreamSocket.h"
#include "ProtoCommon/ProtoLogin.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "ProtoCommon/ProtoSelectChar.pb.h"
#include "Server/TestServer.h"

/// A scripted client on a real socket: the other player of a journey, or the only one of a server test. It polls the
/// server itself, so when a call returns the server has dealt with it and all answers are here.
///
///     Peer bob(server);
///     bob.EnterWorld(server.AddCharacter("bob", {.name = "Bob"}));
///     auto mails = bob.Ask<pb::ResponseGetMail>(pb::MSG_MAIL, pb::OP_GET_MAILS, pb::RequestGetMail());
class Peer {
public:
    explicit Peer(Server::TestServer& server) : m_Server(server) {}

    /// All the way in, with a character made by `TestServer::AddCharacter`. What came on the way stays received.
    void EnterWorld(const Server::Character& character);
    /// What a client does after every map load.
    void StartGame();

    // The steps of `EnterWorld`.
    pb::ResponseLogin Login(const std::string& account, const std::string& password = Server::TestServer::kPassword);
    pb::ResponseGetCharList EnterZone(int zone = Server::kDefaultZone);
    pb::ResponseEnterGame EnterGame(int characterId);

    bool Connect(std::uint16_t port);
    void Disconnect();
    bool IsConnected();

    void Send(int type, int op, const Server::Message& request);
    /// One packet, however malformed.
    void SendBytes(std::string_view packet);

    /// Sends a request and returns the one answer under its id. Any other number of answers fails the test.
    template <class Answer>
    Answer Ask(int type, int op, const Server::Message& request) {
        const std::size_t before = Received<Answer>(type, op).size();
        Send(type, op, request);
        EXPECT_EQ(Received<Answer>(type, op).size(), before + 1) << "answers to " << request.GetTypeName();
        return Last<Answer>(type, op);
    }

    /// Everything that came under an id since `Forget`, oldest first.
    template <class T>
    std::vector<T> Received(int type, int op) {
        std::vector<T> messages;
        for (const NET::stNetPacket& packet : Packets()) {
            if (packet.command != NET::MakeCommandId(type, op)) continue;
            EXPECT_TRUE(messages.emplace_back().ParseFromString(packet.body));
        }
        return messages;
    }

    /// The newest of them. None fails the test.
    template <class T>
    T Last(int type, int op) {
        const std::vector<T> messages = Received<T>(type, op);
        EXPECT_FALSE(messages.empty()) << "no " << T().GetTypeName() << " came";
        return messages.empty() ? T() : messages.back();
    }

    /// The newest update of a property. None fails the test.
    pb::PropData Property(pb::PropType property);

    const std::vector<NET::stNetPacket>& Packets();
    std::vector<NET::CommandId> Commands();
    void Forget();

private:
    /// Runs the server and reads until nothing is in flight, or the connection has ended.
    void Settle();
    void Read();

    Server::TestServer& m_Server;
    StreamSocket m_Socket;
    bool m_Connected = false;
    NET::PacketReader m_Reader;
    NET::Traffic m_Traffic;
    std::vector<NET::stNetPacket> m_Packets;
    std::string m_Account;
    std::uint32_t m_LoginKey = 0;
};
