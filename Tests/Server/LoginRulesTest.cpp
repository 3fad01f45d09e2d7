/*
 * Checks accounts, login keys, zone entry and what happens when two connections want the same
 * account. Register and EnterServer return the bare result code of a request, and the tests
 * combine them with the peer's own Login. A login with an unknown name creates the account, so the
 * refusal tests also look the account up afterwards to see that nothing was left behind. Zone
 * entry depends on the key from the latest login.
 */
#include "Server/Rules/LoginRules.h"
#include "Tests/Server/ServerTest.h"

namespace Server {
namespace {

class Login : public ServerTest {
protected:
    // Connects to the login port on each call, so it can be used at any point in a test.
    int Register(const std::string& account, const std::string& password) {
        EXPECT_TRUE(m_Peer.Connect(m_Game.GetOptions().loginPort));
        pb::RequestRegister request;
        request.set_account(account);
        request.set_password(password);
        return m_Peer.Ask<pb::ResponseRegister>(pb::MSG_LOGIN, pb::OP_LOGIN_REGISTER, request).result();
    }

    // The account is fixed as ann and no connection is made here; the caller must have one to the
    // login port first.
    int EnterServer(std::uint32_t key, int zone) {
        pb::RequestEnterServer request;
        request.set_account("ann");
        request.set_login_key(key);
        request.set_zoneid(zone);
        return m_Peer.Ask<pb::ResponseEnterServer>(pb::MSG_LOGIN, pb::OP_LOGIN_ENTER_SERVER, request).result();
    }
};

TEST_F(Login, AnAccountIsMadeOnceAndThenNeedsItsPassword) {
    EXPECT_EQ(Register("ann", "first"), pb::REGISTER_ERROR_SUCCESS);
    EXPECT_EQ(Register("ann", "second"), pb::REGISTER_ERROR_ALREADY_EXIST_ACCOUNT);
    // An empty password is refused and leaves no account behind, which is why bob's first login
    // further down can still choose a password.
    EXPECT_NE(Register("bob", ""), pb::REGISTER_ERROR_SUCCESS);
    EXPECT_EQ(m_Peer.Login("ann", "second").result(), pb::LOGIN_ERROR_INVALID_PASSWORD);
    EXPECT_EQ(m_Peer.Login("ann", "first").result(), pb::LOGIN_ERROR_SUCCESS);

    EXPECT_EQ(m_Peer.Login("", "").result(), pb::LOGIN_ERROR_INVALID_PASSWORD);
    // Nobody registered bob, so this login creates the account with the password given, and the
    // next one must match it.
    EXPECT_EQ(m_Peer.Login("bob", "new").result(), pb::LOGIN_ERROR_SUCCESS);
    EXPECT_EQ(m_Peer.Login("bob", "other").result(), pb::LOGIN_ERROR_INVALID_PASSWORD);
    // An empty request carries no client version, and the answer is the version error rather than
    // a complaint about the account.
    EXPECT_EQ(m_Peer.Ask<pb::ResponseLogin>(pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN, pb::RequestLogin()).result(),
              pb::LOGIN_ERROR_VERSION_ERROR);
}

TEST_F(Login, AnAccountOrPasswordLongerThanTheLoginScreenTakesIsRefused) {
    const std::string longest(20, 'a');
    const std::string tooLong(21, 'b');
    // Twenty ideographs, which take 60 bytes in UTF-8. That they are accepted shows the limit of
    // 20 counts characters, not bytes.
    const std::string longestIdeographs = "灯笼谷的灯笼谷的灯笼灯笼谷的灯笼谷的灯笼";
    EXPECT_EQ(Register(longest, longestIdeographs), pb::REGISTER_ERROR_SUCCESS);
    EXPECT_EQ(m_Peer.Login(longest, longestIdeographs).result(), pb::LOGIN_ERROR_SUCCESS);
    for (const auto& [account, password] :
         {std::pair{tooLong, longest}, std::pair{longest, tooLong}, std::pair{std::string(10'000, 'c'), longest}}) {
        EXPECT_NE(Register(account, password), pb::REGISTER_ERROR_SUCCESS) << account.size();
        EXPECT_EQ(m_Peer.Login(account, password).result(), pb::LOGIN_ERROR_INVALID_PASSWORD) << account.size();
    }
    // Logging in under an unknown name would normally create the account, so a refused login has
    // to be checked for having created none.
    EXPECT_EQ(m_Game.FindAccount(tooLong), nullptr);
}

TEST_F(Login, AnAccountOrPasswordThatHidesOrTurnsCharactersIsRefused) {
    // A zero-width space, a right-to-left override that makes the text read as annie, a
    // directional isolate and a line break. Each is tried as the account and as the password.
    for (const std::string& hidden : {"Ann\u200Bie", "\u202Eeinna", "ann\u2066", "two\nlines"}) {
        EXPECT_NE(Register(hidden, "candle"), pb::REGISTER_ERROR_SUCCESS) << hidden;
        EXPECT_NE(Register("annie", hidden), pb::REGISTER_ERROR_SUCCESS) << hidden;
        EXPECT_EQ(m_Peer.Login(hidden, "candle").result(), pb::LOGIN_ERROR_INVALID_PASSWORD) << hidden;
        EXPECT_EQ(m_Peer.Login("annie", hidden).result(), pb::LOGIN_ERROR_INVALID_PASSWORD) << hidden;
        EXPECT_EQ(m_Game.FindAccount(hidden), nullptr);
    }
    EXPECT_EQ(m_Game.FindAccount("annie"), nullptr);
}

TEST_F(Login, AZoneMustBeOpenAndTheKeyCurrent) {
    m_Game.CreateAccount("ann", TestServer::kPassword);
    ASSERT_TRUE(m_Peer.Connect(m_Game.GetOptions().loginPort));
    EXPECT_NE(EnterServer(0, kDefaultZone), pb::ENTER_ZONE_ERROR_SUCCESS);

    const std::uint32_t oldKey = m_Peer.Login("ann").login_key();
    const pb::ResponseLogin login = m_Peer.Login("ann");
    // Every login issues a new key and makes the one before it useless, even for the same account
    // and connection.
    EXPECT_NE(EnterServer(oldKey, kDefaultZone), pb::ENTER_ZONE_ERROR_SUCCESS);
    EXPECT_EQ(EnterServer(login.login_key(), 999), pb::ENTER_ZONE_ERROR_GATEWAY_CLOSED);

    std::set<int> states;
    for (const pb::ZoneInfo& zone : login.zone_list()) {
        states.insert(zone.state());
        // Entry must succeed exactly when the zone is not marked stopped, so both directions are
        // checked in one comparison.
        EXPECT_EQ(EnterServer(login.login_key(), zone.id()) == 0, zone.state() != pb::ZoneInfo::ZS_STOPED);
    }
    // Four different states in the list mean the loop above did not run over an empty or uniform
    // list.
    EXPECT_EQ(states.size(), 4u);
}

TEST_F(Login, TheAnswerNamesTheLastZoneAndTheBestCharacterOfEach) {
    m_Server.AddCharacter("ann", {.name = "Novice"});
    m_Server.AddCharacter("ann", {.name = "Veteran", .level = 30});
    m_Server.AddCharacter("ann", {.name = "Traveller", .zone = 2});
    m_Server.AddCharacter("bob", {.name = "Stranger", .level = 50});
    EXPECT_EQ(m_Peer.Login("ann").last_zoneid(), 0);
    EXPECT_EQ(m_Peer.EnterZone(2).char_list_size(), 1);

    const pb::ResponseLogin login = m_Peer.Login("ann");
    EXPECT_EQ(login.last_zoneid(), 2);
    // Ann has three characters in two zones, so there is one entry for each zone. Veteran at level
    // 30 stands for the default zone in place of Novice, and Bob's level 50 character does not
    // appear.
    ASSERT_EQ(login.char_list_size(), 2);
    EXPECT_EQ(login.char_list(0).charname(), "Veteran");
    EXPECT_EQ(login.char_list(1).charname(), "Traveller");
}

TEST_F(Login, ASecondLoginTakesOverButAFailedOneDoesNot) {
    const Character& ann = Enter(m_Peer, {.name = "Ann"});
    Peer second(m_Server);
    second.Login("Ann", "a guess");
    EXPECT_TRUE(m_Peer.IsConnected());

    second.EnterWorld(ann);
    EXPECT_FALSE(m_Peer.IsConnected());
    // The replaced connection closes after the takeover. That must not take Ann offline, because
    // she now belongs to the second connection; only its closing does.
    m_Peer.Disconnect();
    EXPECT_TRUE(ann.IsOnline() && ann.onMap);
    second.Disconnect();
    EXPECT_FALSE(ann.IsOnline() || ann.onMap);
}

}  // namespace
}  // namespace Server
