/*
 * Walks from the login screen into the game by tapping and typing: registering, logging in,
 * choosing a zone, then choosing or creating a character. After a step the tests compare the
 * toast, the screen that is up and the requests that the server received. A refusal may come from
 * the client, which then sends nothing, from the server's own rules, or from an answer planted
 * with `RefuseNext`. Toasts outlive the step that raised them, so `ExpectToast` waits them out
 * before the next step.
 */
#include "Engine/Platform/State.h"
#include "Engine/Widgets/ImageView.h"
#include "ProtoCommon/ProtoLogin.pb.h"
#include "ProtoCommon/ProtoSelectChar.pb.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Server/Rules/LoginRules.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "Tests/Journeys/Journey.h"
#include "UI/Login/LoginPanel.h"
#include "UI/Login/RegisterPanel.h"

namespace {

constexpr const char* kZoneHint = "Zone/bg/hintbk/hintlogin";
constexpr const char* kZones = "Zone/bg/serverbk/serverlist";
constexpr const char* kRoles = "SelectRole/bg/rolebk/roles";

class LoginJourney : public Journey {
protected:
    // Looks at the newest toast alone, so an older one may still be up. The assertion guards
    // `back()` against an empty list; when it fails it leaves this helper, not the test.
    void ExpectToast(LoginText text) {
        ASSERT_THAT(Toasts(), Not(IsEmpty()));
        EXPECT_EQ(Toasts().back(), TextOrEmpty(text));
        Wait(2.1f);
    }

    // Stricter than the overload above: this must be the one toast on the screen, which holds only
    // if earlier ones have been waited out.
    void ExpectToast(const std::string& text) {
        EXPECT_THAT(Toasts(), ElementsAre(text));
        Wait(2.1f);
    }

    /// The one toast names the server, one warning gives the cause, and the login screen is up.
    void ExpectBackAtLogin(const std::string& text, const std::string& cause) {
        EXPECT_TRUE(IsShown("Login"));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(cause)));
        ExpectToast(text);
    }

    // Needs the register screen to be open. A refusal leaves it open, so calls can follow one
    // another; a success goes back to the login screen.
    void Register(std::string_view account, std::string_view email, std::string_view password) {
        Type("Register/bg/info/name", account);
        Type("Register/bg/info/email", email);
        Type("Register/bg/info/psw1", password);
        Tap("Register/bg/info/register");
    }
};

