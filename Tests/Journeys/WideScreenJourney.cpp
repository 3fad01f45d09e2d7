// The windows at every shape of screen, from a tall one to a very wide one: each opened as a player opens it, and
// kept whole on the screen, with the HUD tidy around them.

#include <fmt/format.h>

#include "Server/Rules/MailRules.h"
#include "Tests/Journeys/SocialSteps.h"
#include "UI/Core/VisibleRect.h"

namespace {

using namespace Server::Item;

// NPCs of the city that differ in what they open: 1 a dialog, 2 a shop and 10 the big map.
constexpr int kElder = 1;
constexpr int kMerchant = 2;
constexpr int kScout = 10;

// Runs each test once per screen size, with a hero who owns enough for the windows to have
// something to show.
class WideScreenJourney : public SocialSteps, public testing::WithParamInterface<Size> {
protected:
    // Money, bag and mail are in place before the launch, so the client finds them when it logs
    // in. The size can be read here because gtest sets the parameter before it builds the fixture.
    WideScreenJourney() {
        Hero({.name = "Wren", .level = 12});
        Hero().base.set_money(50'000);
        Hero().base.set_gold(100);
        // Tests name bag cells by number: cell 0 must offer Upgrade and cell 1 must offer Sell.
        PackBag({{kSword, 1}, {kForgeStone, 12}, {kHealingPotion, 5}, {kRuby, 3}, {kChisel, 2}});
        pb::MailInfo mail;
        mail.set_sender("Poppy");
        mail.set_content("The lanterns by the well are lit again. Come and see them tonight.");
        GetGame().Get<Server::MailRules>().Deliver(Hero(), mail);
        Launch(GetParam());
    }

    // Tells whether `Look` also checks that the window is centred. Only the horizontal middle
    // counts, so a window may sit higher or lower.
    enum class Place { kMiddle, kAnywhere };

    /// Saves build/screens/shapes/<width>x<height>/<layout>.png. The window lies on the screen as a whole, in its
    /// middle unless it belongs to an edge.
    void Look(const std::string& layout, std::string_view window, Place place = Place::kMiddle) {
        // Gives the window half a second to come to rest before it is measured.
        Wait(0.5f);
        const Rect screen{Point{}, VisibleRect::size()};
        const Rect box = Find(window).SceneBox();
        // Two opposite corners are enough, because a rectangle whose origin and far corner lie on
        // the screen lies there as a whole.
        EXPECT_TRUE(screen.Contains(box.origin) && screen.Contains({box.MaxX(), box.MaxY()})) << window;
        if (place == Place::kMiddle) EXPECT_NEAR(box.Center().x, screen.Center().x, 1) << window;
        Shot(fmt::format("shapes/{}x{}/{}", GetParam().width, GetParam().height, layout));
    }
};

TEST_P(WideScreenJourney, TheWayInFitsTheScreen) {
    // Both sides must reach the design's size. A screen of another shape therefore shows more
    // along one side and never cuts the other.
    const Size screen = VisibleRect::size();
    EXPECT_TRUE(screen.width >= kDesignSize.width && screen.height >= kDesignSize.height)
        << "the whole design shows, not " << screen.width << "x" << screen.height;
    Look("login_panel", "Login/loginbk");
    LogIn();
    Look("zone_panel", "Zone/bg");
    Tap("Zone/bg/hintbk/hintlogin");
    Look("select_role_panel", "SelectRole/bg");
    Tap("SelectRole/bg/create");
    Tap("CreateRole/raceimgblock/archer_g");
    Look("create_role_panel", "CreateRole/nameblock", Place::kAnywhere);
    Tap("CreateRole/exit");
    Tap("SelectRole/bg/go");
    // The main panel can be up while the loading screen still covers it, so both are checked.
    WaitUntil([] { return IsShown("Main") && !IsShown("Loading"); });
    Look("main_panel", "Main/small_map", Place::kAnywhere);
    ExpectHudApart();

    // Selecting someone adds the target's portrait to the HUD, so its parts are checked for
    // overlap a second time.
    Select(KeyOf(*GetGame().FindCharacter(Server::Resident::kFenna)));
    ExpectHudApart();
    Tap(kTargetPortrait);
    Look("main_panel_menu", "Menu/menu", Place::kAnywhere);
    // A tap in the corner, away from the menu, comes before the next tab is used.
    TapAt({2, 2});
    Tap(kTeamTab);
    Look("quick_view_panel", "QuickView/side", Place::kAnywhere);
}

TEST_P(WideScreenJourney, TheMenuRowOpensItsWindows) {
    EnterWorld();

    // Each window is closed before the next one is opened, as a window left over could cover the
    // button that the next step taps.
    OpenMenu(kBagMenu);
    Look("bag_panel", "Bag/bg");
    Tap(BagCell(0));
    Look("item_view_panel", "ItemView/bk");
    CloseTooltip();
    // The same cell is used again, now to choose an action, which is why the tooltip was closed
    // first.
    Choose(BagCell(0), "Upgrade");
    Look("intensify_panel", "Intensify/bg");
    Tap("Intensify/bg/exit");
    Tap("Bag/bg/exit");

    OpenMenu(kCharacterMenu);
    Look("character_panel", "Character/bg");
    Tap("Character/bg/pagebk/page1");
    Look("char_mission_fence", "Character/bg");
    Tap("Character/bg/exit");

    OpenMenu(kSkillMenu);
    Look("skill_panel", "Skill/bg");
    Tap("Skill/bg/exit");

    OpenSocial(SocialPanel::PAGE_MAIL);
    // The first mail in the list is there because the constructor delivered one.
    Tap(OnPage("mails/0"));
    Look("social_panel", "Social/bg");
    Tap(OnPage("write"));
    Look("mail_write_fence", "Social/bg");
    CloseSocial();

    OpenMenu(kGuildMenu);
    Look("guild_list_panel", "GuildList/bg");
    Tap("GuildList/bg/exit");

    OpenMenu(kSettingsMenu);
    Look("system_panel", "System/bg");
    Tap("System/bg/exit");

    Tap(kChatButton);
    // Sends a line first, so that the chat window is measured with text in it.
    Type("Chat/bg/inputbk", "Evening, all");
    Tap("Chat/bg/send");
    Look("chat_panel", "Chat/bg");
    Tap("Chat/bg/set");
    Look("chat_set_panel", "ChatSet/bk");
    Tap("ChatSet/bk/exit");
    // The settings and the expressions open from within the chat, so the chat stays open until
    // both have been seen.
    Tap("Chat/bg/expression");
    Look("expression_panel", "Expression/bg");
    Tap("Expression/bg/exit");
    Tap("Chat/bg/exit");
}

TEST_P(WideScreenJourney, TheButtonsAtTheTopOpenTheirWindows) {
    EnterWorld();
    Tap(kMallButton);
    Look("mall_panel", "Mall/bg");
    Tap("Mall/bg/exit");

    Tap(kTopListButton);
    Look("toplist_panel", "TopList/bg");
    Tap("TopList/bg/exit");

    Tap(kAchievementButton);
    Look("achievement_panel", "Achievement/bg");
    Tap("Achievement/bg/exit");

    Tap(kActivityButton);
    Look("activity_panel", "Activity/bg");
    Tap("Activity/bg/exit");

    Tap(kDailySignButton);
    Look("daily_sign_panel", "DailySign/bg");
    Tap("DailySign/bg/exit");
}

TEST_P(WideScreenJourney, TheTownsfolkOpenTheirWindows) {
    EnterWorld();
    TalkTo(kElder);
    Look("common_dlg_panel", "CommonDlg/bg");
    Tap("CommonDlg/bg/exit");

    TalkTo(kMerchant);
    Look("shop_panel", "Shop/bg");
    // Sell brings up the number input while the item's tooltip remains, so the two are closed in
    // turn, the input first.
    Choose(BagCell(1, "Shop"), "Sell");
    Look("number_input_panel", "NumberInput/bk");
    Tap("NumberInput/bk/exit");
    CloseTooltip();
    Tap("Shop/bg/exit");

    OpenMenu(kBagMenu);
    // The auction window has no button of its own on the HUD here; it is reached through the bag,
    // which is then still open behind it.
    Tap("Bag/bg/auction");
    Look("auction_item_panel", "AuctionItem/bg");
    Tap("AuctionItem/bg/exit");
    Tap("Bag/bg/exit");

    TalkTo(kScout);
    Look("bigmap_panel", "BigMap/bg");
    Tap("BigMap/bg/exit");

    Tap(kRadar);
    Look("minimap_panel", "MiniMap/bg");
    Tap("MiniMap/bg/exit");
}

TEST_P(WideScreenJourney, TheShopsAreCutLikeEveryOtherWindow) {
    EnterWorld();
    OpenMenu(kBagMenu);
    // The boxes are copied, since the bag is closed before the shop opens. The shop and the mall
    // must match them exactly, down to the place of the close button.
    const Rect window = Find("Bag/bg").SceneBox();
    const Rect close = Find("Bag/bg/exit").SceneBox();
    Tap("Bag/bg/exit");

    TalkTo(kMerchant);
    EXPECT_EQ(Find("Shop/bg").SceneBox(), window);
    EXPECT_EQ(Find("Shop/bg/exit").SceneBox(), close);
    Tap("Shop/bg/exit");

    Tap(kMallButton);
    EXPECT_EQ(Find("Mall/bg").SceneBox(), window);
    EXPECT_EQ(Find("Mall/bg/exit").SceneBox(), close);
}

// Gives names such as 800x600. gtest accepts only letters, digits and underscores here, so the
// sizes must be whole numbers.
std::string ShapeName(const testing::TestParamInfo<Size>& shape) {
    return fmt::format("{}x{}", shape.param.width, shape.param.height);
}

// Five tests at five shapes make 25 runs. The shapes go from 3:4, taller than wide, to 2560x1080,
// more than twice as wide as high.
INSTANTIATE_TEST_SUITE_P(Shapes, WideScreenJourney,
                         testing::Values(Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{2560, 1080},
                                         Size{600, 800}),
                         ShapeName);

}  // namespace
