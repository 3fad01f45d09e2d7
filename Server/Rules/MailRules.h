#pragma once

#include <optional>

#include "ProtoCommon/ProtoMail.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Mailboxes. A welcome with a gift waits for every new character, and residents answer their mail.
class MailRules : public Feature {
public:
    explicit MailRules(Game& game);

    /// Fill in the sender, the content and whatever is attached; the rest is set here.
    void Deliver(Character& reader, pb::MailInfo mail);

private:
    void OnCreated(Character& character) override;
    void OnArrived(Character& reader) override;

    pb::ResponseGetMail OnGet(Character& reader, const pb::RequestGetMail& request);
    std::optional<pb::ResponseReadMail> OnRead(Character& reader, const pb::RequestReadMail& request);
    pb::ResponseTakeOutAttachment OnTake(Character& reader, const pb::RequestTakeOutAttachment& request);
    pb::ResponseWriteMail OnWrite(Character& writer, const pb::RequestWriteMail& request);
    pb::ResponseDeleteMail OnDelete(Character& reader, const pb::RequestDeleteMail& request);

    /// All or nothing.
    bool TakeAttachments(Character& reader, pb::MailInfo& mail);
    /// Takes the item out of the writer's bag, unless it may not be sent.
    bool Attach(Character& writer, const pb::ItemLocNum& wanted, pb::MailInfo& mail);
    void AnswerAsResident(Character& resident, Character& writer, pb::MailInfo letter);
    void UpdatePrompt(Character& reader);

    int m_LastId = 0;
};

}  // namespace Server
