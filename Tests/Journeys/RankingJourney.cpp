/*
 * Plays through the ranking window from the player's side. Each test enters the world, opens the
 * window and reads names, values, titles and the player's own place back from the widgets, by
 * paths built from row, column and tab numbers. The requests the server has received show which
 * lists the client asked for and which it took from those it already held, so they are forgotten
 * before a step whose requests are to be counted alone. Where the server would not send a suitable
 * answer by itself, a handmade one is pushed.
 */
#include <map>
#include <string>

#include "ProtoCommon/ProtoTopList.pb.h"
#include "Proxy/TopList/TopListText.h"
#include "Server/Residents.h"
#include "Server/Rules/GuildRules.h"
#include "Store/Texts.h"
#include "Tests/Journeys/WorldSteps.h"
#include "UI/TopList/TopListPanel.h"
#include "Vek/Format.h"
#include "Vek/IntPtr.h"
#include "VekMVC/Notify.h"

namespace {

namespace Resident = Server::Resident;

class RankingJourney : public WorldJourney {
protected:
    // The text colour of the player's own row; `MarkedRows` finds that row by it.
    static constexpr Rgb3 kOwnRow{255, 128, 0};

    static std::string Page(std::string_view path) { return fmt::format("TopList/bg/fenceroot/{}", path); }
    // Rows and columns count from 0, so the third place is row 2. Column 1 holds the name and
    // column 4 the value the list is ranked by.
    static std::string Cell(int row, int column) { return Page(fmt::format("lists/{}/info{}", row, column)); }
    static std::string Tab(int page) { return fmt::format("TopList/bg/pagebk/page{}", page); }
    // The tab of the shown list is the one that is not drawn bright, hence the negation.
    bool IsLit(int page) { return !Find(Tab(page)).IsBright(); }

    /// The names in the shown list, from the top.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        const Widget& list = Find(Page("lists"));
        // The number of names so far is also the number of the next row. Rows left over from a
        // longer list stay in place disabled, so the first disabled one ends the list.
        while (const Widget* row = list.FindChild(std::to_string(names.size()))) {
            if (!row->IsEnabled()) break;
            names.push_back(row->FindChild("info1")->ShownText());
        }
        return names;
    }
    /// The rows drawn as the player's own, from the top.
    std::vector<int> MarkedRows() {
        std::vector<int> marked;
        const Widget& list = Find(Page("lists"));
        // Unlike `Names`, this passes over disabled rows and stops at the first row number that
        // does not exist.
        for (int row = 0; const Widget* shown = list.FindChild(std::to_string(row)); ++row) {
            if (shown->IsEnabled() && Find(Cell(row, 4)).Color() == kOwnRow) marked.push_back(row);
        }
        return marked;
    }
    // The types in the order they were sent, counted since the server last forgot its requests.
    std::vector<pb::TopListType> Asked() {
        std::vector<pb::TopListType> types;
        for (const pb::RequestGetTopList& request : Sent<pb::RequestGetTopList>()) types.push_back(request.top_type());
        return types;
    }
    static std::string OwnPlace(int place) { return UtilityHelper::format(TextById(TopListText::OwnPlace), place); }
};

