/*
 * Follows mails from delivery to deletion on the mail page, and in the last test from the writing
 * form to a second player's mailbox. Rows run from the newest to the oldest, so the hero's welcome
 * mail, which carries a gift, is the last. The client asks for a mail's text when it is first
 * opened and keeps it, so counting `RequestReadMail` tells a fresh read from a repeated one. What
 * the page shows is compared with the bag and money that the server holds.
 */
#include "Proxy/Item/ItemText.h"
#include "Proxy/Mail/MailText.h"
#include "Server/Rules/MailRules.h"
#include "Tests/Journeys/SocialSteps.h"

namespace {

namespace Item = Server::Item;

class MailJourney : public SocialSteps {
protected:
    // Goes straight through the server's rules, so no sending player is needed, and the mail has
    // no attachment.
    void Deliver(const char* sender, const std::string& content) {
        pb::MailInfo mail;
        mail.set_sender(sender);
        mail.set_content(content);
        GetGame().Get<Server::MailRules>().Deliver(Hero(), mail);
    }
    static std::string MailRow(int row) { return OnPage(fmt::format("mails/{}", row)); }
    // The selected row is the one that is not bright.
    bool IsSelected(int row) { return !Find(MailRow(row)).IsBright(); }
    // `TextOf` needs a widget that is shown, so an empty pane is reported as an empty string.
    std::string Reading() { return IsShown(OnPage("contenttitle")) ? TextOf(OnPage("contenttitle")) : ""; }
    // The bag as shown inside the mail page. `BagCell` is used for the bag's own window.
    static std::string BagSlot(int cell) { return OnPage(fmt::format("fenceroot/slot{}", cell)); }
};

TEST_F(MailJourney, TheWelcomeGiftIsTakenAndOnlySpentMailsAreSweptAway) {
    PackBag({});
    // Percent signs, Chinese characters and a long run of wide letters have to come through as
    // plain text; this mail is open when the picture is taken.
    Deliver("Ann", "%s%n 灯笼 " + std::string(230, 'W'));
    Deliver("Cal", "Unread");
    Deliver("Dee", "Hello");
    const auto money = Hero().base.money();
    EnterWorld();

    OpenSocial(SocialPanel::PAGE_MAIL);
    EXPECT_TRUE(HasCaution("Social/bg/pagebk/page0"));
    // Opening the page selects row 0 and reads it. Row 2 makes the second request, and going back
    // to row 0 makes none.
    EXPECT_THAT(Sent<pb::RequestReadMail>(), SizeIs(1));
    EXPECT_THAT(TextOf(MailRow(0) + "/title"), testing::MatchesRegex("Dee\\([0-9]+\\)"));
    EXPECT_FALSE(IsShown(OnPage("get")));
    Tap(MailRow(2));
    EXPECT_FALSE(IsShown(OnPage("item/slot"))) << "an empty frame where the mail has no attachment";
    Shot("social_panel");
    Tap(MailRow(0));
    EXPECT_THAT(Sent<pb::RequestReadMail>(), SizeIs(2));

    Tap(MailRow(3));
    EXPECT_TRUE(IsShown(MailRow(3) + "/pic"));
    EXPECT_EQ(TextOf(OnPage("cashbk/cash/value")), "20");
    Shot("mail_list_fence");
    Tap(OnPage("delete"));
    EXPECT_EQ(Question(), TextOrEmpty(MailText::ConfirmDeleteWithAttachment));
    Decline();
    // Taking out the one item brings the mail's money along, as the hero's money shows below.
    Choose(OnPage("item/slot"), TextOrEmpty(ItemText::TakeOutOfMail));
    EXPECT_TRUE(IsToasted(MailText::AttachmentsTaken));
    EXPECT_EQ(CountInBag(Item::kTravellersGift), 1);
    EXPECT_EQ(Hero().base.money(), money + 2500);
    EXPECT_TRUE(IsShown(OnPage("attachmenttake")));
    EXPECT_FALSE(IsFilled(OnPage("item/slot")) || IsShown(OnPage("get")) || IsShown(MailRow(3) + "/pic"));
    Wait(4);
    Shot("mail_list_fence_taken");

    Tap(OnPage("deleteall"));
    Accept();
    // Dee's and Ann's mails were read and the welcome mail is emptied, so all three go. Cal's was
    // never opened; it stays and moves up to row 0, where it is selected and read.
    EXPECT_FALSE(IsShown(MailRow(1)));
    EXPECT_TRUE(IsSelected(0));
    EXPECT_EQ(Reading(), "Cal:");
    Tap(OnPage("delete"));
    Accept();
    EXPECT_EQ(Reading(), "");
    EXPECT_FALSE(IsShown(OnPage("delete")));
}

TEST_F(MailJourney, TheMailboxMarkGoesWithTheLastNewMailWhileTheWindowIsOpen) {
    pb::MailInfo gift;
    gift.set_sender("Ann");
    gift.set_money(300);
    GetGame().Get<Server::MailRules>().Deliver(Hero(), gift);
    EnterWorld();
    OpenSocial(SocialPanel::PAGE_MAIL);
    EXPECT_TRUE(HasCaution("Social/bg/pagebk/page0"));

    // This empties the welcome mail as well, although it was never opened. The mark therefore has
    // to go when attachments are taken, not just when a mail is read.
    Tap(OnPage("getall"));
    EXPECT_TRUE(IsToasted(MailText::AttachmentsTaken));
    EXPECT_FALSE(HasCaution("Social/bg/pagebk/page0"));
    EXPECT_FALSE(HasCaution(MenuButton(kSocialMenu)));
}

TEST_F(MailJourney, ThePaneAndTheHighlightFollowTheSelectedMail) {
    Deliver("Ann", "First");
    Deliver("Cal", "Second");
    EnterWorld();
    OpenSocial(SocialPanel::PAGE_MAIL);

    // An answer that comes after the player has moved on is kept, and not drawn.
    GetServer().Hold(pb::MSG_MAIL, pb::OP_READ_MAIL);
    // Row 0, Cal's mail, was read when the page opened. Ann's answer is held back here until Cal's
    // mail is selected again.
    Tap(MailRow(1));
    Tap(MailRow(0));
    GetServer().Release(pb::MSG_MAIL, pb::OP_READ_MAIL);
    Settle();
    EXPECT_EQ(Reading(), "Cal:");
    GetServer().ForgetRequests();
    Tap(MailRow(1));
    EXPECT_EQ(Reading(), "Ann:");
    // The late answer was kept, so Ann's text appears without another request.
    EXPECT_THAT(Sent<pb::RequestReadMail>(), IsEmpty());

    // The two that were read go, and the welcome moves to the top.
    Tap(MailRow(2));
    // The welcome mail has been read too, but it still holds its gift, which keeps it from being
    // swept away.
    Tap(OnPage("deleteall"));
    Accept();
    EXPECT_FALSE(IsShown(MailRow(1)));
    EXPECT_TRUE(IsSelected(0));
    EXPECT_EQ(Reading(), "Aldric:");
    Tap(OnPage("getall"));
    EXPECT_TRUE(IsShown(OnPage("attachmenttake")));

    // An empty list from the server replaces the client's, so the pane has to clear although a
    // mail was open.
    Push(pb::MSG_MAIL, pb::OP_GET_MAILS, pb::ResponseGetMail());
    EXPECT_EQ(Reading(), "");
    EXPECT_FALSE(IsShown(OnPage("attachmenttake")));
    // A take answered after the list emptied reports nothing.
    WaitUntil([] { return Toasts().empty(); });
    // The toasts were waited out first, so one that shows up now could only come from this answer.
    pb::ResponseTakeOutAttachment late;
    late.add_id_list(1);
    Push(pb::MSG_MAIL, pb::OP_TAKEOUT_ATTACHMENT, late);
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(MailJourney, PartOfAStackIsMailedToAFriend) {
    PackBag({{Item::kHealingPotion, 20}, {Item::kSword, 1}, {Item::kBoots, 1}});
    // Binds the sword in cell 1, which is why attaching it is refused below. The potions are in
    // cell 0 and the boots in cell 2.
    Alter(Server::kBag, 1, [](pb::ItemData& sword) { sword.set_bind(1); });
    EnterWorld();
    Server::Character& bob = MeetPeer();
    // Something worn in slot 0, which is the place that taking an attachment back names.
    pb::ItemData worn = Items().Make(Item::kPlate);
    Items().Put(Hero(), Server::kWorn, worn);

    OpenSocial(SocialPanel::PAGE_NEARBY);
    // Bob has to be a friend before the friend list further down can offer him as a recipient.
    ChooseOn("Bob", "Add friend");
    ChooseOn("Bob", "Send mail");
    EXPECT_EQ(TextOf(OnPage("inputname")), "Bob");
    EXPECT_TRUE(IsFilled(BagSlot(0)));
    EXPECT_EQ(TextOf(OnPage("fenceroot/cashbk/cash/value")), std::to_string(Hero().base.gold()));
    // With neither a letter nor an attachment there is nothing to send, so no request goes out.
    Tap(OnPage("send"));
    EXPECT_THAT(Sent<pb::RequestWriteMail>(), IsEmpty());

    Tap(OnPage("maillist"));
    Tap(OnPage("write"));
    Tap(OnPage("friend"));
    Tap(RowOf("Bob"));
    EXPECT_EQ(TextOf(OnPage("inputname")), "Bob");

    const std::string slot = OnPage("item/slot");
    const std::string attach = TextOrEmpty(ItemText::AttachToMail);
    Choose(BagSlot(1), attach);
    EXPECT_TRUE(IsToasted(ItemText::CannotBeMailed));
    CloseTooltip();
    Choose(BagSlot(2), attach);
    EXPECT_TRUE(IsFilled(slot));
    // Taking the boots back must work although slot 0 of the worn items is occupied.
    Choose(slot, TextOrEmpty(ItemText::TakeBackFromMail));
    EXPECT_FALSE(IsFilled(slot));
    Choose(BagSlot(0), attach);
    EnterNumber(5);
    EXPECT_THAT(TextsOf(slot), ElementsAre("5"));

    const std::string letter = "These should see you through the marsh. Meet me at the gate when the lanterns are lit!";
    Type(OnPage("contentbk"), letter);
    EXPECT_FALSE(IsShown(OnPage("contentbk/showcontent")));
    // Typing into another field ends the editing of the letter, and only then is its text drawn by
    // the label.
    Type(OnPage("inputname"), "Nobody");
    EXPECT_EQ(TextOf(OnPage("contentbk/showcontent")), letter);
    Tap(OnPage("send"));
    // A recipient who does not exist must not cost the sender the attachment.
    EXPECT_TRUE(IsFilled(slot));
    Type(OnPage("inputname"), "Bob");
    Wait(3);
    Shot("mail_write_fence");
    Tap(OnPage("send"));
    EXPECT_TRUE(IsToasted(MailText::Sent));
    EXPECT_FALSE(IsFilled(slot));
    // Five of the twenty potions went with the mail.
    EXPECT_EQ(CountInBag(Item::kHealingPotion), 15);

    const pb::MailInfo mail =
        m_Peer.Ask<pb::ResponseGetMail>(pb::MSG_MAIL, pb::OP_GET_MAILS, pb::RequestGetMail()).mail_list(0);
    EXPECT_EQ(mail.sender(), "Wren");
    EXPECT_EQ(mail.content(), letter);
    // Asking twice yields the potions once.
    pb::RequestTakeOutAttachment take;
    // The same mail is named twice in one request. Bob must gain 5 potions, not 10.
    take.add_id_list(mail.id());
    take.add_id_list(mail.id());
    const int before = Items().Count(bob, Item::kHealingPotion);
    PeerSends(pb::MSG_MAIL, pb::OP_TAKEOUT_ATTACHMENT, take);
    EXPECT_EQ(Items().Count(bob, Item::kHealingPotion), before + 5);
    // Bob's name is still in the form from the mail before.
    Choose(BagSlot(2), attach);
    Tap(OnPage("send"));
    EXPECT_EQ(CountInBag(Item::kBoots), 0) << "an attachment needs no letter";

    // The bag page goes back to its own window.
    CloseSocial();
    OpenMenu(kBagMenu);
    Tap(BagCell(0));
    // The potions in the bag's own window must not offer to be attached to a mail, as they did on
    // the mail page.
    EXPECT_THAT(Actions(), Not(Contains(attach)));
}

}  // namespace
