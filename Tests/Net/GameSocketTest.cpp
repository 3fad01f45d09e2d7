// Also built under ThreadSanitizer, without the project's libraries: hence protobuf's own messages.
#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <zlib.h>

#include <filesystem>
#include <set>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Net/Dispatch.h"
#include "Net/GameSocket.h"

namespace NET {
namespace {

using namespace std::literals;
using google::protobuf::BytesValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSubsetOf;

constexpr const char* kHost = "127.0.0.1";
constexpr CommandId kCommand = 0x3402;
// The longest that one frame waits for input. When it runs out the test fails instead of hanging.
constexpr auto kPatience = 20s;

// Builds a packet as it goes over the wire: a header of five bytes, then the body. The length
// field has 16 bits, so a body must stay below 65536 bytes to be announced truthfully.
std::string Framed(CommandId command, const std::string& body, std::uint8_t flags = 0) {
    const auto header = PacketHeader{flags, command, static_cast<std::uint16_t>(body.size())}.Encode();
    return std::string(header.begin(), header.end()) + body;
}

std::string Deflated(const std::string& body) {
    // compressBound gives room for the worst case; compress then sets `size` to what it used, and
    // the rest is cut off.
    uLongf size = compressBound(body.size());
    std::string packed(size, 0);
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return Framed(kCommand, packed.substr(0, size), PACKET_FLAG_COMPRESSED);
}

BytesValue Request(const std::string& value) {
    BytesValue request;
    request.set_value(value);
    return request;
}

/// A request that serialises to `size` bytes, of which a tag and a length take four.
BytesValue LargeRequest(std::size_t size, char fill = 'x') {
    // The four bytes are one for the tag and three for the length, which holds for values from
    // 16384 to 2097151 bytes. A size of 65530 thus carries 65526 characters.
    return Request(std::string(size - 4, fill));
}

// Other parts of the process may open and close descriptors of their own meanwhile, so a test compares sets.
std::set<int> OpenDescriptors() {
    // Linux lists the descriptors of a process here, among them the one that reads the list.
    std::set<int> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        open.insert(std::stoi(entry.path().filename().string()));
    }
    return open;
}

// Plays the server with plain sockets on the loopback while the GameSocket under test is the
// client. The fixture is also the socket's event handler, and it records events, packets and log
// lines for the tests to compare.
class Connection : public testing::Test, protected SocketEventHandler {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free one, which is then read back.
        ASSERT_TRUE(m_Listener.Create(AF_INET, SOCK_STREAM, 0) && m_Listener.Bind(0, kHost) && m_Listener.Listen(8));
        m_Port = m_Listener.GetLocalPort();
        m_Socket.setEventHandler(this);
        // Without this the socket has no command id for the tests' requests and refuses to send
        // them.
        regProtoMsg(kCommand, BytesValue());
        // The sink is called from the receive thread as well, so the log is shared under a lock.
        m_PreviousSink = Engine::SetLogSink([this](Engine::LogLevel, std::string_view line) {
            const std::lock_guard lock(m_LogLock);
            m_Log.emplace_back(line);
        });
    }

    void TearDown() override {
        // The socket goes first: its thread may still log, and the sink writes into this fixture.
        GameSocket::deleteInstance();
        releaseMsgHandler();
        Engine::SetLogSink(std::move(m_PreviousSink));
        Engine::Clock::Unfreeze();
    }

    /// Every line logged since the last call; the receive thread logs too.
    std::vector<std::string> TakeLog() {
        const std::lock_guard lock(m_LogLock);
        return std::exchange(m_Log, {});
    }

    void onConnected() override { m_Events.push_back("connected"); }
    void onConnectFailed() override { m_Events.push_back("failed"); }
    void onDisconnect(bool lost) override {
        m_Events.push_back(lost ? "lost" : "closed");
        // Connects from inside the event itself, which the socket has to bear.
        if (lost && m_RetryWhenLost) Connect();
    }

