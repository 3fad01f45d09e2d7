/*
 * Follows a line of chat from the typing to the screen: the raw text in the field, the request
 * sent, what a second player receives, and the texts drawn on the page and in the strip. The raw
 * text holds short codes for emoticons and items, which become pictures and links when drawn, so
 * tests compare Raw with Composed and Page. MeetPeer comes after EnterWorld and before the second
 * player speaks or is asked what he heard. Lines the server would not pass on as they are get
 * pushed to the client directly.
 */
#include <algorithm>

#include "Engine/Scene/Input.h"
#include "Proxy/Chat/ChatProxy.h"
#include "Proxy/Chat/ChatText.h"
#include "Proxy/Item/FItemContainer.h"
#include "Proxy/Item/ItemText.h"
#include "Proxy/Social/SocialText.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/RelationRules.h"
#include "Server/Rules/TeamRules.h"
#include "Tests/Journeys/SocialSteps.h"
#include "Tests/Support/WidgetPath.h"
#include "UI/Core/PanelKit.h"
#include "UI/Core/UIAdmin.h"

namespace {

namespace Item = Server::Item;

constexpr const char* kPage = "Chat/bg/template_view";
constexpr const char* kInput = "Chat/bg/content";
// The strip outside the chat window, which can be read while that window is closed.
constexpr const char* kStrip = "Shortcut/chatbk/chat";

class ChatJourney : public SocialSteps {
protected:
    void OpenChat() { Tap(kChatButton); }
    void Write(std::string_view text) { Type("Chat/bg/inputbk", text); }
    void Send() { Tap("Chat/bg/send"); }
    // The menu entry is the channel's name with a suffix, as in "Team channel". Choosing Whisper
    // only opens the prompt for a name; the channel changes with its OK.
    void ChooseChannel(ChatText channel) {
        Tap("Chat/bg/channel");
        ChooseFromMenu(fmt::format("{}{}", TextOrEmpty(channel), TextOrEmpty(ChatText::ChannelSuffix)));
    }
    /// What the player has typed, as the line will read.
    std::string Composed() { return TextOf(kInput); }
    // The field as stored, with codes left in: "See /IT" here reads as "See [name]" in Composed.
    // The widget has to exist, and the cast throws if it is no TextField.
    static std::string Raw() { return dynamic_cast<TextField&>(*WidgetPath::Find("Chat/bg/input")).GetText(); }

    /// Taps a text that a line of chat has drawn on the page shown.
    void TapInPage(std::string_view text) {
        // The text has to equal a whole drawn piece, such as "Bob" or "[name]", and the first
        // match is tapped. Returning at once matters because a tap can change what is drawn.
        for (const auto& entry : WidgetPath::ListDrawn()) {
            if (entry.path.starts_with(kPage) && entry.widget->ShownText() == text) return Tap(entry.path);
        }
        // FAIL leaves only this helper; the test that called it goes on with its next step.
        FAIL() << "the page has no " << text;
    }
    static Texts Page() { return TextsOf(kPage); }
    size_t DrawnOnPage() { return Find(kPage).Children().size(); }
    /// Texts that begin a row of the view.
    Texts RowStarts(const char* view) {
        // A row begins at x 0. Pictures are no Text and are passed over, so a row that starts with
        // one gives no entry.
        Texts starts;
        for (const auto& child : Find(view).Children()) {
            const auto* text = dynamic_cast<const Text*>(child.Get());
            if (text && text->Position().x == 0) starts.push_back(text->GetText());
        }
        return starts;
    }