TEST_F(LoginJourney, ANewPlayerRegistersCreatesACharacterAndEnters) {
    // Puts an account and a character on the server before the launch, so that `kAccount` and the
    // hero's name are both taken when the new player tries them.
    Hero();
    Launch();
    Tap("Login/loginbk/register");
    Register("moth", "", "candle");
    ExpectToast(LoginText::RegistrationFailed);
    // What the login screen could not take back, and what no packet could carry, is refused with the limit.
    const std::string tooLong(LoginPanel::kMaxLength + 1, 'm');
    const std::string accountTooLong =
        UtilityHelper::format(TextById(LoginText::AccountTooLong), LoginPanel::kMaxLength);
    // One character over the limit, first in the account and then in the password. Both bring the
    // same text, with the limit filled in.
    for (const auto& [account, password] :
         {std::pair<std::string, std::string>{tooLong, "candle"}, {"moth", tooLong}}) {
        Register(account, "moth@example.org", password);
        ExpectToast(accountTooLong);
    }
    Register("moth", std::string(70'000, 'e') + "@example.org", "candle");
    ExpectToast(UtilityHelper::format(TextById(LoginText::EmailTooLong), RegisterPanel::kMaxEmailLength));
    // The missing email and the overlong entries were all refused by the client. The next attempt
    // is the first to reach the server, which alone can know that the account is taken.
    EXPECT_THAT(Sent<pb::RequestRegister>(), IsEmpty());
    Register(kAccount, "moth@example.org", "candle");
    ExpectToast(LoginText::AccountTaken);
    EXPECT_THAT(TextOf("Register/bg/info/psw1"), Not(HasSubstr("candle")));
    Shot("register_panel");
    Register("moth", "moth@example.org", "candle");

    // Registering fills in the login screen, so the test can tap go without typing.
    EXPECT_EQ(TextOf("Login/loginbk/inputname"), "moth");
    EXPECT_THAT(TextOf("Login/loginbk/inputpassword"), Not(HasSubstr("candle")));
    Shot("login_panel");
    Tap("Login/loginbk/go");
    EXPECT_EQ(TextOf("Zone/bg/hintbk/hinttag"), TextOrEmpty(LoginText::RecommendedZone));
    // The new account has no character, so choosing the zone leads to the creation screen and not
    // to the selection.
    Tap(kZoneHint);

    const std::pair<const char*, const char*> portraits[] = {
        {"warrior_b", "warrior_icon_b"}, {"warrior_g", "warrior_icon_g"}, {"wizard_b", "wizard_icon_b"},
        {"wizard_g", "wizard_icon_g"},   {"archer_b", "archer_icon_b"},   {"archer_g", "archer_icon_g"}};
    for (const auto& [button, portrait] : portraits) {
        // The cast is to a reference, so a widget of another type throws and fails the test
        // instead of giving a null pointer. For wizard_g the expected image is
        // UI/race_head/wizard_icon_g.png.
        EXPECT_EQ(dynamic_cast<ImageView&>(Find(fmt::format("CreateRole/raceimgblock/{}", button))).ImageName(),
                  fmt::format("UI/race_head/{}.png", portrait));
    }
    // These two picks have to arrive as race 3 and country 2 in the character that the server
    // holds at the end.
    Tap("CreateRole/raceimgblock/wizard_g");
    Tap("CreateRole/countryblock/horde");
    // Each pick is named and described as its table words it; the flag with index 2 is realm 2's.
    const Store::RaceCommonInfo& wizard = *RaceCommonReader::Find(3);
    const Store::CountryInfo& realm = *CountryReader::Find(2);
    EXPECT_EQ(TextOf("CreateRole/racedescblock/racename"), wizard.name);
    EXPECT_EQ(TextOf("CreateRole/racedescblock/racedesc"), wizard.description);
    EXPECT_EQ(TextOf("CreateRole/countryblock/countryname"), realm.name);
    EXPECT_EQ(TextOf("CreateRole/countryblock/countrydesc"), realm.description);
    Type("CreateRole/nameblock/inputname", Hero().Name());
    Tap("CreateRole/go");
    ExpectToast(LoginText::NameTaken);
    Tap("CreateRole/nameblock/randomname");
    // The name is random, so it is read from the field and used below to find the row and the
    // server's character.
    const std::string name = TextOf("CreateRole/nameblock/inputname");
    EXPECT_NE(name, Hero().Name());
    Shot("create_role_panel");
    Tap("CreateRole/go");
    ExpectToast(LoginText::CharacterCreated);
    EXPECT_THAT(TextsOf(kRoles), ElementsAre(name + "(lv.1)"));

    Tap("SelectRole/bg/go");
    WaitUntil([] { return MainProxy::Instance()->IsInGame(); });
    const Server::Character* created = GetGame().FindCharacter(name);
    // An assertion, because the lines after it dereference the pointer.
    ASSERT_TRUE(created && created->IsOnline());
    EXPECT_EQ(created->base.race(), 3);
    EXPECT_EQ(created->base.country(), 2);
}

TEST_F(LoginJourney, ZonesAreListedNewestFirstAndAStoppedOneIsRefused) {
    Hero({.name = "Wren", .race = 5, .level = 12});
    // A newer recommendation that has stopped is not the one offered.
    std::vector<pb::ZoneInfo>& zones = GetGame().Get<Server::LoginRules>().Zones();
    // A copy of the first zone, so it keeps every field not set here. `zones` refers to the
    // running server's own list, which is why stopping the first zone further down takes effect
    // without a restart.
    pb::ZoneInfo stopped = zones.front();
    stopped.set_id(static_cast<int>(zones.size()) + 1);
    stopped.set_name("Cinder Reach");
    stopped.set_group(3);
    stopped.set_state(pb::ZoneInfo::ZS_STOPED);
    zones.push_back(stopped);
    Launch({1280, 720});
    LogIn();
    EXPECT_EQ(TextOf(kZoneHint), "Lanternvale");
    Tap("Zone/bg/zonebk/zonelist/1");
    // The button of the chosen entry is the one that is not bright.
    EXPECT_FALSE(Find("Zone/bg/zonebk/zonelist/1").IsBright());
    EXPECT_THAT(TextsOf(kZones + std::string("/0")), ElementsAre("Old Wickham", "Closed", "No character"));
    EXPECT_THAT(TextsOf(kZones + std::string("/3")), ElementsAre("Lanternvale", "Open", "Wren", "Lv.12"));
    for (const int row : {0, 1, 2, 3}) {
        const std::string state = fmt::format("{}/{}/state", kZones, row);
        EXPECT_GE(ContrastOf(state), 4.5) << TextOf(state);
    }
    Shot("zone_panel");

    // The client knows from the list that this zone has stopped and refuses it by itself, without
    // a request.
    Tap(kZones + std::string("/0"));
    ExpectToast(LoginText::ZoneIsStopped);
    EXPECT_THAT(Sent<pb::RequestEnterServer>(), IsEmpty());

    Tap(kZones + std::string("/3"));
    Tap("SelectRole/bg/exit");
    // The tag has changed from the recommended zone to the last one, because the zone was entered
    // in between.
    EXPECT_EQ(TextOf("Zone/bg/hintbk/hinttag"), TextOrEmpty(LoginText::LastZone));
    Tap("Zone/bg/exit");
    EXPECT_TRUE(IsShown("Login"));

    // The zone played last is offered even once it has stopped, and the server tells why it refuses.
    zones.front().set_state(pb::ZoneInfo::ZS_STOPED);
    LogIn();
    EXPECT_EQ(TextOf("Zone/bg/hintbk/hinttag"), TextOrEmpty(LoginText::LastZone));
    Tap(kZoneHint);
    // One request is from the entry through row 3, the other from this tap. Unlike a stopped row
    // of the list, the offered zone is sent to the server even when it has stopped.
    EXPECT_THAT(Sent<pb::RequestEnterServer>(), SizeIs(2));
    ExpectToast(LoginText::ZoneClosed);
}

TEST_F(LoginJourney, CharactersAreSelectedAndDeleted) {
    Hero({.name = "Wren", .race = 0, .level = 12});
    GetServer().AddCharacter(kAccount, {.name = "Ilsa", .race = 3, .country = 3, .level = 7});
    Launch();
    LogIn();
    Tap(kZoneHint);
    // Row 1 is Wren, as the deletion further down shows by leaving Ilsa.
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
    // Without a selection the delete button does not even ask its question, and go sends nothing.
    EXPECT_FALSE(IsShown("Hint"));
    EXPECT_THAT(Sent<pb::RequestEnterGame>(), IsEmpty());

    Tap(kRoles + std::string("/1"));
    Tap("SelectRole/bg/delete_role");
    Accept();
    EXPECT_THAT(TextsOf(kRoles), ElementsAre("Ilsa(lv.7)"));
    // No row is tapped first: after a deletion that succeeds, the remaining character is selected,
    // unlike after a refusal. With her gone the list is empty and the creation screen opens.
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
    // Results 3 and 4 share one text, and 99 stands for a result without a text of its own, which
    // falls back to the general one.
    for (const auto& [result, text] : {std::pair{1, LoginText::WrongVersion}, std::pair{3, LoginText::AccountInUse},
                                       std::pair{4, LoginText::AccountInUse}, std::pair{99, LoginText::LoginFailed}}) {
        // A planted answer serves one request, so each pass plants its own before the tap. The
        // fields still hold the account from the login above.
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
    // Result 7 has no text of its own here, so the toast has to give the number.
    RefuseNext<pb::ResponseEnterGame>(pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME, 7);
    Tap("SelectRole/bg/go");
    EXPECT_THAT(Toasts(), ElementsAre("The server refused (code 7)."));

    // The client cannot load a map with this id. It has to stay on the selection screen and log an
    // error that names the map; the test takes that error, or it would fail the test.
    Hero().base.set_mapid(4242);
    Tap("SelectRole/bg/go");
    EXPECT_TRUE(IsShown("SelectRole"));
    // The newest toast alone is compared, since the one with code 7 was not waited out.
    EXPECT_EQ(Toasts().back(), TextOrEmpty(LoginText::FilesDamaged));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("4242")));
}

TEST_F(LoginJourney, AServerThatRefusesTheConnectionIsNamedAndEveryButtonStillWorks) {
    Hero();
    Launch();
    // Only the zone port closes. The login still succeeds, and the failure comes when the zone is
    // entered, which leads back to the login screen.
    GetServer().StopListening(GetGame().GetOptions().zonePort);
    LogIn();
    Tap(kZoneHint);
    Wait(0.5f);
    Shot("login_panel_unreachable");
    ExpectBackAtLogin(NamingServer(LoginText::GameServerUnreachable, /*zone=*/true), "Connection refused");

    // Now the login port refuses too, so both ways of logging in have to name the login endpoint.
    GetServer().StopListening();
    for (const char* button : {"Login/loginbk/go", "Login/loginbk/rapidtry"}) {
        Tap(button);
        ExpectBackAtLogin(NamingServer(LoginText::LoginServerUnreachable), "Connection refused");
    }
    // `Listen` returns an error if it has one, so an empty result means that the port is open
    // again. The same client then has to get in without a new launch.
    ASSERT_EQ(GetServer().Listen(), std::nullopt);
    EnterWorld();
}

TEST_F(LoginJourney, ALoginHostWhoseNameDoesNotResolveIsNamed) {
    // The top-level domain "invalid" is reserved and never resolves, so the failure does not
    // depend on the network.
    constexpr const char* kNowhere = "lanternvale.invalid";
    SetLoginHost(kNowhere);
    Launch();
    for (const char* button : {"Login/loginbk/go", "Login/loginbk/rapidtry"}) {
        Tap(button);
        // `NamingServer` would put in the host from the server's options, but the text has to name
        // the host that the client was given.
        ExpectBackAtLogin(UtilityHelper::format(TextById(LoginText::LoginServerUnreachable),
                                                fmt::format("{}:{}", kNowhere, GetGame().GetOptions().loginPort)),
                          kNowhere);
    }
    Tap("Login/loginbk/register");
    EXPECT_TRUE(IsShown("Register"));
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
    // Comparing the serialized requests covers all their fields at once, so the account and
    // password remembered from the first launch must be the ones it sent.
    EXPECT_EQ(logins[0].SerializeAsString(), logins[1].SerializeAsString());
    EXPECT_EQ(logins[0].version(), 145);
}

TEST_F(LoginJourney, AnAccountThatHidesOrTurnsCharactersOrIsNoTextIsRefusedAndNotRemembered) {
    Hero();
    Launch();
    // A zero-width space, a right-to-left override, and bytes that are no UTF-8, which only a script can type.
    const std::string hidden[] = {"Ann\u200Bie", "\u202Eeinna", "ann\xFF"};
    Tap("Login/loginbk/register");
    // Each text is tried in the account and then in the password beside a plain value, so that
    // each field is checked by itself.
    for (const std::string& text : hidden) {
        Register(text, "ann@example.org", "candle");
        ExpectToast(LoginText::RegistrationFailed);
        Register("annie", "ann@example.org", text);
        ExpectToast(LoginText::RegistrationFailed);
    }
    EXPECT_THAT(Sent<pb::RequestRegister>(), IsEmpty());

    Tap("Register/bg/exit");
    for (const std::string& text : hidden) {
        LogIn(text, "candle");
        // The login screen gives the same answer as for a wrong password, though the server was
        // never asked.
        ExpectToast(LoginText::WrongPassword);
        LogIn("annie", text);
        ExpectToast(LoginText::WrongPassword);
    }
    EXPECT_THAT(Sent<pb::RequestLogin>(), IsEmpty());

    // A new launch shows what was remembered, which must be none of the refused accounts.
    Launch();
    EXPECT_EQ(TextOf("Login/loginbk/inputname"), "");
    LogIn();
    EXPECT_TRUE(IsShown("Zone"));
}

}  // namespace
