/*
 * Follows skills from the book to the bar, the cast, the cooldown and the buff, comparing the
 * skill panel and quick slots with the server's state. Heroes and known skills are set up on the
 * server before EnterWorld, or changed during play and followed by Settle or Wait so that the
 * client catches up. Some steps call SkillProxy or SceneProxy directly, which reaches the client's
 * own checks without going through a button. Notifications about death and revival are pushed to
 * the client, while the server's hero goes on living.
 */
#include "ProtoCommon/ProtoFight.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "ProtoCommon/ProtoSkill.pb.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Proxy/World/WorldText.h"
#include "Server/Residents.h"
#include "Server/Rules/BuffRules.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/SkillRules.h"
#include "Server/Rules/WorldRules.h"
#include "Store/Texts.h"
#include "Tests/Journeys/WorldSteps.h"

namespace {

constexpr int kHeavyBlow = 1001;
constexpr int kWhirlwind = 1002;
constexpr int kIronWill = 1003;
constexpr int kFireball = 2001;
constexpr int kGolem = 1006;

class SkillJourney : public WorldJourney {
protected:
    static std::string Row(int index) { return "Skill/bg/skills/" + std::to_string(index); }
    static std::string Detail(std::string_view name) { return "Skill/bg/viewbk/" + std::string(name); }

    // Sets the level on the server without a book and without its conditions, so a test can also
    // set levels that no book grants.
    void Teach(int skillId, int level = 1) { GetGame().Get<Server::SkillRules>().Teach(Hero(), skillId, level); }

    /// Returns its slot.
    int GiveBook(int skillId, int level) {
        // A book's item id is the skill id followed by two digits of level: Heavy Blow, 1001, at
        // level 3 is 100103.
        const int book = skillId * 100 + level;
        GetGame().Get<Server::ItemRules>().Give(Hero(), book);
        Settle();
        const auto& bag = Hero().records.bag_items();
        // The result is dereferenced at once, so the book must have found room in the bag. If the
        // bag holds several of the same book, the slot of the first is returned.
        return std::find_if(bag.begin(), bag.end(), [=](const auto& item) { return item.item_id() == book; })->slot();
    }

