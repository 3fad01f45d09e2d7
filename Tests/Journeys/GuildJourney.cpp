/*
 * Plays guild life from both ends: the player's taps in the guild windows, and the rules object on
 * the server that holds the guilds, their members and their levels. The tests go through joining,
 * founding, admitting, promoting, handing over and leaving, and compare the rows, menus and toasts
 * on screen with the requests sent and the server's records. Some messages are pushed straight to
 * the client, to show it states that the server's rules do not produce in the test. Widget paths
 * are shared between tabs, so a helper that reads rows needs the right tab open first.
 */
#include "Engine/Widgets/CheckBox.h"
#include "ProtoCommon/ProtoGuild.pb.h"
#include "ProtoCommon/ProtoRelations.pb.h"
#include "ProtoCommon/ProtoTeam.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Guild/GuildText.h"
#include "Proxy/Social/SocialText.h"
#include "Server/Rules/GuildRules.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/RelationRules.h"
#include "Server/Rules/SkillRules.h"
#include "Server/Rules/TeamRules.h"
#include "Tests/Journeys/SocialSteps.h"

namespace {

constexpr int kGuildSteward = 5;
constexpr int kHearthVigour = 7001;
// The skill and science tabs keep their rows under this same path, so names read from here are
// members just while the member tab is open.
constexpr const char* kMembers = "Guild/bg/fenceroot/lists";
constexpr const char* kGuilds = "GuildList/bg/guilds";

class GuildJourney : public SocialSteps {
protected:
    // The values are the numbers in the tab buttons' names, so their order must match the
    // window's.
    enum Tab { kInfo, kMemberTab, kSkills, kScience };
    // The values are the positions of the options in the steward's dialog, counted from 0.
    enum Errand { kList, kFound, kShop, kLeave };

    static std::string Page(std::string_view path) { return fmt::format("Guild/bg/fenceroot/{}", path); }
    // Expected words come from the same text table that the client reads, so a reworded text does
    // not break a test.
    static const std::string& Say(GuildText text) { return TextOrEmpty(text); }

