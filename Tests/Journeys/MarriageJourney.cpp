/*
 * Plays a marriage from proposal to divorce, once between two players and once with a resident who
 * is courted by mail. With two players, the hero picks a topic at the matchmaker's, confirms a
 * question, and the peer's answer is sent in as a message of its own. The outcome is read from the
 * client's `CharInfoProxy`, the server's characters and the gold that was paid.
 */
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Marriage/MarriageText.h"
#include "Server/Rules/MarriageRules.h"
#include "Server/Rules/TeamRules.h"
#include "Tests/Journeys/SocialSteps.h"

namespace {

constexpr int kMatchmaker = 7;
constexpr const char* kModes = "MarriageApply/bg/modes";
constexpr const char* kSelectMode = "MarriageApply/bg/selectmode";
constexpr const char* kApply = "MarriageApply/bg/apply";

class MarriageJourney : public SocialSteps {
protected:
    // The values are the rows of the matchmaker's menu and go into the widget path as numbers, so
    // their order must match the menu's.
    enum Topic { kExplanation, kWedding, kDivorce };

    void AskMatchmaker(Topic topic) {
        TalkTo(kMatchmaker);
        Tap(fmt::format("CommonDlg/bg/options/{}", int{topic}));
    }
    void ChooseCeremony(int row) {
        Tap(kSelectMode);
        Tap(fmt::format("{}/{}", kModes, row));
    }
    // `Answer` can be any message with an `agree` field, and `op` has to be the operation that
    // belongs to it.
    template <class Answer>
    void PeerAnswers(int op, bool agree) {
        Answer answer;
        answer.set_agree(agree);
        PeerSends(pb::MSG_RELATIONS, op, answer);
    }
    // Needs the mail page open with Brenna as the addressee. The short wait leaves time for her
    // reply, which comes as a question.
    void WriteToBrenna(const char* letter) {
        Type(OnPage("contentbk"), letter);
        Tap(OnPage("send"));
        Wait(0.05f);
    }
    // The mate as the client knows it; the peer's side is read from the server's character
    // instead.
    static const std::string& Mate() { return CharInfoProxy::Instance()->mateName; }
};

TEST_F(MarriageJourney, TwoPlayersMarryAndPart) {
    EnterWorld();
    Server::Character& bob = MeetPeer();
    const auto gold = Hero().base.gold();

    AskMatchmaker(kExplanation);
    Shot("marriage_desc_panel");
    Tap("MarriageDesc/bg/exit");
    AskMatchmaker(kWedding);
    ChooseCeremony(0);
    Tap(kApply);
    Accept();
    // The hero has no partner in a team yet, so the request is turned down even with a ceremony
    // chosen.
    EXPECT_TRUE(IsToasted(MarriageText::NotMarried));
    Tap(kSelectMode);
    Wait(3);
    Shot("marriage_apply_panel_open");
    Tap("MarriageApply/bg/exit");

    GetGame().Get<Server::TeamRules>().Invite(bob, Hero());
    Wait(0.05f);
    Accept();
    AskMatchmaker(kWedding);
    // The list was left open when the panel was closed. It comes back folded, and the earlier
    // choice is forgotten too, as the next toast shows.
    EXPECT_FALSE(IsShown(kModes));
    Tap(kApply);
    EXPECT_TRUE(IsToasted(MarriageText::NoCeremonyChosen));
    // The second choice must replace the first: 150 is the price of row 1.
    ChooseCeremony(2);
    ChooseCeremony(1);
    EXPECT_EQ(TextOf("MarriageApply/bg/cashbk/cash/value"), "150");
    EXPECT_FALSE(IsShown("MarriageApply/bg/item3/slot")) << "an empty frame where the ceremony gives nothing";
    const auto middleOf = [&](const std::string& path) { return Find(path).SceneBox().Center().x; };
    // The outer two slots lie evenly about the panel's middle: with a middle of 400, slots at 300
    // and 500 add up to twice 400.
    EXPECT_NEAR(middleOf("MarriageApply/bg/item0/slot") + middleOf("MarriageApply/bg/item2/slot"),
                2 * middleOf("MarriageApply/bg"), 1)
        << "three gifts stand in the middle of the row";
    Wait(3);
    Shot("marriage_apply_panel");
    Tap("MarriageApply/bg/item0/slot");
    EXPECT_THAT(Actions(), IsEmpty());
    CloseTooltip();

    // The peer refuses first and agrees second. As the gold is checked at the start of each round,
    // the second round proves that a refusal costs nothing.
    for (const bool agree : {false, true}) {
        EXPECT_EQ(Hero().base.gold(), gold);
        Tap(kApply);
        EXPECT_THAT(Question(), HasSubstr("150"));
        Accept();
        PeerAnswers<pb::RequestAskMarry>(pb::OP_MARRIAGE_ASK_MARRY, agree);
    }
    EXPECT_TRUE(IsToasted(MarriageText::Married));
    EXPECT_FALSE(IsShown("MarriageApply"));
    EXPECT_EQ(Mate(), "Bob");
    EXPECT_EQ(bob.mateName, "Wren");
    EXPECT_EQ(Hero().base.gold(), gold - 150);

    // Three ways out of the question: closing it sends nothing, button 2 asks the mate, who
    // refuses here, and button 0 parts the two without consent, for a fee.
    AskMatchmaker(kDivorce);
    Tap("Hint/com_dlg_1/exit");
    EXPECT_THAT(Sent<pb::RequestUnmarry>(), IsEmpty());
    AskMatchmaker(kDivorce);
    Tap("Hint/com_dlg_1/2");
    PeerAnswers<pb::RequestAskUnmarry>(pb::OP_MARRIAGE_ASK_UNMARRY, false);
    EXPECT_TRUE(IsToasted(MarriageText::NotDivorced));
    AskMatchmaker(kDivorce);
    EXPECT_EQ(TextOf("Hint/com_dlg_1/0"), TextOrEmpty(MarriageText::DivorceAlone));
    Tap("Hint/com_dlg_1/0");
    EXPECT_TRUE(IsToasted(MarriageText::Divorced));
    EXPECT_EQ(Mate(), "");
    EXPECT_EQ(bob.mateName, "");
    EXPECT_EQ(Hero().base.gold(), gold - 150 - Server::MarriageRules::kDivorceGold);
}

TEST_F(MarriageJourney, APlayerAloneIsCourtedByAResident) {
    // Starts with nothing in the bag, so the count at the end finds only the ring that came with
    // this wedding.
    PackBag({});
    EnterWorld();
    OpenSocial(SocialPanel::PAGE_NEARBY);
    ChooseOn("Brenna", "Send mail");
    for (const char* letter : {"Be my friend?", "Shall we team up?"}) {
        WriteToBrenna(letter);
        EXPECT_THAT(Question(), HasSubstr("Brenna"));
        Accept();
    }
    // Declining leaves the hero unmarried and does not stop a later letter from bringing the
    // proposal again.
    WriteToBrenna("Would you marry me?");
    Decline();
    EXPECT_EQ(Mate(), "");
    WriteToBrenna("I mean it: marry me.");
    EXPECT_EQ(Question(), TextOrEmpty(MarriageText::Proposal));
    Accept();
    EXPECT_EQ(Mate(), "Brenna");

    WriteToBrenna("I want a divorce.");
    EXPECT_EQ(Question(), TextOrEmpty(MarriageText::DivorceAsked));
    Accept();
    EXPECT_EQ(Mate(), "");
    // The ring comes by mail, so it has to be collected before it can be counted. The divorce does
    // not take it away.
    Tap(OnPage("maillist"));
    Tap(OnPage("getall"));
    EXPECT_EQ(CountInBag(Server::Item::kWeddingRing), 1);

    // Another server may send the notice alone, without the property.
    pb::NotifyMarry married;
    married.mutable_info()->set_name("Brenna");
    Push(pb::MSG_RELATIONS, pb::OP_MARRIAGE_MARRY, married);
    EXPECT_EQ(Mate(), "Brenna");
}

}  // namespace
