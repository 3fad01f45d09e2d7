/*
 * Talks to a test server through a peer to check the rules for making, listing, entering and
 * deleting characters. The steps build on each other: log in, enter the zone, enter the game with
 * a character, then start the game. Requests made out of turn are refused or left unanswered. A
 * witness added to the game records which events the server reports, and in what order.
 */
#include "Server/Residents.h"
#include "Tests/Server/ServerTest.h"

namespace Server {
namespace {

using testing::ElementsAre;

class Characters : public ServerTest {
protected:
    pb::ResponseCreateChar Create(const std::string& name, int race = 0, int country = 1) {
        pb::RequestCreateChar request;
        request.set_charname(name);
        request.set_race(race);
        request.set_country(country);
        return m_Peer.Ask<pb::ResponseCreateChar>(pb::MSG_SELECTCHAR, pb::OP_CREATE_CHAR, request);
    }

    bool Delete(int id) {
        pb::RequestDeleteChar request;
        request.set_charid(id);
        return m_Peer.Ask<pb::ResponseDeleteChar>(pb::MSG_SELECTCHAR, pb::OP_DELETE_CHAR, request).result() == 0;
    }
};

/// Notes the events of a character's life.
class Witness : public Events {
public:
    explicit Witness(Game&) {}

    void OnCreated(Character&) override { seen.push_back("created"); }
    void OnEntering(Character&) override { seen.push_back("entering"); }
    void OnEntered(Character&) override { seen.push_back("entered"); }
    void OnMapLoaded(Character&) override { seen.push_back("map"); }
    void OnArrived(Character&) override { seen.push_back("arrived"); }
    void OnLeft(Character&) override { seen.push_back("left"); }
    void OnDeleted(Character&) override { seen.push_back("deleted"); }

