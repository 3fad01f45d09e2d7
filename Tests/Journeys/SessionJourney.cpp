// Settings, the ways out of the world, and what happens when the link is cut.

#include <functional>

#include "App/GameAdmin.h"
#include "Engine/Audio/Audio.h"
#include "Net/GameSocket.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoLogin.pb.h"
#include "ProtoCommon/ProtoSelectChar.pb.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Scene/Map/MapData.h"
#include "Server/Rules/WorldRules.h"
#include "Tests/Journeys/WorldSteps.h"

namespace {

class SessionJourney : public WorldJourney {
protected:
    // The pause after the drop lets the client notice the loss and put up its dialog, which the
    // callers then answer.
    void CutLink() {
        GetServer().DropConnections();
        Settle();
        Wait(0.1f);
    }
    // The second button of the dialog reconnects; the first, pressed by `Accept`, leads to the
    // login screen.
    void Retry() { Decline(); }

    // The proxy's flag is not enough by itself: the main panel must be up with no loading screen
    // over it.
    static bool IsPlaying() { return MainProxy::Instance()->IsInGame() && IsShown("Main") && !IsShown("Loading"); }
    // An open message box does not count as being at the login screen, so a leftover dialog fails
    // the checks that use this.
    static bool IsAtLogin() { return IsShown("Login") && !IsShown("Main") && !IsShown("Hint") && !IsShown("Loading"); }
};

TEST_F(SessionJourney, SettingsTakeEffectAndComeBackWithTheCharacter) {
    EnterWorld();
    OpenMenu(kSettingsMenu);
    // Closing the settings without a change must send nothing to save.
    Tap("System/bg/exit");
    EXPECT_THAT(Sent<pb::RequestSaveSetting>(), IsEmpty());

    OpenMenu(kSettingsMenu);
    const std::string cityMusic = Engine::Audio::CurrentMusic();
    Tap("System/bg/toggle3");
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "");
    Tap("System/bg/toggle3");
    EXPECT_EQ(Engine::Audio::CurrentMusic(), cityMusic);
    // Toggle 3 has now been tapped an even number of times and is tapped once more below, so the
    // music ends up off.
    Tap("System/bg/toggle2");
    Tap("System/bg/toggle3");
    Shot("system_panel");
    // A copy of the server's record, taken while the window is still open: the changes must have
    // been saved already, and the comparison at the end is not made against the record itself.
    const pb::SettingData saved = Hero().records.setting_data();
    EXPECT_TRUE(saved.refuse_teamup() && saved.close_bgmusic() && saved.touch_map_move());
    EXPECT_FALSE(saved.hide_head() || saved.close_effectsound() || saved.refuse_guildteamup());

    RefuseNext<pb::ResponseLogout>(pb::MSG_SELECTCHAR, pb::OP_LOGOUT, 1);
    Tap("System/bg/changerole");
    EXPECT_TRUE(IsPlaying());
    pb::ResponseLogout otherWayOut;
    otherWayOut.set_type(pb::LOGOUT_LOGIN);
    Push(pb::MSG_SELECTCHAR, pb::OP_LOGOUT, otherWayOut);
    EXPECT_TRUE(IsPlaying()) << "an answer of success to another kind of logout";
    Tap("System/bg/changerole");
    EXPECT_FALSE(IsShown("Main"));
    Tap("SelectRole/bg/go");
    WaitUntil(IsPlaying);
    // The music stays off after coming back, so the saved setting was applied on entry.
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "");

    // Logging out without having opened the settings must not save a fresh panel over them.
    CutLink();
    Accept();
    EXPECT_TRUE(IsAtLogin());
    EnterWorld();
    OpenMenu(kSettingsMenu);
    Tap("System/bg/logout");
    EXPECT_TRUE(IsAtLogin());
    EXPECT_FALSE(Hero().IsOnline());
    // Comparing the serialized bytes covers each field of the settings at once.
    EXPECT_EQ(Hero().records.setting_data().SerializeAsString(), saved.SerializeAsString());
}