    void Connect() {
        ASSERT_TRUE(m_Socket.connect("localhost", m_Port));
        // The system completes the handshake while the connection waits in the listener's queue,
        // so connecting first and accepting afterwards does not block. Without the delay switched
        // off, small writes could be held back and joined.
        ASSERT_TRUE(m_Listener.Accept(m_Peer) && m_Peer.setNoDelay());
    }

    void PeerSends(std::string_view bytes) {
        const int size = static_cast<int>(bytes.size());
        ASSERT_EQ(m_Peer.Send(bytes.data(), size), size);
    }

    std::string PeerReceives(std::size_t size) {
        std::string bytes(size, 0);
        // Waits for the full size unless the connection ends. What comes back is then shorter, and
        // it is empty on an error, whose negative result is raised to 0.
        bytes.resize(std::max(0, m_Peer.Recv(bytes.data(), static_cast<int>(size), MSG_WAITALL)));
        return bytes;
    }

    /// Runs frames until `done`; they dispatch the packets, or else collect them.
    void RunUntil(const std::function<bool()>& done, bool dispatch = false) {
        // Each turn stands for a frame of the game: wait for input, update, then handle the
        // packets. When they are collected, one is taken per turn.
        while (!done()) {
            ASSERT_TRUE(m_Socket.hasInput(kPatience));
            m_Socket.update();
            if (dispatch) {
                handlerSocketPacket();
            } else if (const auto packet = m_Socket.popPacket()) {
                m_Packets.push_back(*packet);
            }
        }
    }

    void RunUntilPackets(std::size_t count) {
        RunUntil([&] { return m_Packets.size() >= count; });
    }

    void RunUntilEvent(const std::string& event) {
        // Also waits until no input is left, so that packets received before the event are in
        // m_Packets when a test looks at them.
        RunUntil([&] { return !m_Events.empty() && m_Events.back() == event && !m_Socket.hasInput(); });
    }

    // A new instance for each test, since TearDown deletes the old one.
    GameSocket& m_Socket = *GameSocket::getInstance();
    StreamSocket m_Listener;
    StreamSocket m_Peer;
    std::uint16_t m_Port = 0;
    bool m_RetryWhenLost = false;
    std::vector<std::string> m_Events;
    std::vector<stNetPacket> m_Packets;
    Engine::LogSink m_PreviousSink;
    std::mutex m_LogLock;
    std::vector<std::string> m_Log;
};

TEST_F(Connection, ReceivesSplitCoalescedAndCompressedPackets) {
    Connect();
    const std::string text(5000, 'z');
    const std::string stream = Framed(1, "one") + Framed(2, "") + Deflated(text) + Framed(3, "three");

    // The first packet comes with half of the next header, the remainder a byte at a time, then all of it at once.
    PeerSends(stream.substr(0, 10));
    RunUntilPackets(1);
    for (const char byte : stream.substr(10)) PeerSends({&byte, 1});
    PeerSends(stream);
    // Four packets in the stream, sent twice.
    RunUntilPackets(8);

    const stNetPacket expected[] = {{1, "one"}, {2, ""}, {kCommand, text}, {3, "three"}};
    for (std::size_t i = 0; i < m_Packets.size(); ++i) EXPECT_EQ(m_Packets[i], expected[i % 4]) << i;
    // A short body must not hold on to a large receive buffer.
    EXPECT_LT(m_Packets[0].body.capacity(), 64u);
    EXPECT_EQ(m_Socket.getTraffic().toClient, 8u);
    // Traffic counts what went over the wire: headers included, and compressed bodies at their
    // packed size.
    EXPECT_EQ(m_Socket.getTraffic().bytesToClient, 2 * stream.size());
}

