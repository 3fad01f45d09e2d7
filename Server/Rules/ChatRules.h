#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ProtoCommon/ProtoChatting.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Lines of chat. Each goes to those who hear its channel, and always back to the speaker, whose client waits for it.
/// An attached item is kept as it was, for a while, for whoever asks to see it.
class ChatRules : public Feature {
public:
    /// The channels that a player can choose to hear.
    static constexpr int kChoosableChannels = pb::CHAT_CHANNEL_PRIVATE | pb::CHAT_CHANNEL_ROUND |
                                              pb::CHAT_CHANNEL_TEAM | pb::CHAT_CHANNEL_GUILD | pb::CHAT_CHANNEL_COUNTRY;
    /// In bytes: 250 characters of four bytes each.
    static constexpr std::size_t kLongestLine = 1000;
    static constexpr std::size_t kKeptAttachments = 200;

    explicit ChatRules(Game& game);

    /// False, with the reason shown, when nobody could be told. `receiver` is the one whispered to.
    bool Say(Character& speaker, pb::ChatChannel channel, const std::string& content, Character* receiver = nullptr,
             const pb::ItemData* item = nullptr);

private:
    void OnSend(Character& speaker, const pb::RequestSendChatContent& request);
    std::optional<pb::ResponseGetChatAttachDetail> OnAttachDetail(Character& character,
                                                                  const pb::RequestGetChatAttachDetail& request);
    pb::ResponseSetChatChannel OnSetChannel(Character& character, const pb::RequestSetChatChannel& request);

    /// Null, with the reason shown, when the channel has nobody to reach.
    std::optional<std::vector<Character*>> Audience(Character& speaker, pb::ChatChannel channel, Character* receiver);
    /// Residents who heard the line answer it.
    void LetResidentsAnswer(Character& speaker, pb::ChatChannel channel, const std::vector<Character*>& audience,
                            const std::string& content);
    pb::ChatReceiveAttachInfo Keep(const pb::ItemData& item);

    int m_LastUuid = 0;
    std::map<int, pb::ItemData> m_Attachments;
    std::deque<int> m_AttachmentOrder;
};

}  // namespace Server
