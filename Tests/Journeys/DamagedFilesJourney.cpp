/*
 * Runs the client on content or state folders that have been damaged on purpose, and checks that
 * it logs the damage, tells the player where it can, and does not go down. Each content test makes
 * its hero, copies the whole content into a temporary folder, harms the files that its parameter
 * picks and launches on that copy. It then plays as far as the damage allows and looks at the
 * logged errors. The state tests put rubbish, folders or a plain file where the client keeps its
 * own files, and play on.
 */
#include <fstream>
#include <functional>
#include <regex>

#include "Engine/Base/Files.h"
#include "ProtoCommon/ProtoGeneral.pb.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Proxy/World/WorldText.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitNodes.h"
#include "Server/Rules/WorldRules.h"
#include "Store/Texts.h"
#include "Tests/Journeys/WorldSteps.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Login/LoginPanel.h"
#include "UI/Login/SelectRolePanel.h"
#include "UI/Login/ZonePanel.h"
#include "UI/System/SystemPanel.h"
#include "VekMVC/Notify.h"

namespace {

namespace fs = std::filesystem;

// Remove leaves nothing at the path. Cut leaves the first half of the bytes, so the file still
// opens but ends midway.
enum class Harm { Remove, Cut };

// One way to damage the content. The pattern does two jobs: it picks the files to harm, and in
// most suites a logged error must match it too. It is therefore read both by std::regex and by
// GoogleTest's own matcher, and must keep to syntax that both accept.
struct Damage {
    const char* name;
    const char* files;  ///< A regular expression, searched for in each path of the content.
    Harm harm;
};

/// There may be no button to tap, so this player sends the notifications that the buttons would.
class DamagedContentJourney : public WorldJourney, public testing::WithParamInterface<Damage> {
protected:
    // Walks the original while changing the copy, so the iteration is not disturbed by files that
    // vanish under it, and each cut is taken from whole bytes.
    void CopyAndDamageContent() {
        const fs::path original = Player::DefaultSettings().contentDir;
        fs::copy(original, m_Content.Path(), fs::copy_options::recursive);
        const std::regex files(GetParam().files);
        for (const auto& entry : fs::recursive_directory_iterator(original)) {
            // Relative to the content root, so a pattern cannot match by way of the folders above
            // it.
            const std::string name = entry.path().lexically_relative(original);
            if (!entry.is_regular_file() || !std::regex_search(name, files)) continue;
            // Both harms start by taking the file away; Cut then writes a new, shorter one in its
            // place.
            fs::remove(m_Content.Path() / name);
            const std::string bytes = Engine::Files::Read(entry.path().string()).value();
            // The division rounds down: 101 bytes leave 50, and a file of one byte becomes empty.
            if (GetParam().harm == Harm::Cut) m_Content.Write(name, bytes.substr(0, bytes.size() / 2));
        }
    }

    // The body goes out as a bare pointer, so it has to point to the type that the receiver of
    // this notification reads. The short wait lets the game run on before the next step.
    void Send(int notification, const void* body = nullptr) {
        Notify(notification, body);
        Wait(0.05f);
    }

    // Login, zone and character have to come in this order, as each step builds on the one before.
    // Nothing is checked here; the caller asks whether the game was entered.
    void GetIn() {
        const LoginPanel::Fields account{{LoginPanel::kAccount, kAccount},
                                         {LoginPanel::kPassword, Server::TestServer::kPassword}};
        Send(LoginPanel::REQ_LOGIN, &account);
        // The zone number travels in the pointer itself, so there is no object behind it.
        Send(ZonePanel::REQ_ENTER_LASTLOGIN, Vek::IntToPtr(Server::kDefaultZone));
        Send(SelectRolePanel::UI_ENTER_GAME);
        Wait(0.5f);
    }