    /// Has the second player say a line.
    void PeerSays(pb::ChatChannel channel, const std::string& content, const std::string& receiver = "") {
        // Goes through the server like any player's line, so its rules apply. The receiver only
        // matters for a whisper.
        pb::RequestSendChatContent request;
        request.set_channel(channel);
        request.set_receiver(receiver);
        request.set_content(content);
        PeerSends(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, request);
    }
    // Holds everything heard so far in order of arrival, so back() is the latest line.
    std::vector<pb::NotifySendChatContent> HeardByPeer() {
        return m_Peer.Received<pb::NotifySendChatContent>(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT);
    }
    static std::string Tag(ChatText channel) { return fmt::format("<{}>", TextOrEmpty(channel)); }
};

TEST_F(ChatJourney, TwoPlayersTalkWithEmoticonsAndShowEachOtherItems) {
    PackBag({{Item::kSword, 1}});
    Alter(PACKAGE_BAG, 0, [](pb::ItemData& sword) { sword.mutable_equip_info()->set_star(3); });
    EnterWorld();
    MeetPeer();

    OpenChat();
    // The button of the page being shown is the one that is not bright. The later checks on page3
    // and page4 rely on the same sign.
    EXPECT_FALSE(Find("Chat/bg/pagebk/page0").IsBright());
    // The slash at the end is deliberate: the emoticon codes follow it directly, and "//01" must
    // be read as a plain slash and then a code.
    Write("Hello /");
    EXPECT_EQ(Composed(), TextOrEmpty(ChatText::Nearby) + ":Hello /");
    const double chatAlone = BrightnessOf("Chat/bg/titleplate");
    Tap("Chat/bg/expression");
    // One window in front: the chat behind it is dimmed and out of reach.
    EXPECT_LT(BrightnessOf("Chat/bg/titleplate"), chatAlone * 0.7);
    EXPECT_FALSE(GetPlayer().Tap("Chat/bg/exit"));
    Shot("expression_panel");
    Tap("Expression/bg/exproot/0");
    Tap("Expression/bg/pagebk/page1");
    Shot("expression_panel_moods");
    Tap("Expression/bg/exproot/2");
    Tap("Expression/bg/exit");
    // The first cell of the first page gives /01 and the third cell of the second gives /19, which
    // fits codes counted from one with sixteen to a page.
    EXPECT_EQ(Raw(), "Hello //01/19");
    Send();
    ASSERT_THAT(Sent<pb::RequestSendChatContent>(), SizeIs(1));
    EXPECT_EQ(Sent<pb::RequestSendChatContent>()[0].channel(), pb::CHAT_CHANNEL_ROUND);
    EXPECT_EQ(Raw(), "");
    ASSERT_THAT(HeardByPeer(), SizeIs(1));
    EXPECT_EQ(HeardByPeer()[0].sender(), "Wren");
    // The slash that names no emoticon is drawn; the two codes are pictures.
    EXPECT_THAT(Page(), ElementsAre(Tag(ChatText::Nearby), "Wren", ": ", "Hello ", "/"));

    // An item from the bag goes into the line in brackets, and the line shows it as a link.
    Write("See ");
    Tap("Chat/bg/show");
    Choose(BagCell(0), TextOrEmpty(ItemText::ShowInChat));
    EXPECT_TRUE(IsShown("Chat"));
    const std::string sword = ItemReader::Find(Item::kSword)->name;
    EXPECT_EQ(Composed(), fmt::format("{}:See [{}]", TextOrEmpty(ChatText::Nearby), sword));
    EXPECT_EQ(Raw(), "See /IT");
    Shot("chat_panel_item");
    Send();
    // The request only says where the item lies. The stars the second player receives are
    // therefore filled in by the server, not claimed by the sender.
    EXPECT_TRUE(Sent<pb::RequestSendChatContent>().back().send_attachs(0).has_loc());
    EXPECT_THAT(Page(), testing::IsSupersetOf(Texts{"+3 ", "[" + sword + "]"}));
    EXPECT_EQ(HeardByPeer().back().receive_attachs(0).star(), 3);
    Shot("chat_panel_link");
    TapInPage("[" + sword + "]");
    EXPECT_THAT(TextsOf("ItemView"), Contains(sword));
    Tap("ItemView/bk/exit");
    // Clearing the stars and showing the same sword again covers the other case of the "+3 "
    // prefix.
    Alter(PACKAGE_BAG, 0, [](pb::ItemData& sword) { sword.mutable_equip_info()->set_star(0); });
    Tap("Chat/bg/show");
    Choose(BagCell(0), TextOrEmpty(ItemText::ShowInChat));
    Send();
    EXPECT_THAT(Page(), Not(Contains("+0 "))) << "a piece without stars shows no plus";

    // The team channel needs a team.
    Tap("Chat/bg/channel");
    EXPECT_THAT(TextsOf("Menu"), ElementsAre("Nearby channel", "Realm channel", "Whisper channel", "Guild channel",
                                             "Team channel", "World channel"));
    TapAt({2, 2});
    ChooseChannel(ChatText::Team);
    Write("Anyone?");
    Send();
    EXPECT_THAT(Toasts(), Contains("You are not in a team."));
    // The refused line stays in the field with its channel, and the whisper to Bob below carries
    // the same text.
    EXPECT_EQ(Composed(), TextOrEmpty(ChatText::Team) + ":Anyone?");

    // Bob's name in a line opens the menu on him; a whisper goes back to him.
    PeerSays(pb::CHAT_CHANNEL_COUNTRY, "Hi Wren /05");
    Tap("Chat/bg/pagebk/page1");
    // ElementsAre shows that this page keeps to its own channel: none of the nearby lines from
    // before appear. The code /05 is a picture and so leaves no text.
    EXPECT_THAT(Page(), ElementsAre(Tag(ChatText::Country), "Bob", ": ", "Hi Wren "));
    Shot("chat_panel");
    TapInPage("Bob");
    EXPECT_THAT(TextsOf("Menu"), ElementsAre(TextOrEmpty(SocialText::View), TextOrEmpty(SocialText::PrivateChat),
                                             TextOrEmpty(SocialText::AddFriend), TextOrEmpty(SocialText::InviteToTeam),
                                             TextOrEmpty(SocialText::SendMail)));
    ChooseFromMenu(TextOrEmpty(SocialText::PrivateChat));
    EXPECT_EQ(Composed(),
              fmt::format("{} Bob {}:Anyone?", TextOrEmpty(ChatText::WhisperTo), TextOrEmpty(ChatText::WhisperTail)));
    Send();
    EXPECT_EQ(HeardByPeer().back().channel(), pb::CHAT_CHANNEL_PRIVATE);
    EXPECT_EQ(HeardByPeer().back().content(), "Anyone?");
    // Sending a whisper turns the window to the whisper page by itself.
    EXPECT_FALSE(Find("Chat/bg/pagebk/page3").IsBright());
    EXPECT_THAT(Page(), ElementsAre(TextOrEmpty(ChatText::YouWhisper), "Bob", TextOrEmpty(ChatText::WhisperTail) + ":",
                                    ": ", "Anyone?"));
}

TEST_F(ChatJourney, WhatOthersWriteIsOnlyShownAndAFloodStaysBounded) {
    EnterWorld();
    MeetPeer();
    OpenChat();
    // Each line tries one thing: format specifiers, a slash with no code after it, characters of
    // several bytes, a long run without a place to break, one-digit codes around a two-byte
    // letter, and an item code with no item attached.
    for (const std::string& line : {std::string("%s%n%x"), std::string("ends in a slash /"), std::string("灯笼节快乐"),
                                    std::string(250, 'W'), std::string("/1é/9"), std::string("/IT")}) {
        PeerSays(pb::CHAT_CHANNEL_ROUND, line);
    }
    EXPECT_THAT(Page(), testing::IsSupersetOf(Texts{"%s%n%x", "ends in a slash ", "/", "灯笼节快乐", "é", "IT"}));
    // Each line starts a row of its own, even one that ends in a picture.
    const Texts starts = RowStarts(kPage);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), Tag(ChatText::Nearby)), 6);

    // Bytes that are no UTF-8 do not parse as a line; drawn all the same, they break no character further.
    pb::NotifySendChatContent broken;
    broken.set_channel(pb::CHAT_CHANNEL_ROUND);
    broken.set_content("\xff\xfe");
    Push(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, broken);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    RichViewImpl* view = UIAdmin::FetchPanel<ChatPanel>()->GetRichViewImpl(ChatPanel::PAGE_ALL);
    // Called directly, since such bytes cannot arrive in a message. The \xc3 announces a second
    // byte but a space follows, which must survive; \xe7\x81 is a three-byte character cut short,
    // once before a code and once at the very end.
    FormatContent(view, "\xff\xfe\xc3 /0\xe7\x81/1\xe7 \xe7\x81", true, {}, 18);
    view->EndContent(false);
    Settle();
    EXPECT_THAT(Page(), Contains("\xff\xfe\xc3 "));
    Shot("chat_panel_unsafe");

    // A line without content goes to the strip alone, and ends its row there too.
    pb::NotifySendChatContent empty;
    empty.set_channel(pb::CHAT_CHANNEL_ROUND);
    empty.set_sender("Bob");
    Push(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, empty);
    PeerSays(pb::CHAT_CHANNEL_ROUND, "after");
    const Texts strip = RowStarts(kStrip);
    // Keeps end() - 2 below within the range.
    ASSERT_GE(strip.size(), 2u);
    EXPECT_THAT(std::vector(strip.end() - 2, strip.end()), ElementsAre(Tag(ChatText::Nearby), Tag(ChatText::Nearby)));

    for (int i = 0; i < 600; ++i) PeerSays(pb::CHAT_CHANNEL_SERVER, fmt::format("Flood {} /01 灯", i));
    const size_t afterFlood = DrawnOnPage();
    for (int i = 0; i < 300; ++i) PeerSays(pb::CHAT_CHANNEL_SERVER, fmt::format("More {} /01 灯", i));
    // The second flood adds 300 lines, each with at least one text. Growing by no more than 60
    // pieces means old lines are dropped as new ones come.
    EXPECT_LE(DrawnOnPage(), afterFlood + 60);
    EXPECT_LT(Find(kStrip).Children().size(), 80u);
    // The newest line has to be among those kept.
    EXPECT_THAT(Page(), Contains("More 299 "));
}

