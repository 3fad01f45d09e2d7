/*
 * Checks the server harness on which the other tests rest: listening, closing, buffering and
 * holding back packets, per-character state and the clock. Ping and Echoes serve as a simple
 * probe, since an answer carries the timestamp of its request and shows which pings came through
 * and in what order. The clock test stands apart and needs neither a server nor a connection.
 */
#include "Tests/Server/ServerTest.h"

#include "Store/RaceTables.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

void Ping(Peer& peer, unsigned timestamp) {
    pb::RequestCheckPing ping;
    ping.set_timestamp(timestamp);
    peer.Send(pb::MSG_CHARDATA, pb::OP_CHECK_PING, ping);
}

std::vector<unsigned> Echoes(Peer& peer) {
    std::vector<unsigned> timestamps;
    for (const auto& echo : peer.Received<pb::ResponseCheckPing>(pb::MSG_CHARDATA, pb::OP_CHECK_PING)) {
        timestamps.push_back(echo.timestamp());
    }
    return timestamps;
}

TEST_F(ServerTest, ListensOnLoopbackOnlyAndNamesAPortInUse) {
    // The fixture's server already listens on the default ports of this host. Listen returns an
    // error text on failure and nothing on success.
    EXPECT_THAT(LocalServer({.host = m_Server.Host()}).Listen(), Optional(HasSubstr("already in use")));
    for (const char* host : {"0.0.0.0", "192.168.1.2", "example.org"}) {
        EXPECT_THAT(LocalServer({.host = host}).Listen(), Optional(HasSubstr("not a loopback address")));
    }
}

TEST_F(ServerTest, AMalformedPacketClosesThatConnectionOnly) {
    Enter(m_Peer, {.name = "Ann"});
    const Character& bob = m_Server.AddCharacter("bob", {.name = "Bob"});
    // The s suffix keeps the zero bytes inside the text; as plain C strings these would end at the
    // first one.
    for (const std::string& packet : {"\0\x36\x01\xFF\xFF"s, "\x01\x36\x01\x04\0junk"s, "\0\x36\x01\x01\0\x08"s}) {
        Peer vandal(m_Server);
        // Bob can enter again in each round because the closed connection has taken him offline.
        vandal.EnterWorld(bob);
        vandal.SendBytes(packet);
        EXPECT_FALSE(vandal.IsConnected());
        EXPECT_FALSE(bob.IsOnline());
    }
    // A well-formed packet under MSG_OTHER does not cost Ann her connection, as the ping after it
    // is still answered.
    m_Peer.Send(pb::MSG_OTHER, 1, pb::RequestCheckPing());
    Ping(m_Peer, 7);
    EXPECT_THAT(Echoes(m_Peer), ElementsAre(7));
}

TEST_F(ServerTest, AClientThatReadsLateMissesNothing) {
    constexpr std::size_t kMoreThanTheSocketHolds = 120;
    ASSERT_TRUE(m_Peer.Connect(m_Game.GetOptions().zonePort));
    std::string noise(NET::kMaxBodySize, 0);
    for (char& byte : noise) byte = static_cast<char>(m_Game.Random(0, 255));
    // The client reads nothing while these are pushed, so what the socket cannot take has to wait
    // on the server. Random bytes make a lost or shifted piece visible.
    for (std::size_t i = 0; i < kMoreThanTheSocketHolds; ++i) m_Server.PushBody(pb::MSG_OTHER, 1, noise);

    EXPECT_TRUE(m_Peer.Packets() == std::vector<NET::stNetPacket>(kMoreThanTheSocketHolds, {0x9601, noise}));
}

TEST_F(ServerTest, TheStartOfAPacketIsInFlightUntilTheClientHasItsBytes) {
    StreamSocket client;
    ASSERT_TRUE(client.Open(m_Server.Host().c_str(), m_Game.GetOptions().zonePort));
    NET::Traffic heard{.clientPort = client.GetLocalPort()};
    // Accepting takes an unknown number of polls, so this waits for it, but gives up after 1000.
    for (int polls = 0; polls < 1000 && !m_Server.IsSettled(heard); ++polls) m_Server.Poll(1ms);
    ASSERT_TRUE(m_Server.IsSettled(heard)) << "the connection is accepted";

    const std::string start = "\0\x96\x01"s;
    m_Server.FallSilent(start);
    EXPECT_FALSE(m_Server.IsSettled(heard));
    // Settled means the client has as many bytes as the server sent. Three went out, and the
    // server cannot know of their arrival until the client's count says so.
    heard.bytesToClient = start.size();
    EXPECT_TRUE(m_Server.IsSettled(heard));
}