TEST_F(RankingJourney, EveryoneIsRankedAndThePlayerFindsTheirOwnPlace) {
    // Level 30 puts Wren between Brenna and Corwin, the third place checked below.
    Hero().base.set_level(30);
    EnterWorld();
    Tap(kTopListButton);
    // Opening the window asks for the first list alone; the others wait until their tabs are
    // tapped.
    EXPECT_THAT(Asked(), ElementsAre(pb::TOP_LEVEL));
    EXPECT_TRUE(IsLit(TopListPanel::PAGE_LEVEL));
    EXPECT_THAT(TextsOf(Page("titlebk")), ElementsAre("Rank", "Name", "Class", "Realm", "Level"));
    EXPECT_THAT(Names(), ElementsAre(Resident::kAldric, Resident::kBrenna, "Wren", Resident::kCorwin, Resident::kFenna,
                                     Resident::kDelphine, Resident::kEmrys));
    EXPECT_THAT(TextsOf(Page("lists/2")), ElementsAre("3", "Wren", "Warrior", "Tidewatch", "30"));
    EXPECT_THAT(MarkedRows(), ElementsAre(2));
    EXPECT_EQ(TextOf(Page("orderinfo")), OwnPlace(3));
    Shot("toplist_level_fence");

    // Each list marks the player's place in that list: sixth by money, though third by level.
    Tap(Tab(TopListPanel::PAGE_MONEY));
    EXPECT_EQ(TextOf(Cell(0, 1)), Resident::kBrenna);
    EXPECT_EQ(TextOf(Cell(0, 4)), "1480000");
    // A purse is shown in three coins elsewhere; here it is counted in the smallest, and the column says so.
    EXPECT_EQ(TextOf(Page("titlebk/t4")), "Copper");
    EXPECT_THAT(TextsOf(Page("lists/5")), ElementsAre("6", "Wren", "Warrior", "Tidewatch", testing::_));
    EXPECT_THAT(MarkedRows(), ElementsAre(5));
    EXPECT_EQ(TextOf(Page("orderinfo")), OwnPlace(6));
    Tap(Tab(TopListPanel::PAGE_GRADE));
    EXPECT_EQ(TextOf(Page("titlebk/t4")), "Power");
    EXPECT_EQ(TextOf(Cell(0, 1)), Resident::kAldric);
    Tap(Tab(TopListPanel::PAGE_GUILD));
    EXPECT_THAT(TextsOf(Page("titlebk")), ElementsAre("Rank", "Guild", "Master", "Realm", "Power"));
    EXPECT_THAT(TextsOf(Page("lists/0")),
                ElementsAre("1", Resident::kLamplighters, Resident::kAldric, "Tidewatch", testing::_));
    EXPECT_THAT(Names(), ElementsAre(Resident::kLamplighters, Resident::kTidekeepers, Resident::kHearthguard));
    // The player has no guild on this list yet, so the line gives the text for no place instead of
    // a number.
    EXPECT_EQ(TextOf(Page("orderinfo")), TextOrEmpty(TopListText::NotRanked));
    Shot("toplist_panel");

    // Lists already sent come back without asking.
    Tap(Tab(TopListPanel::PAGE_MONEY));
    Tap(Tab(TopListPanel::PAGE_GUILD));
    // Six lists have been shown by now, but the second visits to money and guilds sent nothing.
    EXPECT_THAT(Asked(), ElementsAre(pb::TOP_LEVEL, pb::TOP_MONEY, pb::TOP_GRADE, pb::TOP_GUILD_GRADE));

    // Closing forgets the lists.
    GetGame().Get<Server::GuildRules>().Found(Hero(), "Wards");
    Tap("TopList/bg/exit");
    GetServer().ForgetRequests();
    Tap(kTopListButton);
    EXPECT_THAT(Asked(), ElementsAre(pb::TOP_GUILD_GRADE));
    EXPECT_TRUE(IsLit(TopListPanel::PAGE_GUILD));
    EXPECT_THAT(Names(), ElementsAre(Resident::kLamplighters, Resident::kTidekeepers, Resident::kHearthguard, "Wards"));
    EXPECT_EQ(TextOf(Page("orderinfo")), OwnPlace(4));
}

// The one column title serves both lists: a guild's power is what its members' powers add up to.
TEST_F(RankingJourney, AGuildsPowerIsThatOfItsMembersTogether) {
    EnterWorld();
    Tap(kTopListButton);
    Tap(Tab(TopListPanel::PAGE_GRADE));
    std::map<std::string, int> power;
    // The powers are read before the tab is changed because both lists are shown in the same rows.
    for (int row = 0; const std::string& name : Names()) power[name] = std::stoi(TextOf(Cell(row++, 4)));
    Tap(Tab(TopListPanel::PAGE_GUILD));
    const std::vector<std::string> guilds = Names();
    // Without guilds the loop below would pass with nothing compared.
    ASSERT_THAT(guilds, Not(IsEmpty()));
    for (int row = 0; const std::string& name : guilds) {
        int members = 0;
        for (const auto& member : GetGame().Get<Server::GuildRules>().FindGuild(name)->members) {
            // `at` throws for a name that is not on the players' list, so a guild member who is
            // missing there fails the test instead of counting as 0.
            members += power.at(member.who->Name());
        }
        EXPECT_EQ(TextOf(Cell(row++, 4)), std::to_string(members)) << name;
    }
}