TEST_F(Connection, SendsOnlyRegisteredRequestsThatFit) {
    // There is no connection yet.
    EXPECT_FALSE(m_Socket.sendCmd(Request("early")));
    Connect();
    // This type was never registered, so it has no command id.
    EXPECT_FALSE(m_Socket.sendCmd(google::protobuf::BoolValue()));
    // One byte more than the largest body. The request is refused as a whole and nothing of it is
    // sent.
    EXPECT_FALSE(m_Socket.sendCmd(LargeRequest(65531)));
    EXPECT_TRUE(m_Socket.sendCmd(Request("")));
    EXPECT_TRUE(m_Socket.sendCmd(LargeRequest(65530)));

    // An empty value serialises to no bytes, so the two headers follow each other directly. The
    // length has its low byte first: FA FF is 0xFFFA, or 65530.
    EXPECT_EQ(PeerReceives(10), "\0\x34\x02\0\0"s + "\0\x34\x02\xFA\xFF"s);
    EXPECT_TRUE(PeerReceives(65530) == LargeRequest(65530).SerializeAsString());
    // Refused requests are not counted.
    EXPECT_EQ(m_Socket.getTraffic().toServer, 2u);
}

// The peer parses the request and, finding a string that is no UTF-8, drops the connection.
TEST_F(Connection, SendsNoRequestWithAStringThatIsNoText) {
    constexpr CommandId kTextCommand = 0x4701;
    regProtoMsg(kTextCommand, google::protobuf::StringValue());
    google::protobuf::StringValue request;
    Connect();
    // Drops the lines logged while connecting, so that the next look finds the refusal alone.
    TakeLog();
    // The byte FF occurs nowhere in UTF-8.
    request.set_value("ann\xFF");
    EXPECT_FALSE(m_Socket.sendCmd(request));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("StringValue")));
    request.set_value("ann\uFFFD");
    EXPECT_TRUE(m_Socket.sendCmd(request));

    // The replacement character takes three bytes, so the string has 6, the body 8 with its tag
    // and length, and the packet 13 with its header.
    EXPECT_EQ(PeerReceives(13),
              "\0\x47\x01\x08\0"
              "\x0A\x06"
              "ann\xEF\xBF\xBD"s);
    EXPECT_EQ(m_Socket.getTraffic().toServer, 1u);
}

TEST_F(Connection, ASlowPeerGetsEverythingInOrderAndCannotHoldUpClose) {
    constexpr int kMoreThanTheSocketHolds = 200;
    Connect();
    // Queues about 12 MB while nobody reads. The test reads on this same thread, so a sendCmd that
    // waited for the peer would never return. Each request is filled with a different byte, which
    // shows any change of order.
    for (int i = 0; i < kMoreThanTheSocketHolds; ++i) m_Socket.sendCmd(LargeRequest(60000, static_cast<char>(i)));
    for (int i = 0; i < kMoreThanTheSocketHolds; ++i) {
        const std::string expected = Framed(kCommand, LargeRequest(60000, static_cast<char>(i)).SerializeAsString());
        ASSERT_TRUE(PeerReceives(expected.size()) == expected) << i;
    }

    // This time the peer never reads, so the close has to finish with data still unsent.
    for (int i = 0; i < kMoreThanTheSocketHolds; ++i) m_Socket.sendCmd(LargeRequest(60000));
    m_Socket.close();
    RunUntilEvent("closed");
}

TEST_F(Connection, TheLargestBodyArrivesAndAnythingWorseLosesTheConnectionWithItsReason) {
    const std::string largest(65530, 'x');
    const std::pair<std::string, const char*> bad[] = {
        {"\0\x34\x02\xFB\xFF"s, "packet announced a body of more than 65530 bytes"},
        {Deflated(largest + 'x'), "compressed body did not inflate"},
        {Deflated(std::string(100000, 'x')), "compressed body did not inflate"},
        {Framed(kCommand, "not zlib", PACKET_FLAG_COMPRESSED), "compressed body did not inflate"},
    };
    for (const auto& [packet, reason] : bad) {
        m_Events.clear();
        m_Packets.clear();
        Connect();
        // Two good packets go ahead of the bad one in the same write, and they must still arrive.
        PeerSends(Framed(kCommand, largest) + Deflated(largest) + packet);
        RunUntilEvent("lost");

        EXPECT_TRUE(m_Packets == std::vector<stNetPacket>(2, {kCommand, largest}));
        EXPECT_THAT(m_Events, ElementsAre("connected", "lost"));
        // Nothing can be read any more, because the client has ended the connection from its side.
        EXPECT_EQ(PeerReceives(1), "");
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(fmt::format("localhost:{} was lost: a ", m_Port) + reason)));
    }
}