    // The first group is opened by the notifications of the HUD's buttons, the second by a message
    // from the server that names the window. A window that fails to open does not fail the test
    // here.
    void OpenEveryWindow() {
        for (const int button :
             {ShortcutPanel::UI_SHORTCUT_CLICK_CHAR, ShortcutPanel::UI_SHORTCUT_CLICK_BAG,
              ShortcutPanel::UI_SHORTCUT_CLICK_SKILL, ShortcutPanel::UI_SHORTCUT_CLICK_SOCIALIZE,
              ShortcutPanel::UI_SHORTCUT_CLICK_GUILD, ShortcutPanel::UI_SHORTCUT_CLICK_SYSTEM,
              ShortcutPanel::UI_SHORTCUT_CLICK_CHAT, MainPanel::UI_MAIN_CLICK_ACHIEVEMENT,
              MainPanel::UI_MAIN_CLICK_ACTIVITY, MainPanel::UI_MAIN_CLICK_MALL, MainPanel::UI_MAIN_CLICK_TOPLIST,
              MainPanel::UI_MAIN_CLICK_ONLINEAWARD, MainPanel::UI_MAIN_CLICK_FIRSTCHARGE,
              MainPanel::UI_MAIN_CLICK_DAILYSIGN, MainPanel::UI_MAIN_CLICK_MAP})
            Send(button);
        for (const char* window : {"marry", "marrydesc", "guildlist", "createguild", "itemauction", "moneyauction",
                                   "safe", "randommission", "guildshop"}) {
            pb::NotifyOpenGUI open;
            open.set_gui_name(window);
            Push(pb::MSG_GENERAL, pb::OP_GENERAL_OPEN_GUI, open);
        }
    }

