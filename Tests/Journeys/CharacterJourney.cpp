/*
 * Plays a hero through the character window, the window that shows another player and the trying
 * on of clothes, comparing the texts drawn, the requests sent and the state the server keeps. What
 * the client should log in with is set on the hero before EnterWorld; later changes are followed
 * by a Settle or a wait before anything is read. The looks are compared on one view unit that the
 * windows share, so what one window leaves there matters to the next.
 */
#include <cctype>
#include <map>
#include <ranges>
#include <set>

#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoRelations.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Social/TeamProxy.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Server/Residents.h"
#include "Tests/Journeys/WorldSteps.h"
#include "Tests/Support/WidgetPath.h"

namespace {

class CharacterJourney : public WorldJourney {
protected:
    static std::string Page(std::string_view name) { return "Character/fenceroot/" + std::string(name); }

    // Sends a single phase, so a test can leave the finger down and watch what a hold does. The
    // widget is looked up again for each phase and has to be touchable then, too.
    void Touch(TouchPhase phase, std::string_view path) {
        Point place;
        Require(WidgetPath::LocateTouchable(path, place));
        GetPlayer().Touch(phase, place);
        Settle();
    }

    // One entry for each request still on record, oldest first. A request that raises another
    // attribute counts as well and reads as 0.
    std::vector<unsigned> StrengthRequests() const {
        std::vector<unsigned> points;
        for (const auto& request : Sent<pb::RequestUseLvupPoint>()) points.push_back(request.inc_str());
        return points;
    }

    /// Whether a widget of that name is drawn anywhere on the screen.
    static bool IsDrawn(std::string_view name) {
        // Only the widget's own name is compared, not its path, so the name has to be one that no
        // other window on the screen uses.
        return std::ranges::any_of(WidgetPath::ListDrawn(),
                                   [&](const WidgetPath::Entry& entry) { return entry.widget->Name() == name; });
    }