TEST_F(Connection, APeerThatResetsTheConnectionIsLostWithTheReason) {
    Connect();
    ASSERT_TRUE(m_Socket.sendCmd(Request("unread")));
    char byte = 0;
    // Peeking waits until the request has arrived but leaves it unread, which the reset depends
    // on.
    ASSERT_EQ(m_Peer.Recv(&byte, 1, MSG_PEEK), 1);
    // Closing with unread bytes resets the connection.
    m_Peer.Close();
    RunUntilEvent("lost");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("was lost: Connection reset by peer")));
}

// The connection is judged by what it owes. Silence alone is no fault; silence after a request, or
// in the middle of a packet, is one.
TEST_F(Connection, ALinkIsLostWhenItOwesAnAnswerOrTheRestOfAPacketAndBringsNothing) {
    struct Case {
        const char* name;
        // Whether the client sends a request first. `answer` is what the peer sends back, and
        // `lost` whether the silence should end the connection.
        bool ask;
        std::string answer;
        bool lost;
    };
    const Case cases[] = {
        {"idle", false, "", false},
        {"answered", true, Framed(1, "answer"), false},
        {"unanswered", true, "", true},
        {"a packet cut off", false, Framed(1, "whole") + Framed(2, "cut off").substr(0, 5), true},
        {"an answer cut off", true, Framed(1, "whole") + Framed(2, "cut off").substr(0, 8), true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // With the clock frozen the silence is measured by hand, and no test has to sit through
        // it.
        Engine::Clock::Freeze(std::chrono::system_clock::now());
        m_Socket.close();
        // Lets the last round's connection finish reporting before its events are thrown away.
        RunUntil([&] { return !m_Socket.hasInput(); });
        m_Events.clear();
        m_Packets.clear();
        Connect();
        if (test.ask) {
            ASSERT_TRUE(m_Socket.sendCmd(Request("anyone there?")));
            // Reading the request on the far side proves that it has left before the clock moves.
            PeerReceives(Framed(kCommand, Request("anyone there?").SerializeAsString()).size());
        }
        if (!test.answer.empty()) {
            // A small write on the loopback arrives in one piece, so the cut-off part comes with the whole packet.
            PeerSends(test.answer);
            RunUntilPackets(1);
        }
        TakeLog();

        // The limit is 15 s: after 14 the connection must still stand, and the 2 s below bring it
        // to 16.
        for (const auto step : {0s, kSilenceLimit - 1s}) {
            Engine::Clock::Advance(step);
            m_Socket.update();
        }
        EXPECT_TRUE(m_Socket.isConnected());
        Engine::Clock::Advance(2s);
        m_Socket.update();
        EXPECT_EQ(m_Socket.isConnected(), !test.lost);
        EXPECT_EQ(m_Socket.isAnswerDue(), test.lost);
        EXPECT_EQ(m_Socket.takeFault(), test.lost ? LinkFault::Silent : LinkFault::None);
        EXPECT_EQ(m_Socket.takeFault(), LinkFault::None) << "a fault is taken once";
        if (test.lost) {
            EXPECT_THAT(m_Events, ElementsAre("connected", "lost"));
            EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("was lost: nothing came for 15 s while an answer was due")));
        } else {
            // A link that owes nothing may stay silent for any time, here another 150 s.
            Engine::Clock::Advance(10 * kSilenceLimit);
            m_Socket.update();
            EXPECT_TRUE(m_Socket.isConnected());
            EXPECT_THAT(TakeLog(), IsEmpty());
        }
    }
}