TEST_F(ChatJourney, AResidentAnswersAWhisperAndTheTeam) {
    EnterWorld();
    OpenChat();
    ChooseChannel(ChatText::Whisper);
    Tap("InputNick/bk/ok");
    EXPECT_EQ(Composed(), TextOrEmpty(ChatText::Nearby) + ":") << "without a name there is nobody to whisper to";
    ChooseChannel(ChatText::Whisper);
    EXPECT_TRUE(IsShown("InputNick"));
    // Opening the prompt alone has not changed the channel.
    EXPECT_EQ(Composed(), TextOrEmpty(ChatText::Nearby) + ":");
    Type("InputNick/bk/inputname", "Aldric");
    Shot("input_nick_panel");
    Tap("InputNick/bk/ok");
    EXPECT_FALSE(IsShown("InputNick"));
    EXPECT_EQ(Composed(),
              fmt::format("{} Aldric {}:", TextOrEmpty(ChatText::WhisperTo), TextOrEmpty(ChatText::WhisperTail)));
    Write("Good evening");
    Send();
    EXPECT_THAT(Page(), Contains("Aldric"));
    EXPECT_THAT(Page(), Contains(HasSubstr("Well met")));

    // A friend picked from the list fills the prompt, which stays for the OK.
    GetGame().Get<Server::RelationRules>().Befriend(Hero(), *GetGame().FindCharacter(Server::Resident::kBrenna));
    ChooseChannel(ChatText::Whisper);
    Tap("InputNick/bk/friend");
    Tap(RowOf(Server::Resident::kBrenna, "Dummy/bg/fenceroot/lists"));
    EXPECT_FALSE(IsShown("Dummy"));
    EXPECT_EQ(TextOf("InputNick/bk/inputname"), Server::Resident::kBrenna);
    Tap("InputNick/bk/ok");
    EXPECT_EQ(Composed(),
              fmt::format("{} Brenna {}:", TextOrEmpty(ChatText::WhisperTo), TextOrEmpty(ChatText::WhisperTail)));

    // An empty name leaves the channel as it was.
    ChooseChannel(ChatText::Whisper);
    Type("InputNick/bk/inputname", "");
    Tap("InputNick/bk/ok");
    Write("Still there?");
    Send();
    EXPECT_EQ(Sent<pb::RequestSendChatContent>().back().channel(), pb::CHAT_CHANNEL_PRIVATE);
    // The channel is still the whisper, but the name is gone with the emptied prompt. The request
    // goes out without a receiver and ends in a toast.
    EXPECT_EQ(Sent<pb::RequestSendChatContent>().back().receiver(), "");
    EXPECT_THAT(Toasts(), Contains("Nobody of that name is in the vale."));
    // The line that could not go stays in the field, and the player rubs it out before writing to the team.
    EXPECT_EQ(Raw(), "Still there?");
    Tap("Chat/bg/inputbk");
    // One key press for each byte works because the text is plain ASCII: twelve characters, twelve
    // presses.
    for (std::size_t i = 0; i < std::string_view("Still there?").size(); ++i) GetPlayer().Press(Engine::Key::Backspace);
    EXPECT_EQ(Raw(), "");

    Server::Character& aldric = *GetGame().FindCharacter(Server::Resident::kAldric);
    // The team is formed on the server; the client has to know of it before the channel is chosen,
    // hence the Settle.
    GetGame().Get<Server::TeamRules>().Invite(Hero(), aldric);
    Settle();
    ChooseChannel(ChatText::Team);
    Write("Ready /01");
    Send();
    EXPECT_FALSE(Find("Chat/bg/pagebk/page4").IsBright());
    EXPECT_THAT(Page(),
                testing::IsSupersetOf(Texts{Tag(ChatText::Team), "Wren", "Aldric", "Ha! You always make me smile. "}));
    // A team member's menu offers no invitation, and one's own name opens no menu.
    TapInPage("Aldric");
    EXPECT_THAT(TextsOf("Menu"), Not(Contains(TextOrEmpty(SocialText::InviteToTeam))));
    TapAt({2, 2});
    TapInPage("Wren");
    EXPECT_FALSE(IsShown("Menu"));
    Shot("chat_panel_team");

    // Whispers start from the list of those nearby, and from the view of a character.
    Tap("Chat/bg/exit");
    OpenSocial(SocialPanel::PAGE_NEARBY);
    // Choosing this entry opens the chat with the whisper already addressed, without the prompt
    // for a name.
    ChooseOn(Server::Resident::kBrenna, TextOrEmpty(SocialText::PrivateChat));
    EXPECT_EQ(Composed(),
              fmt::format("{} Brenna {}:", TextOrEmpty(ChatText::WhisperTo), TextOrEmpty(ChatText::WhisperTail)));
    Tap("Chat/bg/exit");
    OpenSocial(SocialPanel::PAGE_NEARBY);
    ChooseOn(Server::Resident::kCorwin, TextOrEmpty(SocialText::View));
    Tap("CharView/bg/chat");
    EXPECT_FALSE(IsShown("CharView"));
    EXPECT_EQ(Composed(),
              fmt::format("{} Corwin {}:", TextOrEmpty(ChatText::WhisperTo), TextOrEmpty(ChatText::WhisperTail)));

    // A new session talks nearby again.
    Tap("Chat/bg/exit");
    // The chat was last set to whisper to Corwin, so a channel or receiver that outlived the
    // logout would show up below.
    OpenMenu(kSettingsMenu);
    Tap("System/bg/logout");
    EnterWorld();
    OpenChat();
    EXPECT_EQ(Composed(), TextOrEmpty(ChatText::Nearby) + ":");
    Write("Back");
    Send();
    EXPECT_EQ(Sent<pb::RequestSendChatContent>().back().channel(), pb::CHAT_CHANNEL_ROUND);
}