    // A member, so that the damaged copy stays on disk for the whole test, as long as the client
    // may read from it.
    TempDir m_Content;
};

// Apart from the check that the game was entered, the play in the middle passes by coming through:
// dragging, tapping, changing map, drawing and opening windows on damaged files.
TEST_P(DamagedContentJourney, IsLoggedByNameAndSurvived) {
    Hero();
    CopyAndDamageContent();
    Launch({960, 640}, m_Content.Path());
    GetIn();
    EXPECT_TRUE(MainProxy::Instance()->IsInGame());
    GetPlayer().Drag({160, 160}, {240, 160});
    TapAt({600, 300});
    GetGame().Get<Server::WorldRules>().Teleport(Hero(), kMeadow);
    Wait(3);
    GetPlayer().Capture();
    OpenEveryWindow();
    GetPlayer().Capture();

    // Quitting first means that errors logged while the client closes are counted too.
    Quit();
    EXPECT_THAT(TakeErrors(), Contains(testing::ContainsRegex(GetParam().files)));
}

// The table pattern spares names that begin with "map", without which no map could be entered. In
// "Stores/map_info" the "m", "ma" and "map" each fail their alternative, while a name beginning
// with "mo" matches through m[^a].
INSTANTIATE_TEST_SUITE_P(With, DamagedContentJourney,
                         testing::Values(Damage{"NoLayouts", "gui/.*ExportJson", Harm::Remove},
                                         Damage{"CutLayouts", "gui/.*ExportJson", Harm::Cut},
                                         Damage{"CutStylesAndAtlas", "gui/(styles|common)\\.", Harm::Cut},
                                         Damage{"NoTablesButTheMaps", "Stores/([^m]|m[^a]|ma[^p])", Harm::Remove},
                                         Damage{"CutTables", "Stores/([^m]|m[^a]|ma[^p])", Harm::Cut},
                                         Damage{"NoSheets", "(character|monster|npc|effect)/.*plist", Harm::Remove},
                                         Damage{"CutSheets", "(character|monster|npc|effect)/.*plist", Harm::Cut},
                                         Damage{"CutPictures", "\\.(png|jpg|ccz)", Harm::Cut},
                                         Damage{"NoFontsSoundsOrShaders", "\\.(ttf|fnt|mp3|fsh)", Harm::Remove}),
                         [](const auto& info) { return info.param.name; });

/// A unit stands without the part whose picture or sheet is damaged, and so again when its map is entered again. The
/// file is read and logged once.
using DamagedLookJourney = DamagedContentJourney;

// The body's sprite must exist but have no texture, while the elder's name still stands on the
// map. The second entry goes through the character list within the same run.
TEST_P(DamagedLookJourney, LeavesTheUnitWithoutThatPartOnEveryEntry) {
    constexpr int kElder = 1;
    Hero();
    CopyAndDamageContent();
    Launch({960, 640}, m_Content.Path());
    const auto expectElderWithoutBody = [this](std::string_view entry) {
        EXPECT_EQ(Unit(Npc(kElder)).GetPartSprite(AVATAR_BODY)->GetTexture(), nullptr) << entry;
        EXPECT_TRUE(MapLabel("Elder Aldous")) << entry;
    };
    EnterWorld();
    expectElderWithoutBody("on the first entry");
    OpenMenu(kSettingsMenu);
    Tap("System/bg/changerole");
    Tap("SelectRole/bg/go");
    // Both conditions are needed, since the loading screen may still cover the map when the player
    // counts as in the game.
    WaitUntil([] { return MainProxy::Instance()->IsInGame() && !IsShown("Loading"); });
    expectElderWithoutBody("on the second entry");
    Quit();
    // Exactly one error for two entries: a second reading of the file would add another and fail
    // here.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::ContainsRegex(GetParam().files)));
}

// GoogleTest ties parameters to the suite's name. The alias gives this suite its own, so these
// rows do not run the tests above.
INSTANTIATE_TEST_SUITE_P(With, DamagedLookJourney,
                         testing::Values(Damage{"CutElderPicture", "npc/020001002\\.pvr\\.ccz", Harm::Cut},
                                         Damage{"CutElderSheet", "npc/020001002\\.plist", Harm::Cut}),
                         [](const auto& info) { return info.param.name; });

/// The map table is read when the first character enters the world, which cannot be shown without its row.
using DamagedMapTableJourney = DamagedContentJourney;

// Login and the zone panel work without the table; the failure shows at the moment of entering.
// Going back to the zone panel proves that the list still answers.
TEST_P(DamagedMapTableJourney, SaysThatTheFilesAreDamagedAndLeavesTheCharacterListWorking) {
    Hero();
    CopyAndDamageContent();
    Launch({960, 640}, m_Content.Path());
    LogIn();
    Tap("Zone/bg/hintbk/hintlogin");
    Tap("SelectRole/bg/go");
    Wait(0.5f);
    Shot("select_role_panel_damaged_files");
    EXPECT_THAT(Toasts(), ElementsAre(TextOrEmpty(LoginText::FilesDamaged)));
    EXPECT_FALSE(MainProxy::Instance()->IsInGame());
    Tap("SelectRole/bg/exit");
    EXPECT_TRUE(IsShown("Zone"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("map_info")));
}

INSTANTIATE_TEST_SUITE_P(With, DamagedMapTableJourney,
                         testing::Values(Damage{"NoMapTable", "Stores/map_info", Harm::Remove}),
                         [](const auto& info) { return info.param.name; });

/// A map that cannot be shown sends the player back to the character list, told why, where every button works: entering
/// again tells again.
using DamagedMapJourney = DamagedContentJourney;

// The failure is provoked twice, to show that the character list is left in working order after
// the first.
TEST_P(DamagedMapJourney, IsToldAndLeavesTheCharacterList) {
    Hero();
    // The server reads the content folder that the client is given, so it takes its maps before they are damaged.
    for (const int map : {kCity, kMeadow}) ASSERT_TRUE(GetGame().Get<Server::WorldRules>().Layout(map));
    CopyAndDamageContent();
    // Tells whether the first entry can succeed. "meadow\.tmx" does not match the town's path, so
    // the town is whole; "\.tmx" does, so the entry itself fails.
    const bool townIsWhole = !std::regex_search("scene/lanternvale/lanternvale.tmx", std::regex(GetParam().files));
    Launch({960, 640}, m_Content.Path());
    LogIn();
    Tap("Zone/bg/hintbk/hintlogin");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("SelectRole/bg/go");
        // With the town whole, the hero has to be moved to the damaged meadow. It is still there
        // at the second attempt, which therefore fails on entry.
        if (townIsWhole && attempt == 0) {
            WaitUntil([] { return MainProxy::Instance()->IsInGame() && !IsShown("Loading"); });
            GetGame().Get<Server::WorldRules>().Teleport(Hero(), kMeadow);
        }
        WaitUntil([] { return IsShown("SelectRole") && !Toasts().empty(); });
        Wait(0.2f);
        EXPECT_FALSE(MainProxy::Instance()->IsInGame());
        EXPECT_THAT(Toasts(), ElementsAre(TextOrEmpty(WorldText::MapDamaged)));
        Shot("select_role_panel_damaged_map");
        // Gives the toast time to go. Otherwise the next attempt's wait could end on the old
        // toast, or the check find two.
        Wait(2.1f);
    }
    Tap("SelectRole/bg/exit");
    EXPECT_TRUE(IsShown("Zone"));
    Quit();
    EXPECT_THAT(TakeErrors(), Contains(testing::ContainsRegex(GetParam().files)));
}