TEST_F(Connection, AFailedConnectIsReportedAFrameAfterTheCloseAndKeepsNoDescriptor) {
    Connect();
    m_Listener.Close();
    // Taken while the first connection is open, so its descriptor is in this set and must be
    // missing from the later one.
    const auto before = OpenDescriptors();
    TakeLog();
    // The listener is closed, so the port refuses. Even an attempt that fails gives up the earlier
    // connection.
    EXPECT_FALSE(m_Socket.connect(kHost, m_Port));
    EXPECT_EQ(m_Socket.takeFault(), LinkFault::Unreachable);
    EXPECT_FALSE(m_Socket.connect("", m_Port));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(fmt::format("{}:{}: Connection refused", kHost, m_Port)),
                                       HasSubstr(fmt::format(":{}: the name does not resolve", m_Port))));
    const auto after = OpenDescriptors();
    EXPECT_THAT(after, IsSubsetOf(before));
    EXPECT_LT(after.size(), before.size()) << "the earlier connection is closed";
    EXPECT_FALSE(m_Socket.isConnected());
    m_Socket.close();

    for (std::size_t frames = 1; frames <= 4; ++frames) {
        // An update delivers one event, so the four come in four frames, in the order in which
        // they arose. The close just before has no connection to end and adds none.
        m_Socket.update();
        EXPECT_EQ(m_Events.size(), frames);
    }
    EXPECT_THAT(m_Events, ElementsAre("connected", "closed", "failed", "failed"));
    EXPECT_FALSE(m_Socket.hasInput());
}

TEST_F(Connection, AHostThatNeverAnswersIsGivenUpWithinSeconds) {
    // A listener with a full queue of connections ignores the handshakes of any more.
    StreamSocket deaf, waiting;
    ASSERT_TRUE(deaf.Create(AF_INET, SOCK_STREAM, 0) && deaf.Bind(0, kHost) && deaf.Listen(0));
    // Takes up the only place in the queue, so the next handshake goes unanswered.
    ASSERT_TRUE(waiting.Open(kHost, deaf.GetLocalPort()));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_Socket.connect(kHost, deaf.GetLocalPort()));
    // The attempt blocks the caller, so its length is bounded: the socket's own patience plus 2 s
    // for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, StreamSocket::kConnectPatience + 2s);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Connection timed out")));
    m_Socket.update();
    EXPECT_THAT(m_Events, ElementsAre("failed"));
}

TEST_F(Connection, APeerThatVanishesIsLostOnceAndItsLastWordsArrive) {
    Connect();
    // The second packet is incomplete and must not be handed out.
    PeerSends(Framed(1, "goodbye") + Framed(2, "cut off").substr(0, 8));
    m_Peer.Close();
    // Writing to a peer that is gone fails, and on Linux it can raise a signal that ends the
    // process. However many writes fail, the loss is reported once.
    for (int i = 0; i < 100; ++i) m_Socket.sendCmd(Request("anyone there?"));
    RunUntilEvent("lost");

    EXPECT_THAT(m_Packets, ElementsAre(stNetPacket{1, "goodbye"}));
    EXPECT_EQ(m_Socket.takeFault(), LinkFault::Lost);
    EXPECT_FALSE(m_Socket.sendCmd(Request("")));
    // After a loss there is nothing left to close, so this must not queue a second event.
    m_Socket.close();
    EXPECT_FALSE(m_Socket.hasInput());
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("was lost: the server closed it")));
}