    static AvatarMap PreviewLook() { return UnitAdmin::Instance()->GetViewUnit()->GetEquipments(); }
};

TEST_F(CharacterJourney, ALevelBringsPointsThatAreSpentByTappingAndHolding) {
    Hero().mateName = "Brenna";
    EnterWorld();
    GetGame().GiveExp(Hero(), 250);
    Settle();
    const int strength = Hero().Data().str();
    const int points = Hero().Data().levelup_point();
    // The steps below spend one point on con and three on strength, then need several left for the
    // second hold.
    ASSERT_GE(points, 10);

    OpenMenu(kCharacterMenu);
    EXPECT_EQ(TextOf(Page("lv")), "3");
    EXPECT_EQ(TextOf(Page("barvalue0")), "70/220");
    EXPECT_EQ(TextOf(Page("matename")), "Brenna");
    EXPECT_EQ(TextOf(Page("guildname")), "None");
    EXPECT_TRUE(HasCaution("Character/bg/pagebk/page0"));
    Shot("char_attri_fence");
    Shot("character_panel");

    Tap(Page("plus3"));
    EXPECT_EQ(TextOf(Page("up3")), std::to_string(Hero().Data().con()));
    EXPECT_THAT(TextOf(Page("barvalue1")), testing::EndsWith("/" + std::to_string(Hero().stats.maxHp)));
    // Without this the request for con would stand first in StrengthRequests, as a 0.
    GetServer().ForgetRequests();

    // Held, it counts ahead of the server, and a touch that is cancelled still spends what was counted.
    Touch(TouchPhase::Began, Page("plus0"));
    WaitUntil([&] { return TextOf(Page("up0")) == std::to_string(strength + 3); });
    // One point went to con and three to strength. Only the first of the three has been sent, the
    // other two being counted on the client until the touch ends.
    EXPECT_EQ(TextOf(Page("uppoint")), std::to_string(points - 4));
    EXPECT_THAT(StrengthRequests(), ElementsAre(1));
    GetPlayer().CancelTouches();
    Settle();
    EXPECT_THAT(StrengthRequests(), ElementsAre(1, 2));

    // It stops by itself at the last point.
    Touch(TouchPhase::Began, Page("plus0"));
    WaitUntil([&] { return Hero().Data().levelup_point() == 0; });
    Touch(TouchPhase::Ended, Page("plus0"));
    Tap(Page("plus0"));
    // Each hold sends its first point at once and the rest in one request. With 10 points, con
    // took 1 and the first hold 1 and 2, so the second sends 1 and then 5. Lifting the finger and
    // tapping once more add nothing.
    EXPECT_THAT(StrengthRequests(), ElementsAre(1, 2, 1, points - 5));
    EXPECT_EQ(TextOf(Page("up0")), std::to_string(strength + points - 1));
    EXPECT_FALSE(Find(Page("plus0")).IsBright());
    EXPECT_FALSE(HasCaution("Character/bg/pagebk/page0"));

    // The pages take turns in one place.
    Tap("Character/bg/pagebk/page1");
    EXPECT_TRUE(IsDrawn("mission"));
    EXPECT_FALSE(IsDrawn("uppoint"));
    Tap("Character/bg/pagebk/page0");
    EXPECT_TRUE(IsDrawn("uppoint"));
    EXPECT_FALSE(IsDrawn("mission"));
}

// Under each attribute the window names what it raises: those values rise with it, and no others.
TEST_F(CharacterJourney, EachAttributeRaisesWhatItsLineSays) {
    // Maps each word a line may use, in lower case, to the widget that shows its value. A word
    // missing here can never count as raised, so the comparison below would fail on it.
    const std::map<std::string, std::string> shownAt = {
        {"attack", "v0"}, {"defence", "v1"}, {"magic defence", "v2"}, {"critical", "v5"}, {"toughness", "v6"},
        {"hit", "v7"},    {"dodge", "v8"},   {"hp", "barvalue1"},     {"mp", "barvalue2"}};
    const auto shown = [&] {
        std::map<std::string, std::string> values;
        for (const auto& [name, path] : shownAt) values[name] = TextOf(Page(path));
        return values;
    };
    EnterWorld();
    OpenMenu(kCharacterMenu);
    std::set<std::string> lines;
    for (const pb::PropType attribute : {pb::EStr, pb::EDex, pb::EInt, pb::ECon, pb::EWiz}) {
        // The rows are numbered by distance from EStr, so the enum values have to follow the order
        // of the rows.
        const int index = attribute - pb::EStr;
        const std::string line = TextOf(Page("gain" + std::to_string(index)));
        SCOPED_TRACE(TextOf(Page("name" + std::to_string(index))) + ": " + line);
        lines.insert(line);
        std::set<std::string> said;
        for (const auto word : std::views::split(line, std::string_view(", "))) {
            std::string lower(word.begin(), word.end());
            // The character goes in as unsigned because tolower is undefined for negative values
            // other than EOF.
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            said.insert(lower);
        }

        // Taken anew in each round, because what earlier attributes raised stays raised.
        const std::map<std::string, std::string> before = shown();
        GetGame().Give(Hero(), attribute, 40);
        Settle();
        std::set<std::string> raised;
        for (const auto& [name, value] : shown()) {
            if (value != before.at(name)) raised.insert(name);
        }
        // Equal sets check both directions: a value named but unchanged fails, and so does one
        // that changes unnamed.
        EXPECT_EQ(raised, said);
    }
    EXPECT_THAT(lines, SizeIs(5)) << "two attributes say the same";
}

TEST_F(CharacterJourney, APressWaitsForTheAnswerToTheOneBefore) {
    Hero().Data().set_levelup_point(5);
    EnterWorld();
    OpenMenu(kCharacterMenu);

    GetServer().Hold(pb::MSG_CHARDATA, pb::OP_USE_LVUP_POINT);
    Tap(Page("plus0"));
    Tap(Page("plus0"));
    // The second tap still sends a request, but with no strength in it, since the first is
    // unanswered.
    EXPECT_THAT(StrengthRequests(), ElementsAre(1, 0));

    GetServer().Release(pb::MSG_CHARDATA, pb::OP_USE_LVUP_POINT);
    Settle();
    Tap(Page("plus0"));
    // Of three taps only the first and the last spent a point, so 5 became 3.
    EXPECT_EQ(TextOf(Page("uppoint")), "3");
}

TEST_F(CharacterJourney, GainsAndLossesAreToldInFull) {
    Hero().base.set_gold(100);
    EnterWorld();

    GetGame().SetProperty(Hero(), pb::EGold, 40);
    // The amount is beyond what 32 bits can hold, so a narrower number anywhere on the way would
    // show in the hint.
    GetGame().Give(Hero(), pb::EMoney, 5'000'000'000);
    GetGame().SendProperties(Hero(), {pb::EGold, pb::EMoney});
    GetGame().GiveExp(Hero(), 30);
    WaitUntil([] { return Hints().size() == 3; });
    EXPECT_THAT(Hints(), ElementsAre("Diamonds spent: 60", "Copper gained: 5000000000", "Experience gained: 30"));
    // 30 experience fill half the bar, so this level takes 60.
    EXPECT_THAT(TextsOf("Main"), Contains("50.00%"));
}

TEST_F(CharacterJourney, LookingAtAPlayerShowsTheirThingsAndLeavesOnesOwnAlone) {
    Server::Character& brenna = *GetGame().FindCharacter(Server::Resident::kBrenna);
    brenna.guildName = "Lamplighters";
    EnterWorld();

    Select(KeyOf(brenna));
    Tap(kInteractionButton);
    EXPECT_EQ(TextOf("CharView/bg/name"), "Brenna");
    EXPECT_EQ(TextOf("CharView/bg/race"), "Wizard.lv.35");
    EXPECT_EQ(TextOf("CharView/bg/guild"), "Lamplighters");
    EXPECT_EQ(PreviewLook(), Unit(KeyOf(brenna)).GetEquipments());
    Shot("char_view_panel");

    Tap("CharView/bg/fenceroot/page1");
    Tap("CharView/bg/fenceroot/page0");
    Tap("CharView/bg/fenceroot/e2/slot");
    EXPECT_THAT(TextsOf("ItemView"), Contains(HasSubstr("Staff")));
    // The same item window serves the hero's own things, where this button would make sense.
    EXPECT_THAT(TextsOf("ItemView"), Not(Contains("Take off")));
    TapAt({5, 5});
    Tap("CharView/bg/friend");
    Tap("CharView/bg/team");
    EXPECT_THAT(Sent<pb::RequestAddFriend>(), SizeIs(1));
    EXPECT_TRUE(TeamProxy::Instance()->IsInTeam(brenna.id));
    Tap("CharView/bg/exit");

    // The view unit still wore Brenna's things a moment ago; opening the bag has to dress it as
    // the hero again.
    OpenMenu(kBagMenu);
    EXPECT_EQ(PreviewLook(), Lead().GetEquipments());
}

TEST_F(CharacterJourney, TryingOnAPieceTwiceTakesItOffAgain) {
    constexpr int kFestivalRobe = 18041;
    constexpr int kRing = 13001;
    EnterWorld();
    CharInfoProxy& lead = *CharInfoProxy::Instance();

    lead.BeginViewMall();
    lead.TryOnAvatars(kFestivalRobe);
    EXPECT_EQ(PreviewLook().at(AVATAR_BODY).look, 41);
    // The ring stays on while the robe comes off, and the look still equals the hero's own, so a
    // ring adds nothing to the equipment map.
    lead.TryOnAvatars(kRing);
    lead.TryOnAvatars(kFestivalRobe);
    EXPECT_EQ(PreviewLook(), Lead().GetEquipments());
}

}  // namespace
