// What the HUD tells the player: toasts, hints, notices, marks, the ping and the question before leaving.

#include "Engine/Scene/Director.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "Proxy/Hud/MainProxy.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/ScreenTasks.h"
#include "Tests/Journeys/WorldSteps.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/TopPanel.h"
#include "Vek/UtilityHelper.h"

namespace {

// How long one rolling of a notice lasts; the waits in the notice test are fractions or multiples
// of it.
constexpr float kPassSeconds = 15;

class HudMessagesJourney : public WorldJourney {
protected:
    // The text is added first, since the colour is then set on entry 0, which must exist by then.
    // A count of 0 still gets one rolling, as the notice test expects.
    void Announce(const std::string& text, int times) {
        pb::NotifyRollingNotice notice;
        notice.set_times(times);
        notice.add_contents()->set_content(text);
        notice.mutable_contents(0)->set_color(0xFFD27A);
        Push(pb::MSG_GENERAL, pb::OP_GENERAL_ROLLING_NOTICE, notice);
    }
    /// Empty when no notice rolls.
    std::string Rolling() {
        return IsShown("Top/container") ? Find("Top/container/broadcast/line/text").ShownText() : "";
    }

    void Prompt(pb::GamePromptType type, int count) {
        pb::NotifyShowGamePrompt prompt;
        prompt.set_type(type);
        prompt.set_count(count);
        Push(pb::MSG_GENERAL, pb::OP_GENERAL_SHOW_GAMEPROMPT, prompt);
    }
};

TEST_F(HudMessagesJourney, ToastsHintsAndGainedItemsAreFewAndPass) {
    EnterWorld();
    // No name is drawn under them.
    WatchTheField();
    // Seven texts go in and five come out: the empty one is not shown and "1" gives way to newer
    // ones. The last text holds format specifiers, which must come out as written.
    for (const char* text : {"1", "2", "", "3", "4", "5", "%s%n 100%"}) {
        GetGame().ShowMessage(Hero(), text);
        MainProxy::ShowHintString(text);
    }
    // One more than the twelve expected below, so the limit itself is tested.
    for (int i = 0; i < 13; ++i)
        StartTask<FloatScreenImageTask>("UI/race_head/npc_head.png", Point{480, 320}, Point{}, 0.0f);
    Wait(0.3f);
    EXPECT_THAT(Toasts(), ElementsAre("2", "3", "4", "5", "%s%n 100%"));
    EXPECT_EQ(Hints(), Toasts());
    EXPECT_THAT(Find("Top/items").Children(), SizeIs(12));

    // Counted from the back, the newest line is at y 13 and the fifth newest at 105, so lines
    // stand (105 - 13) / 4 = 23 units apart.
    const auto& lines = Find("Shortcut/hint").Children();
    EXPECT_EQ(lines.back()->Position(), Point(120, 13));
    EXPECT_EQ(lines[lines.size() - 5]->Position(), Point(120, 105));

    // Toasts are gone by about 4.3 seconds while the hints still stand; hints are gone by about
    // 9.3.
    Wait(4);
    EXPECT_THAT(Toasts(), IsEmpty());
    EXPECT_THAT(Find("Top/items").Children(), IsEmpty());
    EXPECT_THAT(Hints(), SizeIs(5));
    Wait(5);
    EXPECT_THAT(Hints(), IsEmpty());

    // Both are fresh when the map changes, so their absence afterwards comes from the change and
    // not from their age.
    MainProxy::ShowCommonString("Left behind");
    MainProxy::ShowHintString("Left behind");
    GoTo(kCity);
    EXPECT_THAT(Toasts(), IsEmpty());
    EXPECT_THAT(Hints(), IsEmpty());
}

TEST_F(HudMessagesJourney, NoticesRollInTurnAndSurviveAChangeOfMap) {
    const std::string ferry = "The ferry leaves for the marsh at sundown.";
    EnterWorld();
    Announce(ferry, 2);
    Announce("%s%n", 0);

    // Stops midway through the first rolling, so that the change of map below interrupts it.
    Wait(kPassSeconds / 2);
    MainProxy::ShowCommonString("Your bag is full.");
    MainProxy::ShowCommonString("That is too far away.");
    const int fullHp = Hero().stats.maxHp;
    // Low enough to stay low while it recovers.
    GetGame().SetProperty(Hero(), pb::ECurrentHP, fullHp / 10);
    Wait(1.2f);
    EXPECT_TRUE(IsShown("Top/flash"));
    Shot("top_panel");
    // The red is looked at in two phases of its pulse: shown at 1.2 seconds, nearly clear 0.7
    // seconds later. Changing either wait shifts the phase that is checked.
    Wait(0.7f);
    EXPECT_LT(Find("Top/flash").Opacity(), 20) << "the red of low health pulses";
    GetGame().SetProperty(Hero(), pb::ECurrentHP, fullHp);
    Settle();
    EXPECT_FALSE(IsShown("Top/flash"));

    // The pass that the change cuts short does not count.
    GoTo(kCity);
    // One second in, to stay off the boundary between rollings. The looks fall at about 1, 16 and
    // 31 seconds, and the last one, at 46, finds nothing rolling.
    Wait(1);
    for (const std::string& expected : {ferry, ferry, std::string("%s%n")}) {
        EXPECT_EQ(Rolling(), expected);
        Wait(kPassSeconds);
    }
    EXPECT_EQ(Rolling(), "");
}

TEST_F(HudMessagesJourney, EachPromptMarksItsButton) {
    EnterWorld();
    const std::pair<pb::GamePromptType, std::string> cases[] = {
        {pb::PromptMail, MenuButton(kSocialMenu)},
        {pb::PromptGuildApplyFor, MenuButton(kGuildMenu)},
        {pb::PromptLevelupPoint, MenuButton(kCharacterMenu)},
        {pb::PromptActivity, std::string(kActivityButton)},
        {pb::PromptAchievement, std::string(kAchievementButton)},
    };
    // The count of 0 comes first to show that the mark is absent before the count of 3 brings it.
    // Each round leaves its mark on, so the second loop starts with all of them lit.
    for (const auto& [type, button] : cases) {
        Prompt(type, 0);
        EXPECT_FALSE(HasCaution(button)) << button;
        Prompt(type, 3);
        EXPECT_TRUE(HasCaution(button)) << button;
        EXPECT_EQ(MainProxy::Instance()->GetGamePromptCount(type), 3);
    }
    // A type with no button of its own; the client has to take it and still clear the other marks
    // afterwards.
    Prompt(static_cast<pb::GamePromptType>(-99), 1);
    for (const auto& [type, button] : cases) {
        GetGame().SetPrompt(Hero(), type, 0);
        Settle();
        EXPECT_FALSE(HasCaution(button)) << button;
    }
}

TEST_F(HudMessagesJourney, TheClientPingsOnlyInTheGameAndAsksBeforeItQuits) {
    Hero();
    Launch();
    LogIn();
    // Longer than the ping's interval of about five seconds, which the two pings in 10.1 seconds
    // below imply, so a ping sent before entering the world would show up.
    Wait(6);
    EXPECT_THAT(Sent<pb::RequestCheckPing>(), IsEmpty());

    Launch();
    EnterWorld();
    Wait(10.1f);
    EXPECT_THAT(Sent<pb::RequestCheckPing>(), SizeIs(2));
    pb::ResponseCheckPing late;
    // An answer stamped 300 ms ago must read as a delay of about 300; the margin of 40 allows for
    // the time spent until the label is read.
    late.set_timestamp(UtilityHelper::getCurMillSecond() - 300);
    Push(pb::MSG_CHARDATA, pb::OP_CHECK_PING, late);
    EXPECT_NEAR(std::stoi(TextOf("Shortcut/skillmask/ping")), 300, 40);

    pb::NotifyServerTime time;
    // Puts the server an hour behind the client, so the difference between the clocks must come to
    // 3600 seconds.
    time.set_time(MainProxy::GetClientTime() - 3600);
    Push(pb::MSG_GENERAL, pb::OP_GENERAL_SERVER_TIME, time);
    EXPECT_NEAR(MainProxy::GetClientTime() - MainProxy::Instance()->GetServerTime(), 3600, 1);

    // Declining must leave the game running and let the next press ask again, so both answers are
    // tried in one run.
    GetPlayer().Press(Engine::Key::Back);
    EXPECT_THAT(TextsOf("Hint"), Contains("Leave Lanternvale?"));
    Decline();
    EXPECT_FALSE(Director::Instance().IsQuitRequested());
    GetPlayer().Press(Engine::Key::Back);
    Accept();
    EXPECT_TRUE(Director::Instance().IsQuitRequested());
}

}  // namespace
