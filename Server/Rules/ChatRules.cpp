/*
 * Delivers lines of chat to the characters on a channel and lets the residents among them answer.
 * A client's request is checked in OnSend and goes on to Say, through which residents speak as
 * well. Say has Audience pick the listeners, has Keep store a copy of an attached item, and sends
 * the line to those who have the channel switched on. The copies are filed under a running number
 * that travels with the line, and OnAttachDetail finds them by it. The choice of channels is a bit
 * mask in the character's data, written by OnSetChannel and read by Say.
 */
#include "Server/Rules/ChatRules.h"

#include <algorithm>

#include "Engine/Base/Utf8.h"
#include "Server/Residents.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/TeamRules.h"

namespace Server {

ChatRules::ChatRules(Game& game) : Feature(game) {
    Handle(pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, &ChatRules::OnSend);
    Handle(pb::MSG_CHATTING, pb::OP_CHATTING_GET_ATTACH_DETAIL, &ChatRules::OnAttachDetail);
    Handle(pb::MSG_CHATTING, pb::OP_CHATTING_SET_CHAT_CHANNEL, &ChatRules::OnSetChannel);
}

void ChatRules::OnSend(Character& speaker, const pb::RequestSendChatContent& request) {
    // Counted in bytes, so 1000 bytes still pass and 1001 are dropped without a message.
    if (request.content().empty() || request.content().size() > kLongestLine) return;
    Character* receiver = nullptr;
    if (request.channel() == pb::CHAT_CHANNEL_PRIVATE) {
        receiver = m_Game.FindCharacter(request.receiver());
        // Whispering to oneself is turned away with the same words as an unknown or offline name.
        if (!receiver || !receiver->IsOnline() || receiver == &speaker) {
            m_Game.ShowMessage(speaker, "Nobody of that name is in the vale.");
            return;
        }
    }
    const pb::ItemData* item = nullptr;
    // Only the first attachment counts. The client sends just the item's place, and the item is
    // looked up there among the speaker's own.
    if (!request.send_attachs().empty() && request.send_attachs(0).type() == pb::CHAT_ATTACH_ITEM)
        item = m_Game.Get<ItemRules>().Find(speaker, request.send_attachs(0).loc());
    Say(speaker, request.channel(), request.content(), receiver, item);
}

bool ChatRules::Say(Character& speaker, pb::ChatChannel channel, const std::string& content, Character* receiver,
                    const pb::ItemData* item) {
    // No value ends the line here. A list holds at least the speaker, because Audience adds it.
    const std::optional<std::vector<Character*>> audience = Audience(speaker, channel, receiver);
    if (!audience) return false;
    pb::NotifySendChatContent line;
    line.set_channel(channel);
    // Nobody's line turns around what the listener's view draws after it.
    line.set_content(Engine::Utf8::WithoutDirectionOverrides(content));
    line.set_sender(speaker.Name());
    if (receiver) line.set_receiver(receiver->Name());
    // Done once, before the loop, so that the listeners share one number and one stored copy.
    if (item) *line.add_receive_attachs() = Keep(*item);
    for (const Character* listener : *audience) {
        // The speaker hears the line whatever its own choice. A channel without a bit in
        // kChoosableChannels cannot be switched off; for the others the listener's mask must hold
        // the channel's bit.
        const bool hears =
            listener == &speaker || !(channel & kChoosableChannels) || (listener->Data().chat_channel() & channel);
        if (hears) m_Game.Send(*listener, pb::MSG_CHATTING, pb::OP_CHATTING_SEND_CONTENT, line);
    }
    // Residents answer through Say too. Without this condition, two who hear each other could go
    // on answering without end.
    if (!speaker.resident) LetResidentsAnswer(speaker, channel, *audience, content);
    return true;
}

std::optional<std::vector<Character*>> ChatRules::Audience(Character& speaker, pb::ChatChannel channel,
                                                           Character* receiver) {
    std::vector<Character*> audience;
    const auto everyone = [&](auto belongs) {
        for (Character* character : m_Game.Characters()) {
            if (character->IsOnline() && belongs(*character)) audience.push_back(character);
        }
    };
    switch (channel) {
        case pb::CHAT_CHANNEL_PRIVATE:
            if (!receiver) return std::nullopt;
            audience = {&speaker, receiver};
            break;
        case pb::CHAT_CHANNEL_ROUND:
        case pb::CHAT_CHANNEL_MAP: audience = m_Game.CharactersOn(speaker.base.mapid()); break;
        case pb::CHAT_CHANNEL_TEAM:
            audience = m_Game.Get<TeamRules>().MembersOf(speaker);
            if (audience.empty()) {
                m_Game.ShowMessage(speaker, "You are not in a team.");
                return std::nullopt;
            }
            break;
        case pb::CHAT_CHANNEL_GUILD:
            if (speaker.guildName.empty()) {
                m_Game.ShowMessage(speaker, "You are not in a guild.");
                return std::nullopt;
            }
            // Guilds are told apart by name alone, which is why an empty name is turned away
            // first: it would join everyone without a guild.
            everyone([&](const Character& c) { return c.guildName == speaker.guildName; });
            break;
        case pb::CHAT_CHANNEL_COUNTRY:
            everyone([&](const Character& c) { return c.base.country() == speaker.base.country(); });
            break;
        case pb::CHAT_CHANNEL_SERVER: everyone([](const Character&) { return true; }); break;
        default: return std::nullopt;
    }
    // The list need not hold the speaker: the filters above, for example, pass over a character
    // who is not online. Looking first keeps the speaker from getting the line twice.
    if (std::find(audience.begin(), audience.end(), &speaker) == audience.end()) audience.push_back(&speaker);
    return audience;
}

// Works on the audience as Audience made it, so a resident answers even on a channel that its own
// mask leaves out.
void ChatRules::LetResidentsAnswer(Character& speaker, pb::ChatChannel channel, const std::vector<Character*>& audience,
                                   const std::string& content) {
    for (Character* resident : audience) {
        if (!resident->resident) continue;
        // On a channel that many share, only those who are named answer.
        const bool addressed = channel == pb::CHAT_CHANNEL_PRIVATE || channel == pb::CHAT_CHANNEL_TEAM ||
                               content.find(resident->Name()) != std::string::npos;
        // The name must occur in the line letter for letter, capitals included, though it may be
        // part of a longer word.
        if (!addressed) continue;
        Say(*resident, channel, Resident::Answer(content), channel == pb::CHAT_CHANNEL_PRIVATE ? &speaker : nullptr);
    }
}

// Files a copy of the item under the next number and returns what goes into the line. The map and
// the queue must hold the same numbers, so a change to one needs the same change to the other.
// Numbers start at 1, and storing the 201st item pushes out number 1.
pb::ChatReceiveAttachInfo ChatRules::Keep(const pb::ItemData& item) {
    if (m_AttachmentOrder.size() >= kKeptAttachments) {
        m_Attachments.erase(m_AttachmentOrder.front());
        m_AttachmentOrder.pop_front();
    }
    m_Attachments[++m_LastUuid] = item;
    m_AttachmentOrder.push_back(m_LastUuid);

    pb::ChatReceiveAttachInfo info;
    info.set_type(pb::CHAT_ATTACH_ITEM);
    info.set_uuid(m_LastUuid);
    // The line carries only the item's id and stars; the rest is fetched through OnAttachDetail.
    info.set_id(item.item_id());
    info.set_star(item.equip_info().star());
    return info;
}

std::optional<pb::ResponseGetChatAttachDetail> ChatRules::OnAttachDetail(
    Character&, const pb::RequestGetChatAttachDetail& request) {
    const auto found = m_Attachments.find(request.uuid());
    // The number was never given out, or its item has been pushed out by newer ones.
    if (found == m_Attachments.end()) return std::nullopt;
    pb::ResponseGetChatAttachDetail answer;
    *answer.mutable_item() = found->second;
    return answer;
}

pb::ResponseSetChatChannel ChatRules::OnSetChannel(Character& character, const pb::RequestSetChatChannel& request) {
    // Bits outside kChoosableChannels are dropped, and the answer reports the mask as stored, not
    // as requested.
    character.Data().set_chat_channel(request.channel() & kChoosableChannels);
    pb::ResponseSetChatChannel answer;
    answer.set_result(kSuccess);
    answer.set_channel(character.Data().chat_channel());
    return answer;
}

}  // namespace Server