TEST_F(ChatJourney, BreakingTheItemCodeDropsTheItemAndKeepsTheText) {
    PackBag({{Item::kHealingPotion, 5}});
    EnterWorld();
    OpenChat();
    Write("a");
    Tap("Chat/bg/show");
    Choose(BagCell(0), TextOrEmpty(ItemText::ShowInChat));
    EXPECT_EQ(Raw(), "a/IT");
    Tap("Chat/bg/inputbk");
    // One press removes one character, not the whole code, so "/IT" is left as "/I" and no longer
    // stands for the item.
    GetPlayer().Press(Engine::Key::Backspace);
    EXPECT_EQ(Raw(), "a/I");
    ASSERT_TRUE(GetPlayer().Type("b"));
    EXPECT_EQ(Composed(), TextOrEmpty(ChatText::Nearby) + ":a/Ib");
    Send();
    // The potion was attached when it was chosen. With its code broken it must not travel along,
    // while the remains of the code are sent as ordinary text.
    EXPECT_EQ(Sent<pb::RequestSendChatContent>().back().send_attachs_size(), 0);
    EXPECT_EQ(Sent<pb::RequestSendChatContent>().back().content(), "a/Ib");
}

TEST_F(ChatJourney, TheChannelsHeardAreSetAndTheStripShowsGains) {
    EnterWorld();
    OpenChat();
    Tap("Chat/bg/set");
    Shot("chat_set_panel");
    EXPECT_TRUE(dynamic_cast<CheckBox&>(Find("ChatSet/bk/chl1")).IsChecked());
    Tap("ChatSet/bk/chl1");
    Tap("ChatSet/bk/exit");
    // Unticking a channel takes its enum value off the number that stands for the whole choice.
    // The same number has to be in the request and on the server's character.
    EXPECT_EQ(Sent<pb::RequestSetChatChannel>().back().channel(), 59 - pb::CHAT_CHANNEL_ROUND);
    EXPECT_EQ(Hero().Data().chat_channel(), 59 - pb::CHAT_CHANNEL_ROUND);
    Tap("Chat/bg/exit");

    // The chat window is closed by now, so both messages have to reach the strip on their own.
    ASSERT_TRUE(Items().Give(Hero(), Item::kManaPotion, 2));
    while (Hero().Level() < 2) GetGame().GiveExp(Hero(), 100);
    Settle();
    EXPECT_THAT(TextsOf(kStrip),
                testing::IsSupersetOf(Texts{TextOrEmpty(ChatText::YouGained), "You have reached level 2!"}));
    Shot("shortcut_panel_chat");
}

