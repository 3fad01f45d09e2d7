#include "Engine/Platform/State.h"
#include "ProtoCommon/ProtoLogin.pb.h"
#include "ProtoCommon/ProtoSelectChar.pb.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Store/Texts.h"
#include "Tests/Journeys/Journey.h"

namespace {

constexpr const char* kZoneHint = "Zone/bg/hintbk/hintlogin";
constexpr const char* kZones = "Zone/bg/serverbk/serverlist";
constexpr const char* kRoles = "SelectRole/bg/rolebk/roles";

class LoginJourney : public Journey {
protected:
    void ExpectToast(LoginText text) {
        ASSERT_THAT(Toasts(), Not(IsEmpty()));
        EXPECT_EQ(Toasts().back(), TextOrEmpty(text));
        Wait(2.1f);
    }

    void Register(const char* account, const char* email, const char* password) {
        Type("Register/bg/info/name", account);
        Type("Register/bg/info/email", email);
        Type("Register/bg/info/psw1", password);
        Tap("Register/bg/info/register");
    }
};

TEST_F(LoginJourney, ANewPlayerRegistersCreatesACharacterAndEnters) {
    Hero();
    Launch();
    Tap("Login/loginbk/register");
    Register("moth", "", "candle");
    ExpectToast(LoginText::RegistrationFailed);
    Register(kAccount, "moth@example.org", "candle");
    ExpectToast(LoginText::AccountTaken);
    EXPECT_THAT(TextOf("Register/bg/info/psw1"), Not(HasSubstr("candle")));
    Shot("register_panel");
    Register("moth", "moth@example.org", "candle");

    EXPECT_EQ(TextOf("Login/loginbk/inputname"), "moth");
    EXPECT_THAT(TextOf("Login/loginbk/inputpassword"), Not(HasSubstr("candle")));
    Shot("login_panel");
    Tap("Login/loginbk/go");
    EXPECT_EQ(TextOf("Zone/bg/hintbk/hinttag"), TextOrEmpty(LoginText::RecommendedZone));
    Tap(kZoneHint);

    Tap("CreateRole/raceimgblock/wizard_g");
    Tap("CreateRole/countryblock/horde");
    Type("CreateRole/nameblock/inputname", Hero().Name());
    Tap("CreateRole/go");
    ExpectToast(LoginText::NameTaken);
    Tap("CreateRole/nameblock/randomname");
    const std::string name = TextOf("CreateRole/nameblock/inputname");
    EXPECT_NE(name, Hero().Name());
    Shot("create_role_panel");
    Tap("CreateRole/go");
    ExpectToast(LoginText::CharacterCreated);
    EXPECT_THAT(TextsOf(kRoles), ElementsAre(name + "(lv.1)"));

    Tap("SelectRole/bg/go");
    WaitUntil([] { return MainProxy::Instance()->IsInGame(); });
    const Server::Character* created = GetGame().FindCharacter(name);
    ASSERT_TRUE(created && created->IsOnline());
    EXPECT_EQ(created->base.race(), 3);
    EXPECT_EQ(created->base.country(), 2);
}

TEST_F(LoginJourney, ZonesAreListedNewestFirstAndAStoppedOneIsRefused) {
    Hero({.name = "Wren", .race = 5, .level = 12});
    Launch({1280, 720});
    LogIn();
    Tap("Zone/bg/zonebk/zonelist/1");
    EXPECT_FALSE(Find("Zone/bg/zonebk/zonelist/1").IsBright());
    EXPECT_THAT(TextsOf(kZones + std::string("/0")), ElementsAre("Old Wickham", "Closed", "No character"));
    EXPECT_THAT(TextsOf(kZones + std::string("/3")), ElementsAre("Lanternvale", "Open", "Wren", "Lv.12"));
    for (const int row : {0, 1, 2, 3}) {
        const std::string state = fmt::format("{}/{}/state", kZones, row);
        EXPECT_GE(ContrastOf(state), 4.5) << TextOf(state);
    }
    Shot("zone_panel");

    Tap(kZones + std::string("/0"));
    ExpectToast(LoginText::ZoneIsStopped);
    EXPECT_THAT(Sent<pb::RequestEnterServer>(), IsEmpty());

    Tap(kZones + std::string("/3"));
    Tap("SelectRole/bg/exit");
    EXPECT_EQ(TextOf("Zone/bg/hintbk/hinttag"), TextOrEmpty(LoginText::LastZone));
    Tap("Zone/bg/exit");
    EXPECT_TRUE(IsShown("Login"));
}

TEST_F(LoginJourney, CharactersAreSelectedAndDeleted) {
    Hero({.name = "Wren", .race = 0, .level = 12});
    GetServer().AddCharacter(kAccount, {.name = "Ilsa", .race = 3, .country = 3, .level = 7});
    Launch();
    LogIn();
    Tap(kZoneHint);
    Tap(kRoles + std::string("/1"));
    Shot("select_role_panel");
    Tap("SelectRole/bg/delete_role");
    Shot("hint_panel");
    Decline();
    EXPECT_THAT(Sent<pb::RequestDeleteChar>(), IsEmpty());

    // A refusal leaves nobody selected, and then there is nobody to enter with or to delete.
    RefuseNext<pb::ResponseDeleteChar>(pb::MSG_SELECTCHAR, pb::OP_DELETE_CHAR, 1);
    Tap("SelectRole/bg/delete_role");
    Accept();
    Tap("SelectRole/bg/go");
    Tap("SelectRole/bg/delete_role");
    EXPECT_FALSE(IsShown("Hint"));
    EXPECT_THAT(Sent<pb::RequestEnterGame>(), IsEmpty());

    Tap(kRoles + std::string("/1"));
    Tap("SelectRole/bg/delete_role");
    Accept();
    EXPECT_THAT(TextsOf(kRoles), ElementsAre("Ilsa(lv.7)"));
    Tap("SelectRole/bg/delete_role");
    Accept();
    Tap("CreateRole/exit");
    EXPECT_TRUE(IsShown("Zone"));
}

TEST_F(LoginJourney, EveryRefusalShowsItsTextAndLeavesTheScreenUp) {
    Hero();
    Launch();
    LogIn(kAccount, "wrong");
    ExpectToast(LoginText::WrongPassword);
    for (const auto& [result, text] : {std::pair{1, LoginText::WrongVersion}, std::pair{3, LoginText::AccountInUse},
                                       std::pair{4, LoginText::AccountInUse}, std::pair{99, LoginText::LoginFailed}}) {
        RefuseNext<pb::ResponseLogin>(pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN, result);
        Tap("Login/loginbk/go");
        ExpectToast(text);
    }

    LogIn();
    for (const auto& [result, text] : {std::pair{1, LoginText::ZoneClosed}, std::pair{2, LoginText::AccountInUse}}) {
        RefuseNext<pb::ResponseEnterServer>(pb::MSG_LOGIN, pb::OP_LOGIN_ENTER_SERVER, result);
        Tap(kZoneHint);
        ExpectToast(text);
    }

    Tap(kZoneHint);
    RefuseNext<pb::ResponseEnterGame>(pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME, 7);
    Tap("SelectRole/bg/go");
    EXPECT_THAT(Toasts(), ElementsAre("The server refused (code 7)."));

    Hero().base.set_mapid(4242);
    Tap("SelectRole/bg/go");
    EXPECT_TRUE(IsShown("SelectRole"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("4242")));
}

TEST_F(LoginJourney, AServerThatCannotBeReachedIsReported) {
    Launch();
    GetServer().StopListening(GetGame().GetOptions().zonePort);
    LogIn();
    Tap(kZoneHint);
    ExpectToast(LoginText::LoginFailed);

    GetServer().StopListening();
    Tap("Zone/bg/exit");
    Tap("Login/loginbk/go");
    ExpectToast(LoginText::LoginFailed);
    EXPECT_TRUE(IsShown("Login"));
}

TEST_F(LoginJourney, TheQuickTryIsRememberedAtTheNextLaunch) {
    Launch();
    Tap("Login/loginbk/rapidtry");
    EXPECT_TRUE(IsShown("Zone"));

    Launch();
    EXPECT_EQ(TextOf("Login/loginbk/inputname"), Engine::DeviceId());
    Tap("Login/loginbk/go");
    EXPECT_TRUE(IsShown("Zone"));
    const auto logins = Sent<pb::RequestLogin>();
    ASSERT_THAT(logins, SizeIs(2));
    EXPECT_EQ(logins[0].SerializeAsString(), logins[1].SerializeAsString());
    EXPECT_EQ(logins[0].version(), 145);
}

}  // namespace