TEST_F(SessionJourney, RetryRejoinsTheSameCharacterWithTheMapStillOnScreen) {
    // Creates the usual character first, so the account has two to choose from.
    Hero();
    Server::Character& second = GetServer().AddCharacter(kAccount, {.name = "Ilsa", .race = 3});
    Launch();
    LogIn();
    Tap("Zone/bg/hintbk/hintlogin");
    Tap("SelectRole/bg/rolebk/roles/0");
    Tap("SelectRole/bg/go");
    WaitUntil(IsPlaying);
    // Kept to compare addresses later: the same object after the rejoin means the map was not
    // loaded anew.
    const auto* map = MapData::Instance()->GetTileMap();
    OpenMenu(kBagMenu);

    CutLink();
    ASSERT_TRUE(IsShown("Bag")) << "the cut leaves the windows to the rejoin";
    EXPECT_THAT(TextsOf("Hint"), Contains("Disconnected"));
    Shot("reconnect");
    // The character not being played is removed during the cut, which changes the list. A rejoin
    // that went by place in the list could go astray; it has to look for Ilsa herself.
    GetGame().DeleteCharacter(Hero());
    Retry();
    WaitUntil(IsPlaying);
    EXPECT_FALSE(IsShown("Bag")) << "the bag of the character that was left";
    EXPECT_TRUE(second.IsOnline());
    EXPECT_EQ(MapData::Instance()->GetTileMap(), map);
    Unit(Npc(1));

    CutLink();
    // This time the played character is gone. The servers still answer, but the rejoin does not
    // find her in the list and ends at the login screen with a message.
    GetGame().DeleteCharacter(second);
    Retry();
    EXPECT_TRUE(IsAtLogin());
    EXPECT_THAT(Toasts(), ElementsAre(TextOrEmpty(LoginText::CharacterGone)));
}

TEST_F(SessionJourney, RetryEndsAtTheLoginScreenWhenTheServerIsGoneOrRefuses) {
    EnterWorld();
    CutLink();
    // Set after the cut, so the refusal meets the rejoin's request for the list and not the one
    // made on first entering.
    RefuseNext<pb::ResponseGetCharList>(pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST, 1);
    Retry();
    EXPECT_TRUE(IsAtLogin());

    EnterWorld();
    // Must come before the cut, or the retry would find the server still accepting connections.
    GetServer().StopListening();
    CutLink();
    Retry();
    EXPECT_TRUE(IsAtLogin());
    EXPECT_THAT(Toasts(), SizeIs(1));
}

// One request on the way in, known by its type and operation. `name` ends up in the name of the
// generated test.
struct Request {
    const char* name;
    int type;
    int op;
    bool zone;  ///< Whether the zone's game server answers it, rather than the login server.
};

/// The link is cut while the client waits for the answer to one request of the way in.
class CutLinkJourney : public SessionJourney, public testing::WithParamInterface<Request> {
protected:
    // Has to be called before the step that sends the request, or the answer would already be
    // through.
    void HoldAnswer() { GetServer().Hold(GetParam().type, GetParam().op); }
    void CutAndRecover() {
        // Lets the request reach the server first, so the cut falls while its answer is due.
        Wait(0.2f);
        CutLink();
        // Released after the cut, so the held answer cannot rescue this attempt, while the later
        // `EnterWorld` is answered normally.
        GetServer().Release(GetParam().type, GetParam().op);
    }
    /// At the login screen, with the lost server named once.
    void ExpectToldOfTheLoss() {
        ASSERT_TRUE(IsAtLogin());
        const LoginText lost = GetParam().zone ? LoginText::GameServerLost : LoginText::LoginServerLost;
        EXPECT_THAT(Toasts(), ElementsAre(NamingServer(lost, GetParam().zone)));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("was lost")));
    }
};

TEST_P(CutLinkJourney, DuringLoginThePlayerIsToldAndCanStartOver) {
    Hero();
    Launch();
    HoldAnswer();
    LogIn();
    // Goes as far as the held request allows. With the login held neither screen comes, with the
    // next two requests the zone list comes but not the characters, and with the last two both do.
    if (IsShown("Zone")) Tap("Zone/bg/hintbk/hintlogin");
    if (IsShown("SelectRole")) Tap("SelectRole/bg/go");
    CutAndRecover();
    ExpectToldOfTheLoss();
    EnterWorld();
}

TEST_P(CutLinkJourney, DuringARejoinItEndsAtTheLoginScreen) {
    EnterWorld();
    CutLink();
    // Clears the warning of the first cut, because the check at the end expects exactly one, from
    // the second.
    TakeWarnings();
    // Held once the world has been reached, so it is the rejoin that gets stuck.
    HoldAnswer();
    Retry();
    CutAndRecover();
    ExpectToldOfTheLoss();
    EnterWorld();
}

INSTANTIATE_TEST_SUITE_P(At, CutLinkJourney,
                         testing::Values(Request{"Login", pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN, false},
                                         Request{"EnterServer", pb::MSG_LOGIN, pb::OP_LOGIN_ENTER_SERVER, false},
                                         Request{"CharList", pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST, true},
                                         Request{"EnterGame", pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME, true},
                                         Request{"StartGame", pb::MSG_CHARDATA, pb::OP_START_GAME, true}),
                         [](const auto& info) { return info.param.name; });