TEST_F(ServerTest, AnswersCanBeHeldBackAndReplaced) {
    ASSERT_TRUE(m_Peer.Connect(m_Game.GetOptions().zonePort));
    m_Server.Hold(pb::MSG_CHARDATA, pb::OP_CHECK_PING);
    Ping(m_Peer, 1);
    Ping(m_Peer, 2);
    EXPECT_THAT(Echoes(m_Peer), IsEmpty());

    pb::ResponseCheckPing other;
    other.set_timestamp(99);
    // Replaces the first held answer, the one to ping 1. Release then sends 99 and 2 in their old
    // order, and ping 3 is answered directly. The recorded request still says 1, because only the
    // answer was exchanged.
    m_Server.AnswerNext(pb::MSG_CHARDATA, pb::OP_CHECK_PING, other);
    m_Server.Release(pb::MSG_CHARDATA, pb::OP_CHECK_PING);
    Ping(m_Peer, 3);
    EXPECT_THAT(Echoes(m_Peer), ElementsAre(99, 2, 3));
    ASSERT_EQ(m_Server.Received<pb::RequestCheckPing>().size(), 3u);
    EXPECT_EQ(m_Server.Received<pb::RequestCheckPing>()[0].timestamp(), 1u);
}

TEST_F(ServerTest, CanGoAwayAndComeBack) {
    const Character& ann = Enter(m_Peer, {.name = "Ann"});
    m_Server.StopListening();
    m_Server.DropConnections();
    // The poll lets the server deal with the dropped connections, which takes Ann offline.
    m_Server.Poll();
    EXPECT_FALSE(m_Peer.IsConnected() || ann.IsOnline());
    EXPECT_FALSE(m_Peer.Connect(m_Game.GetOptions().loginPort));

    ASSERT_EQ(m_Server.Listen(), std::nullopt);
    m_Peer.EnterWorld(ann);
    EXPECT_TRUE(ann.onMap);
}

TEST_F(ServerTest, TablesAreLoadedOnceAndEachCharacterHasItsOwnState) {
    const auto* race = m_Game.Table<Store::RaceCommonInfo>().Item(0);
    ASSERT_NE(race, nullptr);
    // The same address twice shows that the table was not loaded anew.
    EXPECT_EQ(m_Game.Table<Store::RaceCommonInfo>().Item(0), race);

    const auto residents = m_Game.Residents();
    // State is kept by type for each character and starts empty, so the second resident does not
    // see the 7.
    residents[0]->State<std::vector<int>>().push_back(7);
    EXPECT_THAT(residents[0]->State<std::vector<int>>(), ElementsAre(7));
    EXPECT_THAT(residents[1]->State<std::vector<int>>(), IsEmpty());
}

TEST(ServerClock, OneLongStepRunsEachTimerAtItsOwnMoment) {
    Clock clock(/*startTime=*/1000);
    std::vector<double> moments;
    const auto note = [&] { moments.push_back(clock.Now()); };
    clock.After(5, note);
    clock.After(11, note);
    const Clock::TimerId cancelled = clock.After(4, note);
    // Runs at moment 1, so its inner timer is due at 1 + 2 = 3, not two seconds after the whole
    // step. It also cancels the timer due at 4 before that moment comes.
    clock.After(1, [&] {
        clock.After(2, note);
        clock.Cancel(cancelled);
    });

    clock.Advance(10.5);
    EXPECT_THAT(moments, ElementsAre(3, 5));
    // Now counts from zero, while Time adds the start: 1000 + 10.5, cut to whole seconds. The
    // timer due at 11 has not run yet.
    EXPECT_EQ(clock.Time(), 1010);
}

}  // namespace
}  // namespace Server