    std::vector<std::string> seen;
};

TEST_F(Characters, CreationRefusesTakenAndForbiddenNames) {
    m_Peer.Login("ann");
    m_Peer.EnterZone();
    EXPECT_EQ(Create("Brave Ann").result(), pb::CREATE_CHAR_ERROR_SUCCESS);
    // Ten characters that take 30 bytes in UTF-8, so a limit in bytes that fits the 20 letters of
    // the next name would wrongly refuse this one.
    EXPECT_EQ(Create("灯笼谷的灯笼谷的灯笼").result(), pb::CREATE_CHAR_ERROR_SUCCESS);
    EXPECT_EQ(Create("Lamplighter of Wicks").result(), pb::CREATE_CHAR_ERROR_SUCCESS);
    // Taken, or looking like a name that is: in capitals, or with a capital I for a small l.
    for (const char* taken : {"Brave Ann", Resident::kAldric, "BRAVE ANN", "LampIighter of Wicks"}) {
        EXPECT_EQ(Create(taken).result(), pb::CREATE_CHAR_ERROR_ALREADY_EXIST) << taken;
    }
    // Names that nobody could read, or type in to whisper to their owner.
    for (const char* forbidden :
         {"", " Ann", "Two\nlines", "Admin", "Lamplighter of Wicks!", "\u200B\u200B\u200B", "\u202EnnA\u202C",
          "Ann\u200D", "\u3000", "\u0410dmin", "adrnin", "T\u0430msin", "\u0301\u0308", "\u0301Ann"}) {
        // The escapes are a zero-width space and joiner, direction controls, a wide space,
        // Cyrillic letters that look like a Latin A and a, and accents with no letter before them.
        // In "adrnin" the r and n together pass for an m.
        EXPECT_EQ(Create(forbidden).result(), pb::CREATE_CHAR_ERROR_FORBIDNAME) << forbidden;
    }
    EXPECT_NE(Create("Odd", /*race=*/6).result(), pb::CREATE_CHAR_ERROR_SUCCESS);
    EXPECT_NE(Create("Odd", 0, /*country=*/-1).result(), pb::CREATE_CHAR_ERROR_SUCCESS);
}

TEST_F(Characters, NobodyTouchesAnotherAccountsCharacter) {
    const int stranger = m_Server.AddCharacter("bob", {.name = "Bob"}).id;
    ASSERT_TRUE(m_Peer.Connect(m_Game.GetOptions().zonePort));
    pb::RequestGetCharList withoutKey;
    withoutKey.set_version(kProtocolVersion);
    withoutKey.set_account("bob");
    // The peer is connected but not logged in, and naming an account is not enough to see its
    // characters.
    EXPECT_NE(m_Peer.Ask<pb::ResponseGetCharList>(pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST, withoutKey).result(), 0);
    EXPECT_NE(Create("Ghost").result(), 0);
    EXPECT_NE(m_Peer.EnterGame(stranger).result(), 0);

    m_Peer.Login("ann");
    EXPECT_EQ(m_Peer.EnterZone().char_list_size(), 0);
    // Somebody else's character, a resident of the server and an id that nobody has.
    for (const int id : {stranger, m_Game.Residents()[0]->id, -1}) {
        EXPECT_FALSE(Delete(id));
        EXPECT_NE(m_Peer.EnterGame(id).result(), 0);
    }
    m_Peer.Forget();
    // She is logged in but has no character in the game, so the request gets no reply at all.
    m_Peer.Send(pb::MSG_CHARDATA, pb::OP_START_GAME, pb::RequestStartGame());
    EXPECT_THAT(m_Peer.Commands(), testing::IsEmpty());
}

TEST_F(Characters, EnteringSendsWhatTheClientNeedsInItsOrder) {
    m_Peer.Login("ann");
    m_Peer.EnterZone();
    const int id = Create("Ann", /*race=*/3).charid();
    m_Server.Advance(90);
    m_Peer.Forget();

    const pb::ResponseEnterGame entry = m_Peer.EnterGame(id);
    auto first = m_Peer.Commands();
    // Only the first three commands are compared. Should fewer arrive, resize fills the list up
    // with zeros and the comparison fails.
    first.resize(3);
    EXPECT_THAT(first, ElementsAre(0xC802, 0xC805, 0x3504));
    EXPECT_EQ(m_Peer.Last<pb::NotifyServerTime>(pb::MSG_GENERAL, pb::OP_GENERAL_SERVER_TIME).time(),
              m_Game.GetOptions().startTime + 90);
    EXPECT_EQ(entry.charbase().race(), 3);
    EXPECT_EQ(entry.charbase().mapid(), kHomeMap);
    EXPECT_TRUE(entry.bindata().setting_data().touch_map_move());
    // Entering does not yet put her on the map, so only the residents are there. Starting the game
    // adds her at the end of the list.
    EXPECT_EQ(m_Game.CharactersOn(kHomeMap), m_Game.Residents());

    m_Peer.StartGame();
    EXPECT_GT(entry.bindata().chardata().hp(), 0);
    // The health sent on entry equals the maximum sent as a property, so a new character begins at
    // full health.
    EXPECT_EQ(static_cast<int>(m_Peer.Property(pb::EMaxHP).v32()), entry.bindata().chardata().hp());
    EXPECT_GT(m_Peer.Property(pb::EMaxExp).v64(), 0u);
    EXPECT_GT(m_Peer.Property(pb::EMoveSpeed).v32(), 0u);
    EXPECT_GT(m_Peer.Property(pb::EHitChance).vf(), 0);
    EXPECT_EQ(m_Game.CharactersOn(kHomeMap).back()->id, id);
}

TEST_F(Characters, AreListedNewOnesFirstUntilPlayedThenTheOneLastPlayedFirst) {
    m_Peer.Login("ann");
    m_Peer.EnterZone();
    const int ann = Create("Ann").charid(), bea = Create("Bea").charid();
    Create("Cid");
    const auto listed = [&] {
        m_Peer.Login("ann");
        const pb::ResponseGetCharList list = m_Peer.EnterZone();
        std::vector<std::string> names;
        for (const pb::SelectCharInfo& info : list.char_list()) names.push_back(info.charname());
        return names;
    };
    EXPECT_THAT(listed(), ElementsAre("Cid", "Bea", "Ann"));
    // Cid was never played and stays in front. Ann is entered last and so passes Bea. Entering is
    // enough to count as played, without starting the game.
    for (const int id : {ann, bea, ann}) m_Peer.EnterGame(id);
    EXPECT_THAT(listed(), ElementsAre("Cid", "Ann", "Bea"));
    Create("Dot");
    // Dot is newer than Cid and also unplayed, so it leads, while Bea, just played, moves ahead of
    // Ann.
    m_Peer.EnterGame(bea);
    EXPECT_THAT(listed(), ElementsAre("Dot", "Cid", "Bea", "Ann"));
}

TEST_F(Characters, FeaturesHearOfEachStepOfALife) {
    // Added before the character exists, or "created" would be missed.
    m_Game.Add<Witness>();
    const int id = Enter(m_Peer, {.name = "Ann"}).id;
    m_Peer.StartGame();
    EXPECT_FALSE(Delete(id)) << "it is in the game";
    m_Peer.Ask<pb::ResponseLogout>(pb::MSG_SELECTCHAR, pb::OP_LOGOUT, pb::RequestLogout());
    EXPECT_TRUE(Delete(id));
    // The logout has already reported "left", and the closing connection must not report it again.
    m_Peer.Disconnect();

    // No "arrived" follows the second "map": loading the map again is not a new arrival.
    EXPECT_THAT(m_Game.Get<Witness>().seen,
                ElementsAre("created", "entering", "entered", "map", "arrived", "map", "left", "deleted"));
    EXPECT_EQ(m_Game.FindCharacter("Ann"), nullptr);
}

}  // namespace
}  // namespace Server