/// The server stops answering but keeps the connection open: between two packets, or after the header of one.
class SilentServerJourney : public SessionJourney, public testing::WithParamInterface<bool> {
protected:
    // Taken from the network code so the waits follow its limits. The expected warnings spell out
    // 15 s, however, and must be changed by hand with the silence limit.
    static constexpr float kLimit = NET::kSilenceLimit.count();
    static constexpr float kPing = NET::kPingInterval.count();

    // With the parameter true, a packet's header is sent last and its body never follows, so the
    // client is stuck in the middle of a packet. With false, nothing is sent before the silence.
    void FallSilent() {
        const bool inThePacket = GetParam();
        const auto header = NET::PacketHeader{0, NET::MakeCommandId(pb::MSG_CHARDATA, pb::OP_CHECK_PING), 100}.Encode();
        GetServer().FallSilent(inThePacket ? std::string_view(header.data(), header.size()) : "");
        Settle();
    }
    static bool IsLinked() { return NET::GameSocket::getInstance()->isConnected(); }
};

TEST_P(SilentServerJourney, InTheWorldTheReconnectDialogComesAndARejoinThatHearsNothingEndsAtLogin) {
    EnterWorld();
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    FallSilent();
    Wait(kLimit - 1);
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(IsShown("Hint"));
    // The first ping that goes unanswered leaves within a ping's interval.
    WaitUntil([] { return IsShown("Hint"); }, kPing + 2);
    EXPECT_THAT(TextsOf("Hint"), Contains("Disconnected"));
    EXPECT_FALSE(MainProxy::Instance()->IsInGame());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("was lost: nothing came for 15 s")));

    Retry();
    // The rejoin has a request pending from the start: at 14 s it still waits, and within two more
    // it has given up.
    Wait(kLimit - 1);
    EXPECT_FALSE(IsAtLogin()) << "the rejoin still waits for the login's answer";
    WaitUntil(IsAtLogin, 2);
    EXPECT_THAT(Toasts(), SizeIs(1));

    GetServer().Speak();
    EnterWorld();
}

TEST_P(SilentServerJourney, OnTheWayInTheLinkIsDroppedOnlyWhileAnAnswerIsDue) {
    Hero();
    Launch();
    LogIn();
    // Three times the limit without a word: silence alone does not drop the link.
    Wait(3 * kLimit);
    EXPECT_TRUE(IsLinked()) << "nothing is due on the zone list";

    FallSilent();
    // Asks to enter the zone, so from here an answer is due and the limit counts: linked at 14 s,
    // dropped by 16 s.
    Tap("Zone/bg/hintbk/hintlogin");
    Wait(kLimit - 1);
    EXPECT_TRUE(IsLinked());
    Wait(2);
    EXPECT_FALSE(IsLinked());
    ASSERT_TRUE(IsAtLogin());
    EXPECT_THAT(Toasts(), ElementsAre(NamingServer(LoginText::LoginServerSilent)));

    GetServer().Speak();
    EnterWorld();
}

TEST_P(SilentServerJourney, BeforeTheWorldEachStallNamesTheServerAndEndsAtTheLoginScreen) {
    struct Stall {
        const char* name;
        std::function<void()> steps;
        LoginText text;
        bool zone;
    };
    const Stall stalls[] = {
        {"at the login", [&] { FallSilent(), LogIn(); }, LoginText::LoginServerSilent, false},
        {"listing the characters",
         [&] {
             LogIn();
             // The list is held before the tap and silence falls after it. Silence before the tap
             // would stall the login server's answer instead, and the wrong server would be named.
             GetServer().Hold(pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST);
             Tap("Zone/bg/hintbk/hintlogin");
             FallSilent();
         },
         LoginText::GameServerSilent, true},
        {"entering from the list of characters",
         [&] {
             LogIn();
             Tap("Zone/bg/hintbk/hintlogin");
             // The list of characters is already on screen, so the request that goes unanswered is
             // the one to enter the game.
             FallSilent();
             Tap("SelectRole/bg/go");
         },
         LoginText::GameServerSilent, true},
    };
    Hero();
    Launch();
    for (const Stall& stall : stalls) {
        SCOPED_TRACE(stall.name);
        stall.steps();
        Wait(kLimit - 1);
        EXPECT_THAT(Toasts(), IsEmpty());
        Wait(2);
        ASSERT_TRUE(IsAtLogin());
        EXPECT_THAT(Toasts(), ElementsAre(NamingServer(stall.text, stall.zone)));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("was lost: nothing came for 15 s")));
        GetServer().Speak();
        GetServer().Release(pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST);
        // Lets the toast fade, because the next stall begins by checking that there is none.
        Wait(2.1f);
    }
    EnterWorld();
}

