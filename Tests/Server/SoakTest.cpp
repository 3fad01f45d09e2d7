#include <sanitizer/allocator_interface.h>

#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Server/Rules/WorldRules.h"
#include "Tests/Server/ServerTest.h"

namespace Server {
namespace {

constexpr int kMeadow = 1002;
/// Of the server's time, in which its clients walk, ping and are fought by monsters.
constexpr double kWarmUpSeconds = 60;
constexpr double kPlayedSeconds = 15 * 60;
constexpr double kRound = 0.5;
/// What may come and go in the allocator from one moment to the next: a few answers in flight, a drop on the ground.
constexpr std::ptrdiff_t kSlackBytes = 64 * 1024;

/// Two players for minutes of the server's time: one walks to and fro in the town, the other stands among the
/// meadow's monsters. Both ping as the client does.
class Soak : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Enter(m_Peer, {.name = "Ann"});
        Character& bob = Enter(m_Other, {.name = "Bob", .level = 60});
        m_Game.Get<WorldRules>().Teleport(bob, kMeadow);
        m_Other.StartGame();
    }

    void Play(double seconds) {
        for (double played = 0; played < seconds; played += kRound) {
            pb::MsgCharMove move;
            move.set_x(kHomeX + (++m_Rounds % 2 ? 96 : -96));
            move.set_y(kHomeY);
            move.set_move_type(pb::MOVE_TYPE_CLICK);
            m_Peer.Send(pb::MSG_GAMEDATA, pb::OP_SCENE_CHAR_MOVE, move);
            pb::RequestCheckPing ping;
            ping.set_timestamp(m_Rounds);
            for (Peer* peer : {&m_Peer, &m_Other}) peer->Send(pb::MSG_CHARDATA, pb::OP_CHECK_PING, ping);

            m_Server.Advance(kRound);
            // What the test harness keeps for its own checks would grow too.
            m_Server.ForgetRequests();
            for (Peer* peer : {&m_Peer, &m_Other}) peer->Forget();
        }
    }

    Peer m_Other{m_Server};
    int m_Rounds = 0;
};

// The sanitizers' own bookkeeping makes the process grow while it runs; the heap in use is the server's.
TEST_F(Soak, TwoPlayersForAQuarterOfAnHourLeaveTheServersHeapAsItWas) {
    Play(kWarmUpSeconds);
    const auto before = static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
    Play(kPlayedSeconds);
    const auto after = static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
    EXPECT_LT(after - before, kSlackBytes) << "from " << before << " bytes";
    EXPECT_TRUE(m_Peer.IsConnected() && m_Other.IsConnected());
}

}  // namespace
}  // namespace Server
