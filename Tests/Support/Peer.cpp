/*
 * Plays a client by writing to a socket and running the server in turns. What is sent goes through
 * SendBytes, and Settle then polls the server and reads until its view and the counts in m_Traffic
 * agree. Read puts whole packets into m_Packets, where the lookups find them. Login, EnterZone and
 * EnterGame must come in that order, since they build on the account, key and connection left by
 * the step before.
 */
#include "Tests/Support/Peer.h"

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;

// A failed ASSERT leaves just this function, so later steps are skipped but the calling test goes
// on unless it checks.
void Peer::EnterWorld(const Server::Character& character) {
    ASSERT_EQ(Login(character.account).result(), pb::LOGIN_ERROR_SUCCESS);
    ASSERT_EQ(EnterZone(character.zone).result(), 0);
    ASSERT_EQ(EnterGame(character.id).result(), pb::ENTER_GAME_ERROR_SUCCESS);
    StartGame();
}

void Peer::StartGame() {
    Ask<pb::ResponseStartGame>(pb::MSG_CHARDATA, pb::OP_START_GAME, pb::RequestStartGame());
}

pb::ResponseLogin Peer::Login(const std::string& account, const std::string& password) {
    EXPECT_TRUE(Connect(m_Server.GetGame().GetOptions().loginPort));
    pb::RequestLogin request;
    request.set_version(Server::kProtocolVersion);
    request.set_account(account);
    request.set_password(password);
    auto answer = Ask<pb::ResponseLogin>(pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN, request);
    m_Account = account;
    m_LoginKey = answer.login_key();
    return answer;
}

// Asks on the login connection for the zone's address, then connects there. The new connection has
// to present the account and key again.
pb::ResponseGetCharList Peer::EnterZone(int zone) {
    pb::RequestEnterServer enter;
    enter.set_account(m_Account);
    enter.set_login_key(m_LoginKey);
    enter.set_zoneid(zone);
    const auto address = Ask<pb::ResponseEnterServer>(pb::MSG_LOGIN, pb::OP_LOGIN_ENTER_SERVER, enter);
    EXPECT_EQ(address.ip(), m_Server.Host());
    EXPECT_TRUE(Connect(static_cast<std::uint16_t>(address.port())));

    pb::RequestGetCharList list;
    list.set_version(Server::kProtocolVersion);
    list.set_account(m_Account);
    list.set_login_key(m_LoginKey);
    return Ask<pb::ResponseGetCharList>(pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST, list);
}

pb::ResponseEnterGame Peer::EnterGame(int characterId) {
    pb::RequestEnterGame request;
    request.set_charid(characterId);
    return Ask<pb::ResponseEnterGame>(pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME, request);
}

bool Peer::Connect(std::uint16_t port) {
    m_Connected = m_Socket.Open(m_Server.Host().c_str(), port);
    // A new stream starts with no half-read packet and with counts of zero. Packets already
    // received are kept until Forget.
    m_Reader = NET::PacketReader();
    m_Traffic = {.clientPort = m_Socket.GetLocalPort()};
    Settle();
    return m_Connected;
}

void Peer::Disconnect() {
    Settle();
    m_Socket.Close();
    m_Connected = false;
    // Waits for the server to notice the closing, seen by IsSettled turning false. Settle cannot
    // do this, as it returns at once when m_Connected is false.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (m_Server.IsSettled(m_Traffic) && std::chrono::steady_clock::now() < deadline) m_Server.Poll(1ms);
}

bool Peer::IsConnected() {
    Settle();
    return m_Connected;
}

void Peer::Send(int type, int op, const Server::Message& request) {
    const auto packet = NET::PacketWriter().Frame(NET::MakeCommandId(type, op), request.SerializeAsString());
    ASSERT_TRUE(packet) << request.GetTypeName() << " is too long";
    SendBytes(*packet);
}

void Peer::SendBytes(std::string_view packet) {
    const int size = static_cast<int>(packet.size());
    ASSERT_EQ(m_Socket.Send(packet.data(), size), size);
    // Counted before settling; otherwise the old counts could already match and the packet would
    // be left unread.
    ++m_Traffic.toServer;
    Settle();
}

pb::PropData Peer::Property(pb::PropType property) {
    pb::PropData newest;
    for (const auto& update : Received<pb::NotifyUpdateProperty>(pb::MSG_CHARDATA, pb::OP_UPDATE_PROPERTY)) {
        for (const pb::PropData& entry : update.props()) {
            // Goes on to the end, so a later entry replaces an earlier one, within one update too.
            if (entry.t() == property) newest = entry;
        }
    }
    EXPECT_EQ(newest.t(), property) << "no update of " << pb::PropType_Name(property) << " came";
    return newest;
}

// The vector grows whenever something is read, so iterators into it hold only until the next call
// that settles.
const std::vector<NET::stNetPacket>& Peer::Packets() {
    Settle();
    return m_Packets;
}

std::vector<NET::CommandId> Peer::Commands() {
    std::vector<NET::CommandId> commands;
    for (const NET::stNetPacket& packet : Packets()) commands.push_back(packet.command);
    return commands;
}

void Peer::Forget() {
    // Takes in answers still under way, which would otherwise turn up after the clearing.
    Settle();
    m_Packets.clear();
}

void Peer::Settle() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The first round does not wait, so traffic that is ready costs no time; later rounds give the
    // server 1 ms. A connection that ends also ends the loop.
    for (auto patience = 0ms; m_Connected; patience = 1ms) {
        m_Server.Poll(patience);
        Read();
        if (m_Server.IsSettled(m_Traffic)) return;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the server does not answer";
    }
}

void Peer::Read() {
    char buffer[4096];
    int size = 0;
    while ((size = m_Socket.Recv(buffer, sizeof buffer)) > 0) {
        m_Reader.Feed(std::string_view(buffer, size));
        m_Traffic.bytesToClient += size;
    }
    // The last size tells an empty socket from an ended one. Packets are still taken out below, so
    // what came just before the end is not lost.
    m_Connected = !StreamSocket::checkSocketError(size);
    while (auto packet = m_Reader.Next()) {
        m_Packets.push_back(std::move(*packet));
        ++m_Traffic.toClient;
    }
}