INSTANTIATE_TEST_SUITE_P(With, DamagedMapJourney,
                         testing::Values(Damage{"NoMaps", "\\.tmx", Harm::Remove},
                                         Damage{"CutMaps", "\\.tmx", Harm::Cut},
                                         Damage{"CutMeadow", "meadow\\.tmx", Harm::Cut}),
                         [](const auto& info) { return info.param.name; });

using DamagedStateJourney = WorldJourney;

// Told at the first login of a run, not at the next. Nothing may be written into the folder that the game was started
// from, which is the working directory while no state folder can be entered.
TEST_F(DamagedStateJourney, AStateFolderThatCannotKeepAnythingSaysSoOnceAndWritesNowhereElse) {
    const TempDir startedIn;
    const std::vector<std::function<void()>> damages = {
        [this] {
            // A plain file takes the folder's place, so no path below it can be made.
            fs::remove_all(StateDir());
            std::ofstream(StateDir()) << "";
        },
        [this] {
            // The folder can be entered, but each file's name is taken by a folder. The inner "in"
            // keeps that folder from being empty, so it cannot simply be removed or replaced.
            fs::remove_all(StateDir());
            for (const char* file : {"settings.json", "password.key"}) fs::create_directories(StateDir() / file / "in");
        },
    };
    for (const auto& damage : damages) {
        damage();
        // Set before the launch, so that a file written by a relative path lands where the check
        // below finds it.
        fs::current_path(startedIn.Path());
        Hero();
        Launch();
        LogIn();
        EXPECT_THAT(Toasts(), Contains(TextOrEmpty(LoginText::NothingRemembered)));
        Wait(0.2f);
        Shot("zone_panel_nothing_remembered");
        Tap("Zone/bg/hintbk/hintlogin");
        Tap("SelectRole/bg/go");
        WaitUntil([] { return MainProxy::Instance()->IsInGame() && !IsShown("Loading"); });
        GoTo(kMeadow);
        EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(startedIn.Path()), {}), IsEmpty());
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));

        // Logging out keeps the same run going, so the second login must not bring the toast
        // again.
        Notify(SystemPanel::UI_LOGOUT_LOGIN);
        Wait(2);
        LogIn();
        EXPECT_THAT(Toasts(), Not(Contains(TextOrEmpty(LoginText::NothingRemembered))));
        Quit();
        // Drops what is left in the log, so that the next round's errors are its own.
        TakeErrors();
    }
}

// Permissions do not stop root, so folders stand where the files should be written.
TEST_F(DamagedStateJourney, AStateFolderThatCannotBeReadWrittenOrMadeDoesNotStopPlay) {
    // A first, undamaged run creates the real files, whose names the later stages reuse.
    EnterWorld();
    Quit();
    std::vector<fs::path> files(fs::directory_iterator(StateDir()), {});
    ASSERT_THAT(files, SizeIs(testing::Ge(3))) << "the store, the key and the walkability of a map";

    // Opening for writing empties the file first. What is left is a brace that is never closed and
    // a byte that cannot occur in UTF-8.
    for (const fs::path& file : files) std::ofstream(file) << "{\xff";
    EnterWorld();
    Quit();

    for (const fs::path& file : files) {
        fs::remove(file);
        // The inner folder keeps the outer one from being empty, so it cannot be cleared away like
        // a file.
        fs::create_directories(file / "occupied");
    }
    EnterWorld();
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    Quit();

    fs::remove_all(StateDir());
    std::ofstream(StateDir()) << "";
    EnterWorld();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(StateDir().native())));
}

}  // namespace