    // A window opened afresh starts on the info tab, which needs no tap. One that is already open
    // may stand on another tab, so going back to info does need it.
    void OpenGuild(Tab tab = kInfo) {
        const bool wasOpen = IsShown("Guild");
        if (!wasOpen) OpenMenu(kGuildMenu);
        if (wasOpen || tab != kInfo) Tap(fmt::format("Guild/bg/pagebk/page{}", int{tab}));
    }
    void AskSteward(Errand errand) {
        TalkTo(kGuildSteward);
        Tap(fmt::format("CommonDlg/bg/options/{}", int{errand}));
    }
    Texts MenuOnMember(std::string_view name) { return MenuOn(RowOf(name, kMembers)); }
    // Looks the row up by name at the moment of the tap, since rows move whenever the order of
    // members changes.
    void ChooseOnMember(std::string_view name, GuildText entry) {
        Tap(RowOf(name, kMembers));
        ChooseFromMenu(Say(entry));
    }
    // Rows are named 0, 1, 2 and so on, and the number of names read so far is the next row to
    // look for. Reading ends at a missing row or at a disabled one: a page with one guild gives
    // one name although more rows exist.
    Texts GuildNames() {
        Texts names;
        while (const Widget* row = Find(kGuilds).FindChild(std::to_string(names.size()))) {
            if (!row->IsEnabled()) break;
            names.push_back(row->FindChild("gname")->ShownText());
        }
        return names;
    }
    // Fills in the amounts but does not confirm. The caller still has to tap ok, which leaves room
    // for a picture of the dialog. It goes to the info tab first, where the button is.
    void Give(int ore, int crystal) {
        OpenGuild();
        Tap(Page("docontr"));
        Tap("GuildContribute/bk/orebk");
        EnterNumber(ore);
        Tap("GuildContribute/bk/crystalbk");
        EnterNumber(crystal);
    }
    // The server's own record, not what the client was told. Use it just while the hero belongs to
    // a guild.
    Server::GuildRules::Guild* OwnGuild() { return GetGame().Get<Server::GuildRules>().GuildOf(Hero()); }
    // Tells whether a button is lit; one that is shown but dimmed counts as not usable.
    bool IsUsable(std::string_view path) { return Find(path).IsBright(); }
};

// Eight guilds in all, three of the residents' and the five founded here, fill one page of seven
// rows and leave one for the second.
TEST_F(GuildJourney, APlayerPagesTheGuildsJoinsOneLearnsItsSkillAndLeaves) {
    EnterWorld();
    PackBag({{Server::Item::kGuildOre, 10}, {Server::Item::kGuildCrystal, 4}});
    // Five more guilds than the residents run make a second page.
    for (const auto& [guild, master] : {std::pair{"Embers", "Rowan"},
                                        {"Wicks", "Isolde"},
                                        {"Flint", "Garrick"},
                                        {"Glow", "Wilda"},
                                        {"Cinder", "Osric"}}) {
        GetGame().Get<Server::GuildRules>().Found(GetGame().CreateCharacter(nullptr, {.name = master}), guild);
    }
    OpenMenu(kGuildMenu);
    // Without a guild the menu opens the list of guilds and asks for neither members nor guild
    // details.
    EXPECT_THAT(Sent<pb::RequestGetGuildMemberList>(), IsEmpty());
    EXPECT_THAT(Sent<pb::RequestUpdateGuildInfo>(), IsEmpty());
    EXPECT_THAT(GuildNames(), ElementsAre(Server::Resident::kLamplighters, Server::Resident::kTidekeepers,
                                          Server::Resident::kHearthguard, "Embers", "Wicks", "Flint", "Glow"))
        << "a page shows as many guilds as the list has rows";
    EXPECT_EQ(TextOf("GuildList/bg/page"), "1/2");
    EXPECT_EQ(Find(fmt::format("{}/1/cond", kGuilds)).Color(), (Rgb3{255, 128, 128}));
    Wait(4);
    Shot("guild_list_panel");
    Tap("GuildList/bg/nextpage");
    EXPECT_THAT(GuildNames(), ElementsAre("Cinder"));
    // Page 2 is the last, so this tap asks for nothing. The three requests counted below are the
    // opening, the step forward and the step back.
    Tap("GuildList/bg/nextpage");
    Tap("GuildList/bg/prepage");
    EXPECT_EQ(TextOf("GuildList/bg/page"), "1/2");
    EXPECT_THAT(Sent<pb::RequestGetGuildList>(), SizeIs(3));

    Tap(fmt::format("{}/0", kGuilds));
    ChooseFromMenu(Say(GuildText::Apply));
    // This guild takes the player in at once, with no wait for an officer, and the list closes by
    // itself.
    EXPECT_TRUE(IsToasted(GuildText::YouJoined));
    EXPECT_EQ(CharInfoProxy::Instance()->guildName, Server::Resident::kLamplighters);
    EXPECT_FALSE(IsShown("GuildList"));

    // The push of the player's own arrival is not the whole list.
    OpenGuild();
    EXPECT_EQ(TextOf(Page("name")), Server::Resident::kLamplighters);
    EXPECT_EQ(TextOf(Page("post")), Say(GuildText::Member));
    EXPECT_FALSE(IsShown(Page("modify"))) << "a plain member's buttons are not even drawn";
    EXPECT_THAT(TextsOf("Guild/bg/fenceroot"), Contains("Credits")) << "named as on the guild level and skill pages";
    Wait(4);
    Shot("guild_panel");
    Shot("guild_info_fence");
    OpenGuild(kMemberTab);
    // The player's arrival was pushed before the member tab was opened. Had that push passed for
    // the list, Wren would stand here alone.
    EXPECT_THAT(Names(kMembers), ElementsAre(Server::Resident::kAldric, Server::Resident::kBrenna, "Wren"));
    EXPECT_EQ(TextOf(Page("online")), "3/3");
    for (const char* button : {"auth", "approve", "add"}) EXPECT_FALSE(IsShown(Page(button))) << button;
    EXPECT_THAT(MenuOnMember("Wren"), ElementsAre(Say(GuildText::Leave)));
    const Texts onMaster = MenuOnMember(Server::Resident::kAldric);
    EXPECT_THAT(onMaster, Not(Contains(Say(GuildText::Remove))));
    EXPECT_THAT(onMaster, Contains(TextOrEmpty(SocialText::SendMail)));
    // A friend who is in one's team is offered neither again.
    Server::Character& brenna = *GetGame().FindCharacter(Server::Resident::kBrenna);
    // The team takes away the entry for inviting, and the friend list pushed next takes away the
    // one for befriending. The menu on Corwin in the founder's test shows both.
    GetGame().Get<Server::TeamRules>().Invite(Hero(), brenna);
    pb::ResponseFriendList friends;
    *friends.add_friend_list() = GetGame().Get<Server::RelationRules>().Describe(brenna);
    Push(pb::MSG_RELATIONS, pb::OP_FRIEND_GET_LIST, friends);
    EXPECT_THAT(MenuOnMember(Server::Resident::kBrenna),
                ElementsAre(TextOrEmpty(SocialText::View), TextOrEmpty(SocialText::PrivateChat),
                            TextOrEmpty(SocialText::SendMail)));
    // A third, whom only the server appoints, has an officer's buttons but none of an officer's entries.
    pb::NotifyChangeGuildTitle third;
    // The same message is sent again further down with the title of a plain member, to put the
    // player back before the remaining tabs are checked.
    third.set_name("Wren");
    third.set_title(pb::GUILD_THIRD);
    Push(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_TITLE, third);
    for (const char* button : {"auth", "approve", "add"}) EXPECT_TRUE(IsShown(Page(button))) << button;
    EXPECT_THAT(MenuOnMember("Wren"), ElementsAre(Say(GuildText::Leave)));
    EXPECT_THAT(MenuOnMember(Server::Resident::kBrenna), Not(Contains(Say(GuildText::Remove))));
    OpenGuild();
    EXPECT_TRUE(IsShown(Page("modify"))) << "a third may word the notice";
    EXPECT_TRUE(Find(Page("noticebk")).IsTouchable());
    OpenGuild(kMemberTab);
    third.set_title(pb::GUILD_MEMBER);
    Push(pb::MSG_GUILD, pb::OP_GUILD_CHANGE_TITLE, third);
    // Turns the extra column from the members' state to their contribution; caption and cells must
    // change together.
    Tap(Page("switch"));
    EXPECT_EQ(TextOf(Page("addswitch")), Say(GuildText::Contribution));
    EXPECT_EQ(TextOf(fmt::format("{}/0/addition", kMembers)), "0");
    Wait(4);
    Shot("guild_member_fence");

    OpenGuild(kScience);
    EXPECT_FALSE(IsUsable(Page("lists/0/study")));
    Wait(4);
    Shot("guild_science_fence");
    OpenGuild(kSkills);
    EXPECT_EQ(TextOf(Page("lists/0/study")), Say(GuildText::Learn));
    // The guild has this skill ready to learn, but the player has no credits yet, so the button
    // names the action and stays dim. The second row is held back by the guild, not by the player.
    EXPECT_FALSE(IsUsable(Page("lists/0/study")));
    EXPECT_EQ(TextOf(Page("lists/1/res")), Say(GuildText::DevelopFirst));
    EXPECT_TRUE(IsShown(Page("lists/1/res/chip"))) << "the dark red of what is lacking stands on a pale chip";

    Give(5, 4);
    Wait(4);
    Shot("guild_contribute_panel");
    Tap("GuildContribute/bk/ok");
    EXPECT_FALSE(IsShown("GuildContribute"));
    // Ore counts 2 and crystal 5: 10 + 20 = 30 credits, the number the info tab must show after
    // the dialog closes.
    EXPECT_EQ(Hero().guildCredits, 5 * 2 + 4 * 5);
    EXPECT_EQ(TextOf(Page("contr")), "30");
    OpenGuild(kSkills);
    Tap(Page("lists/0/study"));
    EXPECT_EQ(Server::SkillRules::LevelOf(Hero(), kHearthVigour), 1);
    // The first level costs 10 of the 30 credits. The next one waits for the guild to develop the
    // skill further, hence the changed text in the row.
    EXPECT_EQ(Hero().guildCredits, 20);
    EXPECT_EQ(TextOf(Page("lists/0/res")), Say(GuildText::DevelopFirst));
    Wait(4);
    Shot("guild_skill_fence");
    Tap("Guild/bg/exit");
    AskSteward(kShop);
    // The shop has to show the same 20 credits that the skill left over.
    EXPECT_EQ(TextOf("Shop/bg/guildcashbk/cash/value"), "20");
    Tap("Shop/bg/exit");

    OpenGuild(kMemberTab);
    ChooseOnMember("Wren", GuildText::Leave);
    EXPECT_EQ(Question(), Say(GuildText::ConfirmLeave));
    Accept();
    EXPECT_TRUE(IsToasted(GuildText::YouLeft));
    EXPECT_FALSE(IsShown("Guild"));
    // The server has let go of the player too, so the guild menu opens the list of guilds again.
    EXPECT_EQ(Hero().guildName, "");
    OpenMenu(kGuildMenu);
    EXPECT_TRUE(IsShown("GuildList"));
}

TEST_F(GuildJourney, AFounderAdmitsInvitesPromotesHandsOverAndLeaves) {
    // Set before entering the world, so that the client starts out with the sum.
    Hero().base.set_money(80000);
    EnterWorld();
    PackBag({{Server::Item::kGuildOre, 50}, {Server::Item::kGuildCrystal, 20}});
    AskSteward(kFound);
    // The 8 stands for the 80000 that the player owns, in units of ten thousand; the cost of 50000
    // is named in the question further down.
    EXPECT_EQ(TextOf("GuildCreate/bk/moneybk/price/high"), "8");
    Tap("GuildCreate/bk/create");
    // The question comes even for an empty name; the refusal follows the answer. The steward is
    // asked anew for each further try.
    Accept();
    EXPECT_TRUE(IsToasted(GuildText::NameMissing));
    // A Cyrillic E among Latin letters, and a face that the font has no picture of.
    for (const char* forbidden : {"\u0415mbers", "\U0001F600Emb"}) {
        AskSteward(kFound);
        Type("GuildCreate/bk/inputname", forbidden);
        Tap("GuildCreate/bk/create");
        Accept();
        EXPECT_TRUE(IsToasted(GuildText::NameForbidden)) << forbidden;
    }
    // The client turned down all three names by itself.
    EXPECT_THAT(Sent<pb::RequestCreateGuild>(), IsEmpty());
    AskSteward(kFound);
    // The field keeps six characters: of the seven typed, the last is dropped, and the question
    // quotes the name as it will be founded.
    Type("GuildCreate/bk/inputname", "Embersx");
    Wait(4);
    Shot("guild_create_panel");
    Tap("GuildCreate/bk/create");
    EXPECT_THAT(Question(), HasSubstr("50000"));
    EXPECT_THAT(Question(), HasSubstr("\"Embers\""));
    Accept();
    EXPECT_TRUE(IsToasted(GuildText::Created));
    EXPECT_EQ(Hero().base.money(), 80000 - Server::GuildRules::kFoundingMoney);
    // Applicants are already waiting, so the mark shows on the menu button before the guild window
    // has been opened.
    EXPECT_TRUE(HasCaution(MenuButton(kGuildMenu)));

    OpenGuild();
    EXPECT_EQ(TextOf(Page("post")), Say(GuildText::Master));
    const std::string notice = "Meet at the lantern.";
    Type(Page("noticebk"), notice);
    EXPECT_EQ(TextOf(Page("noticebk/notice")), notice);
    Tap(Page("modify"));
    EXPECT_TRUE(IsToasted(GuildText::NoticeChanged));
    // The notice has not changed since the last tap, so nothing more is sent and the count stays
    // at one.
    Tap(Page("modify"));
    ASSERT_THAT(Sent<pb::RequestChangeGuildNotice>(), SizeIs(1));
    EXPECT_EQ(Sent<pb::RequestChangeGuildNotice>()[0].notice(), notice);
    EXPECT_EQ(OwnGuild()->notice, notice) << "what every member is told";
    Tap("Guild/bg/exit");
    // Closing and opening makes the window ask the server again, so the text can no longer be what
    // was left in the field.
    OpenGuild();
    EXPECT_EQ(TextOf(Page("noticebk/notice")), notice) << "as the server describes the guild";

    OpenGuild(kMemberTab);
    // The master cannot simply leave: the menu on the player's own row stays empty until the guild
    // has been handed over.
    EXPECT_THAT(MenuOnMember("Wren"), IsEmpty());
    EXPECT_TRUE(HasCaution(Page("approve")));
    Tap(Page("approve"));
    EXPECT_THAT(Names("GuildApprove/bg/guilds"), ElementsAre(Server::Resident::kCorwin, Server::Resident::kEmrys));
    Wait(4);
    Shot("guild_approve_panel");
    // Passing the first applicant moves the next one up into row 0.
    Tap("GuildApprove/bg/guilds/0/pass");
    EXPECT_THAT(Names("GuildApprove/bg/guilds"), ElementsAre(Server::Resident::kEmrys));
    Tap("GuildApprove/bg/rejectall");
    EXPECT_THAT(Names("GuildApprove/bg/guilds"), IsEmpty());
    // An applicant of a class that the table lacks takes a blank row, which admits nobody.
    pb::ResponseGetApplyList stranger;
    stranger.add_apply_list()->set_name("Quill");
    // The class number has no entry in the table, so the row keeps its place but shows neither
    // name nor pass button.
    stranger.mutable_apply_list(0)->set_race(99);
    Push(pb::MSG_GUILD, pb::OP_GUILD_GET_APPLY_LIST, stranger);
    EXPECT_THAT(Names("GuildApprove/bg/guilds"), ElementsAre(""));
    EXPECT_FALSE(IsShown("GuildApprove/bg/guilds/0/pass"));
    Tap("GuildApprove/bg/set");
    EXPECT_FALSE(IsShown("GuildApprove")) << "the conditions stand in for the applications: one dialog at a time";
    EXPECT_FALSE(dynamic_cast<CheckBox&>(Find("GuildSetCondition/bk/level")).IsChecked());
    Tap("GuildSetCondition/bk/level");
    // Saved as 9, not as 91: the last digit typed is not taken, and leading zeroes do not count.
    Type("GuildSetCondition/bk/inputlevel", "0091");
    Wait(4);
    Shot("guild_set_condition_panel");
    // There is no separate button to confirm; closing the dialog is what brings the level to the
    // server.
    Tap("GuildSetCondition/bk/exit");
    EXPECT_EQ(OwnGuild()->requireLevel, 9);
    EXPECT_THAT(Names("GuildApprove/bg/guilds"), ElementsAre("")) << "the applications come back as they were";
    Tap("GuildApprove/bg/exit");
    // The server's applicants have been passed or rejected, so the mark is gone from the button.
    EXPECT_FALSE(HasCaution(Page("approve")));
    EXPECT_THAT(Names(kMembers), ElementsAre("Wren", Server::Resident::kCorwin));

    Tap(Page("add"));
    Type("Input/bk/input", Server::Resident::kEmrys);
    Tap("Input/bk/ok");
    // Emrys was rejected as an applicant but can still be invited by name, and he joins at once.
    EXPECT_THAT(Names(kMembers), ElementsAre("Wren", Server::Resident::kCorwin, Server::Resident::kEmrys));
    Tap(Page("auth"));
    Wait(4);
    Shot("guild_auth_desc_panel");
    Tap("GuildAuthDesc/bg/exit");

    // The menu keeps its member, whatever the order does meanwhile.
    EXPECT_THAT(
        MenuOnMember(Server::Resident::kCorwin),
        ElementsAre(TextOrEmpty(SocialText::View), TextOrEmpty(SocialText::PrivateChat),
                    TextOrEmpty(SocialText::AddFriend), TextOrEmpty(SocialText::InviteToTeam), Say(GuildText::Remove),
                    Say(GuildText::HandOver), Say(GuildText::Promote), TextOrEmpty(SocialText::SendMail)));
    Tap(RowOf(Server::Resident::kCorwin, kMembers));
    pb::NotifyUpdateGuildMember climb;
    climb.mutable_info()->set_name(Server::Resident::kEmrys);
    // A known class is needed here, or the row would turn blank like that of the stranger above.
    climb.mutable_info()->set_race(2);
    climb.mutable_info()->set_online(true);
    climb.mutable_info()->set_level(99);
    Push(pb::MSG_GUILD, pb::OP_GUILD_UPDATE_MEMBER, climb);
    // The higher level lifts Emrys over Corwin while the menu on Corwin is open. The row that was
    // tapped now holds Emrys, yet the question must still name Corwin.
    EXPECT_THAT(Names(kMembers), ElementsAre("Wren", Server::Resident::kEmrys, Server::Resident::kCorwin));
    ChooseFromMenu(Say(GuildText::Remove));
    EXPECT_THAT(Question(), HasSubstr(Server::Resident::kCorwin));
    // Closing the question counts as a no, so no request goes out.
    Tap("Hint/com_dlg_1/exit");
    EXPECT_THAT(Sent<pb::RequestGuildRemoveMember>(), IsEmpty());

    ChooseOnMember(Server::Resident::kCorwin, GuildText::Promote);
    // The menu offers the step that is possible from the present title: Promote has given way to
    // Demote.
    EXPECT_THAT(MenuOnMember(Server::Resident::kCorwin), Contains(Say(GuildText::Demote)));
    ChooseOnMember(Server::Resident::kCorwin, GuildText::Demote);
    ChooseOnMember(Server::Resident::kEmrys, GuildText::Remove);
    Accept();
    EXPECT_THAT(Names(kMembers), ElementsAre("Wren", Server::Resident::kCorwin));

    // By the rates of the first test this earns 30 * 2 + 10 * 5 = 110 credits. The payment comes
    // before the guild's level and the skill are raised.
    Give(30, 10);
    Tap("GuildContribute/bk/ok");
    OpenGuild(kScience);
    // The row names the level on offer, one above the present: a guild of level 1 reads Lv2, and
    // after the study Lv3.
    const auto offered = [&](int level) { return fmt::format("{}.Lv{}", Say(GuildText::GuildLevel), level); };
    EXPECT_EQ(TextOf(Page("lists/0/name")), offered(2));
    Tap(Page("lists/0/study"));
    EXPECT_EQ(OwnGuild()->level, 2);
    EXPECT_EQ(TextOf(Page("lists/0/name")), offered(3));
    OpenGuild(kSkills);
    EXPECT_EQ(TextOf(Page("lists/0/study")), Say(GuildText::Develop));
    EXPECT_FALSE(IsShown(Page("lists/0/res/chip"))) << "white costs need none";
    Tap(Page("lists/0/study"));
    EXPECT_EQ(TextOf(Page("lists/0/study")), Say(GuildText::Learn));
    // One button serves two steps. The first tap develops the skill for the guild, the second
    // teaches it to the player, and then the button dims.
    Tap(Page("lists/0/study"));
    EXPECT_EQ(Server::SkillRules::LevelOf(Hero(), kHearthVigour), 1);
    EXPECT_FALSE(IsUsable(Page("lists/0/study")));
    Wait(4);
    Shot("guild_skill_fence_master");

    OpenGuild(kMemberTab);
    ChooseOnMember(Server::Resident::kCorwin, GuildText::HandOver);
    EXPECT_THAT(Question(), HasSubstr(Server::Resident::kCorwin));
    Accept();
    // The master stands first, so the handover swaps the rows. The former master keeps a title
    // below it, and can step down from that or leave.
    EXPECT_THAT(Names(kMembers), ElementsAre(Server::Resident::kCorwin, "Wren"));
    EXPECT_THAT(MenuOnMember("Wren"), ElementsAre(Say(GuildText::StepDown), Say(GuildText::Leave)));
    EXPECT_THAT(MenuOnMember(Server::Resident::kCorwin), Not(Contains(Say(GuildText::Remove))));
    ChooseOnMember("Wren", GuildText::StepDown);
    EXPECT_THAT(MenuOnMember("Wren"), ElementsAre(Say(GuildText::Leave)));
    ChooseOnMember("Wren", GuildText::Leave);
    Accept();
    EXPECT_EQ(Hero().guildName, "");
    // The guild outlives its founder, with Corwin as its one member.
    EXPECT_EQ(GetGame().Get<Server::GuildRules>().FindGuild("Embers")->members.size(), 1u);
}

TEST_F(GuildJourney, APushBeforeOpeningHidesNobodyAndAMemberWithoutAClassIsBlank) {
    auto& guilds = GetGame().Get<Server::GuildRules>();
    // Joined before entering the world, so the client learns of the guild at login and not from a
    // push of the player's arrival.
    guilds.Join(*guilds.FindGuild(Server::Resident::kLamplighters), Hero());
    EnterWorld();
    pb::NotifyGuildAddMember stranger;
    stranger.mutable_member_info()->set_name("Quill");
    stranger.mutable_member_info()->set_race(99);
    stranger.mutable_member_info()->set_online(true);
    // Comes before the client has fetched the members. If it counted as the list, the tab would
    // show the stranger alone and hide the residents.
    Push(pb::MSG_GUILD, pb::OP_GUILD_ADD_MEMBER, stranger);
    OpenGuild(kMemberTab);
    EXPECT_THAT(Names(kMembers), ElementsAre(Server::Resident::kAldric, Server::Resident::kBrenna, "Wren"));
    Tap("Guild/bg/exit");
    OpenGuild(kMemberTab);
    // The members are fetched once and kept, while the guild's details are asked for at each of
    // the two openings.
    EXPECT_THAT(Sent<pb::RequestGetGuildMemberList>(), SizeIs(1));
    EXPECT_THAT(Sent<pb::RequestUpdateGuildInfo>(), SizeIs(2));

    Push(pb::MSG_GUILD, pb::OP_GUILD_ADD_MEMBER, stranger);
    // With the list fetched, the push does add a row: blank, deaf to touch, and counted among the
    // four members but not among those online, although the message says online.
    EXPECT_THAT(Names(kMembers), ElementsAre(Server::Resident::kAldric, Server::Resident::kBrenna, "Wren", ""));
    EXPECT_FALSE(Find(fmt::format("{}/3", kMembers)).IsTouchable());
    EXPECT_EQ(TextOf(Page("online")), "3/4");

    // After a logout the caption and the column start over together.
    Tap(Page("switch"));
    EXPECT_EQ(TextOf(Page("addswitch")), Say(GuildText::Contribution));
    Tap("Guild/bg/exit");
    OpenMenu(kSettingsMenu);
    Tap("System/bg/logout");
    EnterWorld();
    OpenGuild(kMemberTab);
    // The caption and the cells are checked separately, since a column that kept its old state
    // under a fresh caption would show contributions headed as states.
    EXPECT_EQ(TextOf(Page("addswitch")), Say(GuildText::State));
    EXPECT_EQ(TextOf(fmt::format("{}/0/addition", kMembers)), Say(GuildText::Online));
}

TEST_F(GuildJourney, AnActionOnAMemberWhoHasGoneMeanwhileReachesNobodyElse) {
    EnterWorld();
    Server::Character& bob = MeetPeer({.name = "Bob", .race = 4, .level = 60});
    auto& guilds = GetGame().Get<Server::GuildRules>();
    guilds.Found(Hero(), "Embers");
    const auto join = [&](Server::Character& character) {
        guilds.Join(*guilds.FindGuild("Embers"), character);
        // Gives the news of the arrival time to reach the client before the next step reads its
        // rows.
        Wait(0.05f);
    };
    join(bob);
    join(*GetGame().FindCharacter(Server::Resident::kCorwin));
    const auto bobLeaves = [&] {
        // A removal request without a name means the sender, so Bob takes himself out.
        PeerSends(pb::MSG_GUILD, pb::OP_GUILD_REMOVE_MEMBER, pb::RequestGuildRemoveMember());
    };
    OpenGuild(kMemberTab);
    // The case depends on this order: Corwin must stand right below Bob, so that he takes over the
    // row when Bob leaves.
    ASSERT_THAT(Names(kMembers), ElementsAre("Wren", "Bob", Server::Resident::kCorwin));

    // Each time, Corwin moves up into Bob's row while the menu or the question is open.
    Tap(RowOf("Bob", kMembers));
    bobLeaves();
    // The entry is chosen from a menu whose member is gone. An action that went by row number
    // would promote Corwin here.
    ChooseFromMenu(Say(GuildText::Promote));
    join(bob);
    ChooseOnMember("Bob", GuildText::HandOver);
    bobLeaves();
    Accept();
    // Neither the promotion nor the handover was sent, and the player still leads the guild on the
    // server.
    EXPECT_THAT(Sent<pb::RequestChangeGuildTitle>(), IsEmpty());
    EXPECT_THAT(Names(kMembers), ElementsAre("Wren", Server::Resident::kCorwin));
    EXPECT_EQ(guilds.FindGuild("Embers")->members.front().who, &Hero());
}

TEST_F(GuildJourney, AnInvitationIsDeclinedThenAcceptedAndTheStewardSeesThePlayerOut) {
    // Part of the character's saved settings, so it is written before the client enters the world.
    // It comes into play with the team invitation below.
    Hero().records.mutable_setting_data()->set_refuse_guildteamup(true);
    EnterWorld();
    Server::Character& bob = MeetPeer();
    GetGame().Get<Server::GuildRules>().Found(bob, "Otters");
    pb::RequestInviteJoinGuild invite;
    invite.set_charname("Wren");
    PeerSends(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, invite);
    EXPECT_THAT(Question(), HasSubstr("Otters"));
    Decline();
    ASSERT_THAT(Sent<pb::RequestInviteResult>(), SizeIs(1));
    EXPECT_EQ(Sent<pb::RequestInviteResult>()[0].agree(), 0);
    // A declined invitation does not bar a second one.
    PeerSends(pb::MSG_GUILD, pb::OP_GUILD_INVITE_JOIN, invite);
    Accept();
    EXPECT_TRUE(IsToasted(GuildText::YouJoined));
    EXPECT_EQ(CharInfoProxy::Instance()->guildName, "Otters");
    // The setting knows a guild mate once the members have been fetched.
    OpenGuild(kMemberTab);
    EXPECT_THAT(Names(kMembers), ElementsAre("Bob", "Wren"));
    Tap("Guild/bg/exit");
    pb::RequestTeamInvite team;
    team.set_name("Wren");
    PeerSends(pb::MSG_TEAM, pb::OP_TEAM_INVITE, team);
    // No question appears: the client answers by itself, and the answer is no, because Bob is now
    // known as a guild mate.
    EXPECT_FALSE(IsShown("Hint"));
    ASSERT_THAT(Sent<pb::RequestTeamAskInvite>(), SizeIs(1));
    EXPECT_FALSE(Sent<pb::RequestTeamAskInvite>()[0].agree());

    AskSteward(kLeave);
    EXPECT_EQ(Question(), Say(GuildText::ConfirmLeave));
    Accept();
    ASSERT_THAT(Sent<pb::RequestGuildRemoveMember>(), SizeIs(1));
    // The steward's errand sends the same request as the menu, with an empty name that stands for
    // the player.
    EXPECT_TRUE(Sent<pb::RequestGuildRemoveMember>()[0].name().empty());
    EXPECT_EQ(CharInfoProxy::Instance()->guildName, "");
}

}  // namespace