TEST_F(RankingJourney, RowsThatTheTablesCannotNameLeaveNoStaleEntriesBehind) {
    EnterWorld();
    Tap(kTopListButton);
    // Seven rows are up before the short answer comes, so rows that were not cleared would show
    // among the names.
    ASSERT_THAT(Names(), SizeIs(7));

    // No list type is set, and the client takes the default for the level list, the one on screen.
    pb::ResponseGetTopList answer;
    answer.set_my_order(2);
    // Ann and Cal can be named; the race 99 and the country 99 are in no table, so the rows that
    // carry them are left out.
    const struct {
        const char* name;
        int race;
        int country;
    } rows[] = {{"Ann", 0, 0}, {"Nobody", 99, 0}, {"Stateless", 0, 99}, {"Cal", 2, 1}};
    int order = 0;
    for (const auto& [name, race, country] : rows) {
        pb::TopLevelInfo& row = *answer.add_top_list()->mutable_level_info();
        // Orders run from 1, so the player's place, 2, belongs to Nobody. With that row and the
        // next dropped, Cal moves up from fourth to row 1 and must not take over the mark.
        row.set_order(++order);
        row.set_charname(name);
        row.set_charrace(race);
        row.set_country(country);
    }
    Push(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST, answer);
    EXPECT_THAT(Names(), ElementsAre("Ann", "Cal"));
    EXPECT_EQ(TextOf(Page("orderinfo")), OwnPlace(2));
    // Only the row whose place is the player's own is marked, and that one is not shown.
    EXPECT_NE(Find(Cell(0, 1)).Color(), kOwnRow);
    EXPECT_NE(Find(Cell(1, 1)).Color(), kOwnRow);

    // An answer about another list leaves the shown one as it is.
    pb::ResponseGetTopList money;
    money.set_top_type(pb::TOP_MONEY);
    money.add_top_list()->mutable_money_info()->set_charname("Rich");
    Push(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST, money);
    EXPECT_THAT(Names(), ElementsAre("Ann", "Cal"));
    GetServer().ForgetRequests();
    Tap(Tab(TopListPanel::PAGE_MONEY));
    // The pushed money list was kept though another was on screen, so its tab needs no request. It
    // named no place for the player.
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_THAT(Names(), ElementsAre("Rich"));
    EXPECT_EQ(TextOf(Page("orderinfo")), TextOrEmpty(TopListText::NotRanked));

    // A list that came empty is asked for again when its tab is shown.
    Push(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST, pb::ResponseGetTopList());
    EXPECT_THAT(Names(), ElementsAre("Rich"));
    Tap(Tab(TopListPanel::PAGE_LEVEL));
    EXPECT_THAT(Asked(), ElementsAre(pb::TOP_LEVEL));
}

TEST_F(RankingJourney, TheWindowComesBackOnTheLastTabAfterALogout) {
    EnterWorld();
    Tap(kTopListButton);
    Tap(Tab(TopListPanel::PAGE_MONEY));
    Tap("TopList/bg/exit");
    OpenMenu(kSettingsMenu);
    Tap("System/bg/changerole");
    Tap("SelectRole/bg/go");
    // Waits out the loading screen too, since the button for the rankings lies beneath it.
    WaitUntil([] { return IsShown("Main") && !IsShown("Loading"); });

    GetServer().ForgetRequests();
    Tap(kTopListButton);
    // The chosen tab outlives the session but the lists do not, so one request goes out, for
    // money.
    EXPECT_THAT(Asked(), ElementsAre(pb::TOP_MONEY));
    EXPECT_TRUE(IsLit(TopListPanel::PAGE_MONEY));
    EXPECT_FALSE(IsLit(TopListPanel::PAGE_LEVEL));
    EXPECT_EQ(TextOf(Page("titlebk/t4")), "Copper");
    EXPECT_EQ(TextOf(Page("orderinfo")), OwnPlace(6));

    // A tab beyond the last list is not asked for and leaves the shown list current.
    GetServer().ForgetRequests();
    Notify(TopListPanel::UI_TOPLIST_PAGE, Vek::IntToPtr(pb::TOP_Count));
    // Gives a request sent by mistake the time to arrive; otherwise its absence would prove
    // nothing.
    Wait(0.05f);
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_EQ(TextOf(Cell(0, 1)), Resident::kBrenna);
    Tap("TopList/bg/exit");
    Tap(kTopListButton);
    // Had the page beyond the end been remembered, this opening would ask for something other than
    // money.
    EXPECT_THAT(Asked(), ElementsAre(pb::TOP_MONEY));
}

}  // namespace
