/*
 * Covers friends, enemies and teams with a hero called Wren, residents of the server and a second
 * connected player, Bob, whom MeetPeer brings in. Bob's side is played by sending his messages
 * through m_Peer, while notifications pushed to the client stand in for people who need not exist
 * at all. The menu on a row depends on who is online, who is in the team and who leads it, so the
 * order of steps decides which entries can be chosen. Results are read from the lists on show,
 * from the proxies and from the server's rules.
 */
#include "Proxy/CommonText.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/Social/SocialText.h"
#include "Proxy/Social/TeamProxy.h"
#include "Server/Rules/RelationRules.h"
#include "Server/Rules/TeamRules.h"
#include "Tests/Journeys/SocialSteps.h"

namespace {

constexpr const char* kQuickList = "QuickView/side/fenceroot";

// Works for every message type that has a name field; further fields are set on the returned
// message.
template <class Message>
Message Named(const char* name) {
    Message message;
    message.set_name(name);
    return message;
}

class SocialJourney : public SocialSteps {
protected:
    // Needs the friends page to be open, since the button belongs to the page on show.
    void AddFriendByName(const char* name) {
        Tap(OnPage("fun0"));
        Type("Input/bk/input", name);
        Tap("Input/bk/ok");
    }
    // The invitation is pushed to the client as if the server had passed it on, so the inviter
    // does not have to be a character in the game.
    void InvitedBy(const char* name) {
        Push(pb::MSG_TEAM, pb::OP_TEAM_ASK_INVITE, Named<pb::NotifyTeamAskInvite>(name));
    }
    /// "Ann+" for an invitation that was accepted, "Ann-" for one declined.
    Texts Answers() {
        Texts answers;
        // The replies keep the order in which they were sent. An invitation that was dropped
        // without a reply is missing here, which the tests rely on.
        for (const auto& sent : Sent<pb::RequestTeamAskInvite>()) {
            answers.push_back(sent.name() + (sent.agree() ? "+" : "-"));
        }
        return answers;
    }
};

TEST_F(SocialJourney, FriendsAreMadeListedAndForgottenAtLogout) {
    GetServer().AddCharacter("sleeper", {.name = "Maud", .race = 3, .level = 31});
    // One second over three hours, so that Maud, who stays offline, is listed with "3 h".
    GetGame().Advance(3 * 3600 + 1);
    EnterWorld();
    MeetPeer();

    OpenSocial(SocialPanel::PAGE_ENEMIES);
    EXPECT_THAT(Names(), ElementsAre("Fenna"));
    EXPECT_FALSE(IsShown(OnPage("fun0")) || IsShown(OnPage("fun1")));
    // A friend is added while the enemies are on show.
    PeerSends(pb::MSG_RELATIONS, pb::OP_FRIEND_ADD, Named<pb::RequestAddFriend>("Wren"));
    EXPECT_THAT(Question(), HasSubstr("Bob"));
    Accept();
    EXPECT_TRUE(IsToasted(SocialText::FriendAdded));
    // The new friend is not drawn into the enemies' list, though the news arrived while that was
    // open.
    EXPECT_THAT(Names(), ElementsAre("Fenna"));
    EXPECT_THAT(MenuOn(RowOf("Fenna")), ElementsAre("Forgive", "Send mail"));
    ChooseOn("Fenna", "Forgive");
    EXPECT_THAT(Names(), IsEmpty());

    OpenSocial(SocialPanel::PAGE_FRIENDS);
    for (const char* name : {"Maud", "", "Nobody", "Brenna", "Brenna"}) AddFriendByName(name);
    // Of the five names typed, the empty one is not sent, while the unknown and the repeated one
    // are: 4 requests. The other two belong to the friendship made with Bob before.
    EXPECT_THAT(Sent<pb::RequestAddFriend>(), SizeIs(1 + 1 + 4));
    // An enemies' list that arrives while friends are on show must not empty the page.
    Push(pb::MSG_RELATIONS, pb::OP_ENEMY_GET_LIST, pb::ResponseEnemyList());
    EXPECT_THAT(Names(), ElementsAre("Bob", "Brenna", "Maud"));
    EXPECT_THAT(TextsOf(RowOf("Maud")), ElementsAre("Maud", testing::_, "31", "Offline", "3 h"));
    // Maud is offline, so "View" and "Invite to team" are missing, both of which Bob's menu has.
    EXPECT_THAT(MenuOn(RowOf("Maud")), ElementsAre("Whisper", "Remove friend", "Send mail"));
    Wait(3);
    Tap(RowOf("Bob"));
    EXPECT_THAT(TextsOf("Menu"), ElementsAre("View", "Whisper", "Remove friend", "Invite to team", "Send mail"));
    Shot("relation_list_fence");
    ChooseFromMenu("Remove friend");
    EXPECT_THAT(Names(), ElementsAre("Brenna", "Maud"));
    Tap(OnPage("fun1"));
    EXPECT_TRUE(IsToasted(CommonText::NotOpenYet));

    // Somebody on a map that the client lacks keeps a row, and it shows nobody else.
    pb::ResponseFriendList list;
    for (const char* name : {"Aldric", "Corwin"}) {
        *list.add_friend_list() = GetGame().Get<Server::RelationRules>().Describe(*GetGame().FindCharacter(name));
    }
    list.mutable_friend_list(0)->set_mapid(-5);
    // A pushed list replaces the old one: Brenna and Maud are gone, and the two rows are those
    // just described.
    Push(pb::MSG_RELATIONS, pb::OP_FRIEND_GET_LIST, list);
    EXPECT_THAT(Names(), ElementsAre("", "Corwin"));

    CloseSocial();
    EXPECT_TRUE(SocialProxy::Instance()->IsFriend("Corwin"));
    OpenMenu(kSettingsMenu);
    Tap("System/bg/logout");
    // The proxy lives on after the logout, so it has to forget the friends itself, or the next
    // hero would inherit them.
    EXPECT_FALSE(SocialProxy::Instance()->IsFriend("Corwin"));
}

TEST_F(SocialJourney, AnAbandonedPickerDoesNotCaptureTheNextOne) {
    GetGame().Get<Server::RelationRules>().Befriend(Hero(), *GetGame().FindCharacter("Brenna"));
    EnterWorld();
    OpenSocial(SocialPanel::PAGE_ENEMIES);
    // Starts picking a friend as the addressee of a mail, then closes the panel without a choice.
    // That unfinished pick is what must not linger.
    ChooseOn("Fenna", "Send mail");
    Tap(OnPage("friend"));
    EXPECT_THAT(Names(), ElementsAre("Brenna"));
    CloseSocial();

    SocialProxy::Instance()->Active_FriendFence_ForPrivateChat();
    Settle();
    Shot("dummy_panel");
    Tap(RowOf("Brenna", "Dummy/bg/fenceroot/lists"));
    // The choice went to the private chat. Had the mail's picker still been waiting, the social
    // panel would have come back.
    EXPECT_FALSE(IsShown("Dummy") || IsShown("Social") || IsShown("Menu"));
}

TEST_F(SocialJourney, ATeamIsFormedLedAndLeft) {
    EnterWorld();
    Server::Character& bob = MeetPeer();
    // Turns the quick list at the side to the team, which is read further down through kQuickList.
    Tap(kTeamTab);

    Select(KeyOf(*GetGame().FindCharacter("Emrys")));
    Tap(kTargetPortrait);
    ChooseFromMenu("Invite to team");
    OpenSocial(SocialPanel::PAGE_NEARBY);
    EXPECT_THAT(Names(), ElementsAre("Aldric", "Brenna", "Corwin", "Delphine", "Emrys", "Fenna", "Bob"));
    // Emrys has joined, so he can no longer be invited.
    EXPECT_THAT(MenuOn(RowOf("Emrys")), ElementsAre("View", "Whisper", "Add friend", "Send mail"));
    Wait(3);
    Shot("nearby_list_fence");
    ChooseOn("Brenna", "View");
    Tap("CharView/bg/team");
    Tap("CharView/bg/exit");

    OpenSocial(SocialPanel::PAGE_NEARBY);
    ChooseOn("Bob", "Invite to team");
    EXPECT_EQ(m_Peer.Last<pb::NotifyTeamAskInvite>(pb::MSG_TEAM, pb::OP_TEAM_ASK_INVITE).name(), "Wren");
    // The reply carries the name of the inviter, not that of the player who answers.
    auto answer = Named<pb::RequestTeamAskInvite>("Wren");
    answer.set_agree(true);
    PeerSends(pb::MSG_TEAM, pb::OP_TEAM_ASK_INVITE, answer);

    OpenSocial(SocialPanel::PAGE_TEAM);
    // The hero is listed too, though without a menu on the own row. Brenna stands before Emrys
    // although he joined first, so rows do not follow the order of joining.
    EXPECT_THAT(Names(), ElementsAre("Brenna", "Emrys", "Wren", "Bob"));
    EXPECT_TRUE(IsShown(RowOf("Wren") + "/leader"));
    EXPECT_THAT(MenuOn(RowOf("Wren")), IsEmpty());
    EXPECT_THAT(MenuOn(RowOf("Bob")),
                ElementsAre("View", "Whisper", "Make leader", "Remove from team", "Add friend", "Send mail"));
    // Removing Emrys has to come before the handover: only the leader's menu offers "Remove from
    // team", as Bob's menu shows afterwards.
    ChooseOn("Emrys", "Remove from team");
    ChooseOn("Bob", "Make leader");
    EXPECT_THAT(Toasts(), Contains("The team is now led by Bob."));
    EXPECT_FALSE(IsShown(RowOf("Wren") + "/leader"));
    CloseSocial();

    Wait(3);
    GetGame().SetProperty(bob, pb::ECurrentHP, bob.stats.maxHp / 2);
    Wait(0.1f);
    EXPECT_THAT(Names(kQuickList), ElementsAre("Brenna", "Bob"));
    // The client receives health as a percentage, so half of any maximum reads as about 50.
    EXPECT_NEAR(TeamProxy::Instance()->GetMemberInfo(bob.id)->hp(), 50, 5);
    Shot("quick_team_fence");
    EXPECT_THAT(MenuOn(RowOf("Bob", kQuickList)), ElementsAre("View", "Whisper", "Add friend", "Send mail"));
    GetGame().Get<Server::RelationRules>().Befriend(Hero(), *GetGame().FindCharacter("Brenna"));
    OpenSocial(SocialPanel::PAGE_FRIENDS);
    EXPECT_THAT(MenuOn(RowOf("Brenna")), ElementsAre("View", "Whisper", "Remove friend", "Send mail"))
        << "she is in the team already";
    CloseSocial();

    // Losing the connection does not take Bob out of the team. He keeps his row and the lead, and
    // the server's character behind the reference remains.
    m_Peer.Disconnect();
    Wait(0.1f);
    OpenSocial(SocialPanel::PAGE_TEAM);
    EXPECT_EQ(TextOf(RowOf("Bob") + "/map"), "Offline");
    EXPECT_TRUE(IsShown(RowOf("Bob") + "/leader"));
    Shot("team_fence");
    Tap(OnPage("fun0"));
    EXPECT_THAT(Names(), IsEmpty());
    // Of the four members Emrys was removed and Wren has left; Brenna and Bob carry on without
    // them.
    EXPECT_THAT(GetGame().Get<Server::TeamRules>().MembersOf(bob), SizeIs(2));
    // Out of the team, the page offers no way to leave one.
    EXPECT_TRUE(IsShown(OnPage("empty")));
    EXPECT_FALSE(IsShown(OnPage("fun0")));
    Shot("team_fence_empty");
}

TEST_F(SocialJourney, InvitationsWaitTheirTurn) {
    // Refusing guild mates leaves the invitations of others to the player.
    Hero().records.mutable_setting_data()->set_refuse_guildteamup(true);
    EnterWorld();
    Push(pb::MSG_RELATIONS, pb::OP_FRIEND_ADD_TIPS, Named<pb::NotifyAddFriendTips>("Maud"));
    // The first name consists of printf conversions and has to appear letter for letter in the
    // question.
    for (const char* name : {"%s%n", "Cal", "Dee"}) InvitedBy(name);
    EXPECT_THAT(Question(), HasSubstr("Maud"));
    Decline();
    // The next question opens a moment after the last one is answered, not within the same step.
    Wait(0.05f);
    EXPECT_EQ(Question(), "%s%n invites you to join a team.");
    EXPECT_FALSE(IsShown("Hint/com_dlg_1/exit"));
    Decline();
    Wait(0.05f);
    Accept();
    Wait(0.05f);
    EXPECT_FALSE(IsShown("Hint"));
    // Joining Cal's team settles the matter for Dee as well: no question is put and no reply is
    // sent.
    EXPECT_THAT(Answers(), ElementsAre("%s%n-", "Cal+"));
}

TEST_F(SocialJourney, TheSettingRefusesInvitationsUnasked) {
    // Set before the hero enters, so the client knows the setting by the time the invitation
    // comes. It then declines at once, without opening a question.
    Hero().records.mutable_setting_data()->set_refuse_teamup(true);
    EnterWorld();
    InvitedBy("Cal");
    Wait(0.05f);
    EXPECT_FALSE(IsShown("Hint"));
    EXPECT_THAT(Answers(), ElementsAre("Cal-"));
}

}  // namespace