TEST_F(Connection, HandlersMayConnectAndClose) {
    std::vector<std::string> seen;
    bindParsingHandler(kCommand, BytesValue::default_instance(), [&](const google::protobuf::Message& message) {
        // The cast holds because the handler is bound with BytesValue as its prototype.
        const std::string& order = static_cast<const BytesValue&>(message).value();
        if (order == "move") Connect();
        if (order == "leave") m_Socket.close();
        seen.push_back(order);
    });
    const auto order = [](const char* text) { return Framed(kCommand, Request(text).SerializeAsString()); };

    Connect();
    // All three come in one write. The unbound packet is passed over, and `move` connects anew
    // from inside its handler, so `stale` belongs to a connection that is gone and must not be
    // handled.
    PeerSends(Framed(0x3499, "unbound") + order("move") + order("stale"));
    RunUntil([&] { return !seen.empty(); }, /*dispatch=*/true);

    // From here the loss event itself connects again, which makes the events so far: connected,
    // closed, connected, lost, connected.
    m_RetryWhenLost = true;
    m_Peer.Close();
    RunUntil([&] { return m_Events.size() == 5; }, /*dispatch=*/true);

    PeerSends(order("leave") + order("stale"));
    RunUntil([&] { return m_Events.size() == 6; }, /*dispatch=*/true);
    EXPECT_THAT(seen, ElementsAre("move", "leave"));
    EXPECT_THAT(m_Events, ElementsAre("connected", "closed", "connected", "lost", "connected", "closed"));
}

TEST_F(Connection, ClosingStraightAfterConnectingNeverHangsOrLeaks) {
    m_Socket.setEventHandler(nullptr);
    const auto before = OpenDescriptors();
    // Many rounds, because closing races with a receive thread that has only just begun.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(m_Socket.connect(kHost, m_Port));
        m_Socket.close();
        // The connection waits in the queue even though the client has already closed it. Were it
        // not accepted, the queue of 8 would soon fill up.
        ASSERT_TRUE(m_Listener.Accept(m_Peer));
    }
    // The peer still holds the last accepted connection, which would otherwise show up as a new
    // descriptor.
    m_Peer.Close();
    EXPECT_THAT(OpenDescriptors(), IsSubsetOf(before));

    m_Socket.setEventHandler(this);
    m_Socket.update();
    EXPECT_THAT(m_Events, IsEmpty()) << "nothing is queued without a handler";
}

TEST_F(Connection, ARequestSentJustBeforeClosingStillLeaves) {
    for (int i = 0; i < 50; ++i) {
        // No frame runs between connecting, sending and closing, so the request has to leave
        // without any help from update.
        m_Socket.connectWithThread(kHost, m_Port);
        m_Socket.sendCmd(Request("save"));
        m_Socket.close();
        ASSERT_TRUE(m_Listener.Accept(m_Peer));
        // Asks for more than the 11 bytes due, so the read ends only when the connection does.
        // This shows both that nothing else was sent and that the close went through.
        ASSERT_EQ(PeerReceives(100), Framed(kCommand, "\x0A\x04save"));
    }
}

TEST_F(Connection, AnIdleConnectionSleeps) {
    // Voluntary context switches count how often the threads of the process went to sleep, and
    // std::clock how much processor time they used.
    const auto usage = [] {
        rusage now{};
        getrusage(RUSAGE_SELF, &now);
        return std::pair(now.ru_nvcsw, std::clock());
    };
    Connect();
    const auto [wakeUpsBefore, cpuBefore] = usage();
    std::this_thread::sleep_for(300ms);
    const auto [wakeUps, cpu] = usage();

    // A thread that polled every 5 ms would wake 60 times in the 300 ms.
    EXPECT_LT(wakeUps - wakeUpsBefore, 50);
    // The limit is a tenth of a second, while a thread that spun without sleeping would use up to
    // 0.3 s.
    EXPECT_LT(cpu - cpuBefore, CLOCKS_PER_SEC / 10);
    m_Socket.closeWithThread();
    EXPECT_FALSE(m_Socket.isConnected());
}

}  // namespace
}  // namespace NET