TEST_P(SilentServerJourney, DuringAMapChangeTheDialogComesOverTheLoadingScreenAndBothItsWaysWorkAsAfterACut) {
    EnterWorld();
    const Server::MapLayout::Jump exit = Here().map.Jumps().front();
    // To the left of the exit, so the tap makes the character walk into it and the map change
    // starts in the ordinary way.
    StandAt(exit.position - Point{192, 0});
    // Keeps the client on the loading screen until the server has gone silent.
    GetServer().Hold(pb::MSG_CHARDATA, pb::OP_START_GAME);
    TapGround(exit.position);
    WaitUntil([] { return IsShown("Loading"); });
    FallSilent();
    // Released only after the silence has begun, so the answer does not get through and the change
    // stays stuck.
    GetServer().Release(pb::MSG_CHARDATA, pb::OP_START_GAME);
    // No ping interval is added here, unlike in the world below: the answer to the map change is
    // already due.
    WaitUntil([] { return IsShown("Hint"); }, kLimit + 2);
    Wait(0.5f);
    Shot("reconnect_after_silence");
    EXPECT_THAT(TextsOf("Hint"), Contains("Disconnected"));
    EXPECT_FALSE(IsShown("Loading")) << "the dialog must not stay behind the loading screen";

    GetServer().Speak();
    Retry();
    WaitUntil(IsPlaying);
    // The server had moved the character before the link was lost, so the rejoin arrives on the
    // new map.
    EXPECT_EQ(GameAdmin::Instance()->GetCurrentMapId(), exit.mapId);

    FallSilent();
    WaitUntil([] { return IsShown("Hint"); }, kLimit + kPing + 2);
    GetServer().Speak();
    Accept();
    EXPECT_TRUE(IsAtLogin());
    EnterWorld();
}

INSTANTIATE_TEST_SUITE_P(, SilentServerJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "InAPacket" : "BetweenPackets"; });

// Registering and creating a character wait for the server too, from screens of their own.
TEST_F(SessionJourney, ALinkCutWhileRegisteringOrCreatingACharacterLeavesTheWayIn) {
    // Holds the answer, sends the request by tapping the button, and cuts the link while it is
    // pending. The release comes last so later requests of that kind are answered.
    const auto cutDuring = [this](int type, int op, const char* button) {
        GetServer().Hold(type, op);
        Tap(button);
        Wait(0.2f);
        CutLink();
        GetServer().Release(type, op);
    };
    Hero();
    Launch();
    Tap("Login/loginbk/register");
    Type("Register/bg/info/name", "moth");
    Type("Register/bg/info/email", "moth@example.org");
    Type("Register/bg/info/psw1", "candle");
    cutDuring(pb::MSG_LOGIN, pb::OP_LOGIN_REGISTER, "Register/bg/info/register");
    // The test does not fix which screen the cut leaves behind; it backs out of whichever is still
    // up and asks that the login screen be reached.
    if (IsShown("Register")) Tap("Register/bg/exit");
    ASSERT_TRUE(IsAtLogin());

    // Only the answer was held back: the account was created on the server, so logging in with it
    // works.
    LogIn("moth", "candle");
    Tap("Zone/bg/hintbk/hintlogin");
    // The new account has no character, so entering the zone leads straight to the screen for
    // creating one.
    Type("CreateRole/nameblock/inputname", "Moth");
    cutDuring(pb::MSG_SELECTCHAR, pb::OP_CREATE_CHAR, "CreateRole/go");
    if (IsShown("CreateRole")) Tap("CreateRole/exit");
    if (IsShown("Zone")) Tap("Zone/bg/exit");
    ASSERT_TRUE(IsAtLogin());
    EnterWorld();
}

TEST_F(SessionJourney, ALinkCutAtAnyFrameOfAMapChangeCanBeRetried) {
    EnterWorld();
    // Cuts after 0, 1, 2 and 3 frames of the change. The destinations alternate, so each round
    // goes to a different map from the one before.
    for (int frames = 0; frames < 4; ++frames) {
        const int destination = frames % 2 ? kCity : kMeadow;
        GetGame().Get<Server::WorldRules>().Teleport(Hero(), destination);
        // With 0 frames the link is cut before the client has run a single frame since the
        // teleport.
        GetPlayer().RunFrames(frames);
        CutLink();
        Retry();
        WaitUntil(IsPlaying);
        EXPECT_EQ(GameAdmin::Instance()->GetCurrentMapId(), destination) << frames;
    }
}

}  // namespace
