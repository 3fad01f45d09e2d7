/*
 * Lets three peers chat through a test server and compares the lines that each received with those
 * it should hear. Who hears a line depends on its channel, on the guild and country of both sides,
 * and on the listener's choice of channels. The server also takes direction controls out of the
 * text and keeps shown items for later questions. Received lines pile up until Forget, so a test
 * clears them before a new round.
 */
#include "Server/Rules/ChatRules.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Tests/Server/ServerTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatRulesTest : public ServerTest {
protected:
    static void Say(Peer& speaker, pb::ChatChannel channel, const std::string& content) {
        pb::RequestSendChatContent request;
        request.set_channel(channel);
        request.set_content(content);
        speaker.Send(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, request);
    }
    static std::vector<std::string> Heard(Peer& listener) {
        std::vector<std::string> lines;
        for (const auto& line :
             listener.Received<pb::NotifySendChatContent>(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT)) {
            lines.push_back(line.sender() + ":" + line.content());
        }
        return lines;
    }

    Peer m_Bob{m_Server};
    Peer m_Cat{m_Server};
};

TEST_F(ChatRulesTest, EachChannelReachesItsOwnAndTheChoiceOfChannels) {
    Server::Character& ann = Enter(m_Peer, {.name = "Ann", .country = 1});
    Server::Character& bob = Enter(m_Bob, {.name = "Bob", .country = 1});
    Server::Character& cat = Enter(m_Cat, {.name = "Cat", .country = 2});
    // Ann shares a guild only with Cat and a country only with Bob, so the one who hears a line
    // shows which rule let it through. Bob has no guild, and his guild line does not come back
    // even to him.
    ann.guildName = cat.guildName = "Lamplighters";

    Say(m_Peer, pb::CHAT_CHANNEL_GUILD, "guild");
    Say(m_Peer, pb::CHAT_CHANNEL_COUNTRY, "country");
    Say(m_Bob, pb::CHAT_CHANNEL_GUILD, "nobody hears");
    EXPECT_THAT(Heard(m_Cat), ElementsAre("Ann:guild"));
    EXPECT_THAT(Heard(m_Bob), ElementsAre("Ann:country"));

    // Bob stops hearing the country; the world channel cannot be chosen away, and the speaker hears himself.
    pb::RequestSetChatChannel choice;
    // Channels are bits that can be combined. SERVER is dropped from the choice, and the rest is
    // both sent back and stored with the character.
    choice.set_channel(pb::CHAT_CHANNEL_PRIVATE | pb::CHAT_CHANNEL_SERVER);
    const auto answer =
        m_Bob.Ask<pb::ResponseSetChatChannel>(pb::MSG_CHATTING, pb::OP_CHATTING_SET_CHAT_CHANNEL, choice);
    EXPECT_EQ(answer.channel(), pb::CHAT_CHANNEL_PRIVATE);
    EXPECT_EQ(bob.Data().chat_channel(), pb::CHAT_CHANNEL_PRIVATE);
    m_Bob.Forget();
    m_Cat.Forget();
    Say(m_Peer, pb::CHAT_CHANNEL_COUNTRY, "again");
    Say(m_Peer, pb::CHAT_CHANNEL_SERVER, "all");
    Say(m_Bob, pb::CHAT_CHANNEL_COUNTRY, "mine");
    EXPECT_THAT(Heard(m_Bob), ElementsAre("Ann:all", "Bob:mine"));
    EXPECT_THAT(Heard(m_Cat), ElementsAre("Ann:all"));
}

TEST_F(ChatRulesTest, NoLineTurnsWhatFollowsItAround) {
    Enter(m_Peer, {.name = "Ann"});
    Enter(m_Bob, {.name = "Bob"});
    // U+202E and U+2067 change the direction of the text after them until U+202C and U+2069 end
    // it, so all four are taken out. U+200F is a single mark without such a reach, and stays.
    Say(m_Peer, pb::CHAT_CHANNEL_SERVER, "\u202Eevil\u202C and \u2067more\u2069, \u200Fmarked");
    EXPECT_THAT(Heard(m_Bob), ElementsAre("Ann:evil and more, \u200Fmarked"));
}

TEST_F(ChatRulesTest, AShownItemIsKeptForAWhileAsItWas) {
    Server::Character& ann = Enter(m_Peer, {.name = "Ann"});
    Enter(m_Bob, {.name = "Bob"});
    Server::ItemRules& items = m_Game.Get<Server::ItemRules>();
    // The attachment below names a package but no place in it, so the bag is emptied first to
    // leave the sword as its only item.
    ann.records.clear_bag_items();
    ASSERT_TRUE(items.Give(ann, Server::Item::kSword));

    pb::RequestSendChatContent request;
    request.set_channel(pb::CHAT_CHANNEL_ROUND);
    request.set_content("look /IT");
    pb::ChatSendAttachInfo& attach = *request.add_send_attachs();
    attach.set_type(pb::CHAT_ATTACH_ITEM);
    attach.mutable_loc()->set_pkg(2);
    // Sends one line more than the server keeps attachments for, so the first is pushed out and
    // the last is still there.
    for (int i = 0; i <= static_cast<int>(Server::ChatRules::kKeptAttachments); ++i)
        m_Peer.Send(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, request);
    const auto lines = m_Bob.Received<pb::NotifySendChatContent>(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT);
    ASSERT_EQ(lines.size(), Server::ChatRules::kKeptAttachments + 1);
    EXPECT_EQ(lines.back().receive_attachs(0).id(), Server::Item::kSword);

    // Uses Send rather than Ask, because a uuid that is no longer kept gets no answer. Forget
    // comes first, so that only the reply to this question is returned.
    const auto detail = [&](int uuid) {
        pb::RequestGetChatAttachDetail ask;
        ask.set_uuid(uuid);
        m_Bob.Forget();
        m_Bob.Send(pb::MSG_CHATTING, pb::OP_CHATTING_GET_ATTACH_DETAIL, ask);
        return m_Bob.Received<pb::ResponseGetChatAttachDetail>(pb::MSG_CHATTING, pb::OP_CHATTING_GET_ATTACH_DETAIL);
    };
    EXPECT_THAT(detail(lines.front().receive_attachs(0).uuid()), IsEmpty());
    const auto kept = detail(lines.back().receive_attachs(0).uuid());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].item().item_id(), Server::Item::kSword);
}

}  // namespace