TEST_F(ChatJourney, NoLineTurnsWhatFollowsItAroundAndBytesThatAreNoTextAreNotSent) {
    EnterWorld();
    MeetPeer();
    OpenChat();
    // However the server passes them on, overrides and isolates do not outlive a line or show in it.
    pb::NotifySendChatContent turned;
    turned.set_channel(pb::CHAT_CHANNEL_ROUND);
    turned.set_sender("Bob");
    turned.set_content("\u202Eevil\u202C and \u2067more");
    Push(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, turned);
    EXPECT_THAT(Page(), Contains("evil and more"));
    Shot("chat_panel_turned");

    // A lone \xFF is never valid UTF-8. The line is held back whole rather than sent without the
    // byte, and it stays in the field to be mended.
    Write("fine\xFF");
    Send();
    Settle();
    EXPECT_THAT(Sent<pb::RequestSendChatContent>(), IsEmpty());
    EXPECT_EQ(Raw(), "fine\xFF");
    // One press takes away just the stray byte, after which the same line goes out as the first
    // request.
    GetPlayer().Press(Engine::Key::Backspace);
    Send();
    EXPECT_THAT(Sent<pb::RequestSendChatContent>(), SizeIs(1));
    EXPECT_EQ(Raw(), "");
    EXPECT_THAT(Page(), Contains("fine"));
}

}  // namespace