    // The newest message, or an empty string when none is on show, since back() needs a list that
    // is not empty.
    static std::string LastToast() { return Toasts().empty() ? "" : Toasts().back(); }
};

TEST_F(SkillJourney, ABookTeachesASkillThatGoesOnTheBarAndCoolsDown) {
    Hero({.name = "Wren", .level = 6});
    StartOn(kMeadow);
    EnterWorld();
    // Leaves the golem summoned later as the one monster to aim at.
    ClearMonsters();

    OpenMenu(kSkillMenu);
    EXPECT_THAT(TextsOf(Row(0)), ElementsAre("Heavy Blow", "0/3"));
    EXPECT_FALSE(Find(Row(0)).IsBright());
    EXPECT_FALSE(IsShown(Detail("nexttag")));
    // A button is lit when it would do what it says; a dim one still says why not.
    EXPECT_TRUE(Find(Detail("study")).IsBright());
    EXPECT_FALSE(Find(Detail("quick")).IsBright());
    Tap(Detail("quick"));
    EXPECT_EQ(LastToast(), "Learn this skill first.");

    // No book is given in this test: the first one is in the new hero's bag already, which is why
    // the button was lit.
    Tap(Detail("study"));
    EXPECT_EQ(TextOf(Row(0) + "/level"), "1/3");
    EXPECT_FALSE(Find(Detail("study")).IsBright()) << "the book for the next level is not in the bag";
    EXPECT_TRUE(Find(Detail("quick")).IsBright());
    // level0 describes the level the hero has and level1 the next one, here 180% and 205%.
    EXPECT_EQ(TextOf(Detail("level0")), "A crushing blow that deals 180% damage to one foe.");
    EXPECT_EQ(TextOf(Detail("level1")), "A crushing blow that deals 205% damage to one foe.");
    EXPECT_EQ(TextOf(Detail("cooldown0")), "Cooldown:4.0");
    Tap(Detail("study"));
    EXPECT_EQ(LastToast(), "You do not have the book.");
    WaitUntil([] { return Toasts().empty(); });
    Shot("skill_panel");
    Tap("Skill/bg/exit");

    // Learning the skill has put it on the bar by itself. The earlier tap on the dim button sent
    // nothing, so there is exactly one request, and it tells which slot was taken.
    ASSERT_THAT(Sent<pb::RequestSetShortcutKey>(), SizeIs(1));
    const std::string slot = QuickSlot(Sent<pb::RequestSetShortcutKey>()[0].data().key_slot());
    Summon(kGolem, {40, 0});
    Tap(kInteractionButton);
    Tap(slot);
    // The cast does not start with the tap, so the test waits for the cooldown itself before it
    // reads the slot's count.
    WaitUntil([] { return SkillProxy::Instance()->GetSkillCoolDown(kHeavyBlow) > 0; });
    Wait(0.1f);
    EXPECT_EQ(TextOf(slot + "/count"), "4");
    EXPECT_LT(Hero().Data().mp(), Hero().stats.maxMp);

    // A tap during the cooldown must neither cast nor restart it. About 1.1 of the 4 seconds are
    // over after the wait, so the slot reads 3; a restart would show 4 again.
    Tap(slot);
    Wait(1);
    EXPECT_EQ(TextOf(slot + "/count"), "3");
    const auto casts = Sent<pb::MsgCharAttackMonster>();
    // Counted by skill id, so attacks made with any other skill do not disturb the result.
    EXPECT_EQ(std::ranges::count(casts, kHeavyBlow, [](const auto& cast) { return cast.attack_info().skill_id(); }), 1);
}

TEST_F(SkillJourney, ASkillPutOnTheBarAgainMovesToItsNewSlot) {
    Hero({.name = "Wren", .level = 6});
    EnterWorld();
    OpenMenu(kSkillMenu);
    Tap(Detail("study"));
    ASSERT_THAT(Sent<pb::RequestSetShortcutKey>(), SizeIs(1));
    // The slot is chosen by the client. The steps below rely on it being another one than slot 5.
    const int learntInto = Sent<pb::RequestSetShortcutKey>()[0].data().key_slot();
    EXPECT_TRUE(IsShown(QuickSlot(learntInto) + "/icon"));

    Tap(Detail("quick"));
    Tap(QuickSlot(5));
    EXPECT_TRUE(IsShown(QuickSlot(5) + "/icon"));
    EXPECT_FALSE(IsShown(QuickSlot(learntInto) + "/icon"));
    // The server keeps the same bar, so it is the same after the next login.
    Tap("Skill/bg/exit");
    OpenMenu(kSettingsMenu);
    Tap("System/bg/logout");
    EnterWorld();
    EXPECT_TRUE(IsShown(QuickSlot(5) + "/icon"));
    EXPECT_FALSE(IsShown(QuickSlot(learntInto) + "/icon"));
}

TEST_F(SkillJourney, ABookThatDoesNotSuitIsNotSent) {
    Hero({.name = "Wren", .level = 11});
    Teach(kHeavyBlow);
    EnterWorld();

    // The hero is level 11 and knows Heavy Blow at level 1, so each book fails for its own reason.
    // Heavy Blow 3, for instance, would need level 2 first, and Heavy Blow 1 is already known.
    const struct {
        int skillId;
        int level;
        const char* reason;
    } books[] = {
        {kFireball, 1, "This book is for another class."},
        {kIronWill, 2, "Your level is too low."},
        {kHeavyBlow, 3, "Read the earlier books of this skill first."},
        {kWhirlwind, 2, "Read the earlier books of this skill first."},
        {kHeavyBlow, 1, "You already know this book."},
    };
    for (const auto& [skillId, level, reason] : books) {
        // Asks the proxy directly, so the refusal is the client's own and not the effect of a
        // dimmed button.
        SkillProxy::Instance()->Req_LearnSkill(Server::kBag, GiveBook(skillId, level));
        Wait(1);
        EXPECT_EQ(LastToast(), reason);
    }
    // None of the five books has reached the server as a request.
    EXPECT_THAT(Sent<pb::RequestLearnSkill>(), IsEmpty());

    OpenMenu(kSkillMenu);
    // Level 3 is the last, as the row's "0/3" shows, so there is no next level whose conditions
    // could be listed.
    Teach(kHeavyBlow, 3);
    Settle();
    Tap(Detail("study"));
    Wait(1);
    EXPECT_EQ(LastToast(), "You have mastered this skill.");
    EXPECT_FALSE(IsShown(Detail("conditiontag")));

    // A level that the table does not have is listed, and has no details.
    Teach(kHeavyBlow, INT_MAX);
    Settle();
    Tap(Row(0));
    Tap(Detail("quick"));
    EXPECT_FALSE(IsShown(Detail("level0")));
    // Level 0 means not learnt: the skill stays in the list and its count starts again from 0.
    Teach(kHeavyBlow, 0);
    Wait(0.1f);
    EXPECT_EQ(TextOf(Row(0) + "/level"), "0/3");
}

TEST_F(SkillJourney, ABuffIsBoundCastAndWornUntilTheServerEndsIt) {
    constexpr std::string_view kIcon = "Main/headlead/buff";
    Hero({.name = "Wren", .level = 8});
    Teach(kIronWill);
    EnterWorld();
    // Taken before the cast, so that the end of the buff can be checked against the exact value
    // and not just against a drop.
    const int defence = Hero().stats.physicalDefence;

    OpenMenu(kSkillMenu);
    Tap(Row(2));
    EXPECT_EQ(TextOf(Detail("level0")), "For 20 seconds, your defence rises by 30%.");
    Tap(Detail("quick"));
    Tap(kInteractionButton);
    EXPECT_FALSE(Find(Row(2)).IsBright());
    // Quick is tapped anew after the tap on another button, so the choice of slot 3 follows
    // directly on it.
    Tap(Detail("quick"));
    Tap(QuickSlot(3));
    Tap("Skill/bg/exit");

    Tap(QuickSlot(3));
    WaitUntil([&] { return IsShown(kIcon); });
    Wait(0.1f);
    EXPECT_EQ(TextOf("Main/headlead/label"), "20");
    EXPECT_GT(Hero().stats.physicalDefence, defence);
    Shot("skill_buff");

    // While the lead lies dead, its buffs' time stands still.
    pb::NotifyCharDead death;
    // Only the client hears of this death. Had its countdown run on during the next second, the
    // label would read 19.
    death.set_id(Hero().id);
    Push(pb::MSG_GAMEDATA, pb::OP_CHAR_DEAD, death);
    Wait(1);
    EXPECT_EQ(TextOf("Main/headlead/label"), "20");
    pb::NotifyCharRevive revival;
    *revival.mutable_charinfo() = GetGame().Get<Server::WorldRules>().Describe(Hero());
    Push(pb::MSG_GAMEDATA, pb::OP_CHAR_REVIVE, revival);

    // The icon turns translucent before the buff ends, so its fading is awaited first and its
    // disappearance after that.
    WaitUntil([&] { return Find(kIcon).Opacity() < 100; });
    WaitUntil([&] { return !IsShown(kIcon); }, 4);
    EXPECT_EQ(Hero().stats.physicalDefence, defence);
}

TEST_F(SkillJourney, TheTargetsBuffsAreShownAndProtectionWardsOffAnAttack) {
    constexpr std::string_view kIcon = "Main/headview/buff";
    constexpr int kProtection = 17;
    Server::Character& aldric = *GetGame().FindCharacter(Server::Resident::kAldric);
    pb::SkillBuffData protection;
    protection.set_buff_id(kProtection);
    protection.set_remain_time(30);
    // Given before the hero enters, so the client has to learn of the buff together with the
    // character and not from a later change.
    GetGame().Get<Server::BuffRules>().Add(aldric, protection);
    EnterWorld();

    Select(KeyOf(aldric));
    EXPECT_TRUE(IsShown(kIcon));
    // The client turns the attack down itself: the call returns false and the reason is shown as a
    // toast.
    EXPECT_FALSE(SceneProxy::Instance()->Req_CharAttackUnits({KeyOf(aldric)}, {kHeavyBlow, 1}));
    Wait(1);
    EXPECT_EQ(LastToast(), TextOrEmpty(WorldText::TargetProtected));

    // The buff was given 30 seconds, so this jump alone uses them up. Both the icon and the
    // proxy's record have to be gone afterwards.
    GetGame().Advance(30);
    Settle();
    EXPECT_FALSE(IsShown(kIcon));
    EXPECT_FALSE(SkillProxy::Instance()->IsCharHasBuff(aldric.id, kProtection));
}

}  // namespace
