/*
 * Keeps a mailbox in each character's state and serves the requests to list, read, empty, write
 * and delete mail. Letters enter through Deliver, which stamps them and puts them at the front. A
 * written letter goes either to a player's mailbox or to AnswerAsResident, which acts on its words
 * and sends it back with a reply. Whatever changes a mailbox or a letter's flag is followed by
 * UpdatePrompt, which keeps the count of new mail right.
 */
#include "Server/Rules/MailRules.h"

#include <algorithm>
#include <deque>

#include "Server/Residents.h"
#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/MarriageRules.h"
#include "Server/Rules/RelationRules.h"
#include "Server/Rules/TeamRules.h"

namespace Server {
namespace {

// OnWrite refuses a letter once the receiver holds this many; Deliver itself does not count.
constexpr std::size_t kMailboxSize = 100;
constexpr int kWelcomeMoney = 2500;
constexpr int kWelcomeGold = 20;

constexpr const char* kWelcome =
    "Welcome to the vale, traveller! Here is a little something for the road.\n\n"
    "We townsfolk are glad of company: you will find us under Nearby, and we answer every letter.";
// The quoted words are the ones that AnswerAsResident searches for, so change both together.
constexpr const char* kReply =
    "Thank you for your letter! If you sent me anything, here it is back: you need it more than I do.\n\n"
    "Write \"friend\" or \"team\", and I will be the one to ask. Once we are a team of two, you might even try "
    "\"marry\", and should you regret it, \"divorce\".";

struct Mailbox {
    std::deque<pb::MailInfo> mails;  ///< Newest first.

    // The pointer leads into the deque, so do not keep it past a deletion.
    pb::MailInfo* Find(int id) {
        const auto found = std::find_if(mails.begin(), mails.end(), [id](const auto& mail) { return mail.id() == id; });
        return found != mails.end() ? &*found : nullptr;
    }
};

}  // namespace

MailRules::MailRules(Game& game) : Feature(game) {
    Handle(pb::MSG_MAIL, pb::OP_GET_MAILS, &MailRules::OnGet);
    Handle(pb::MSG_MAIL, pb::OP_READ_MAIL, &MailRules::OnRead);
    Handle(pb::MSG_MAIL, pb::OP_TAKEOUT_ATTACHMENT, &MailRules::OnTake);
    Handle(pb::MSG_MAIL, pb::OP_WRITE_MAIL, &MailRules::OnWrite);
    Handle(pb::MSG_MAIL, pb::OP_DELETE_MAIL, &MailRules::OnDelete);
}

// Runs for residents as well, but Deliver drops their letter.
void MailRules::OnCreated(Character& character) {
    pb::MailInfo mail;
    mail.set_sender(Resident::kAldric);
    mail.set_content(kWelcome);
    mail.set_money(kWelcomeMoney);
    mail.set_gold(kWelcomeGold);
    *mail.mutable_mail_item()->add_item_list() = m_Game.Get<ItemRules>().Make(Item::kTravellersGift);
    Deliver(character, std::move(mail));
}

void MailRules::OnArrived(Character& reader) {
    UpdatePrompt(reader);
}

void MailRules::UpdatePrompt(Character& reader) {
    const auto& mails = reader.State<Mailbox>().mails;
    const auto isNew = [](const pb::MailInfo& mail) { return mail.flag() == pb::MAILFLAG_NEW; };
    m_Game.SetPrompt(reader, pb::PromptMail, std::count_if(mails.begin(), mails.end(), isNew));
}

// Residents keep no mail. The attachment mark is worked out here from the contents, so attach
// everything before the call; a mark set by the caller is overwritten.
void MailRules::Deliver(Character& reader, pb::MailInfo mail) {
    if (reader.resident) return;
    // One counter serves all mailboxes, so no two delivered letters share an id.
    mail.set_id(++m_LastId);
    mail.set_receiver(reader.Name());
    mail.set_sendtime(m_Game.GetClock().Time());
    mail.set_have_attachment(mail.money() || mail.gold() || mail.coin() || mail.exp() ||
                             !mail.mail_item().item_list().empty());
    reader.State<Mailbox>().mails.push_front(std::move(mail));
    UpdatePrompt(reader);
}

pb::ResponseGetMail MailRules::OnGet(Character& reader, const pb::RequestGetMail&) {
    pb::ResponseGetMail answer;
    for (const pb::MailInfo& mail : reader.State<Mailbox>().mails) *answer.add_mail_list() = mail;
    return answer;
}

std::optional<pb::ResponseReadMail> MailRules::OnRead(Character& reader, const pb::RequestReadMail& request) {
    pb::MailInfo* mail = reader.State<Mailbox>().Find(request.id());
    if (!mail) return std::nullopt;
    // Only a new letter becomes read; one whose attachments were taken keeps that flag.
    if (mail->flag() == pb::MAILFLAG_NEW) mail->set_flag(pb::MAILFLAG_READ);
    UpdatePrompt(reader);
    pb::ResponseReadMail answer;
    *answer.mutable_mail() = *mail;
    return answer;
}

// Letters that are unknown or have nothing attached are passed over, and the first that does not
// fit ends the loop. If of 3, 4 and 5 the letter 4 does not fit, the answer lists only 3, whose
// contents stay taken, and 5 is not tried.
pb::ResponseTakeOutAttachment MailRules::OnTake(Character& reader, const pb::RequestTakeOutAttachment& request) {
    pb::ResponseTakeOutAttachment answer;
    for (const int id : request.id_list()) {
        pb::MailInfo* mail = reader.State<Mailbox>().Find(id);
        if (!mail || !mail->have_attachment()) continue;
        if (!TakeAttachments(reader, *mail)) {
            m_Game.ShowMessage(reader, "Your bag has no room for that.");
            break;
        }
        answer.add_id_list(id);
    }
    UpdatePrompt(reader);
    return answer;
}

bool MailRules::TakeAttachments(Character& reader, pb::MailInfo& mail) {
    ItemRules& itemRules = m_Game.Get<ItemRules>();
    const std::vector<pb::ItemData> items(mail.mail_item().item_list().begin(), mail.mail_item().item_list().end());
    // Tests all the items together before handing out the first, so a letter is never half
    // emptied.
    if (!itemRules.HasRoom(reader, items)) return false;
    for (const pb::ItemData& item : items) itemRules.Give(reader, item);
    m_Game.Give(reader, pb::EMoney, mail.money());
    m_Game.Give(reader, pb::EGold, mail.gold());
    m_Game.Give(reader, pb::ECoin, mail.coin());
    m_Game.GiveExp(reader, mail.exp());

    mail.set_flag(pb::MAILFLAG_TAKEN);
    // This mark makes OnTake pass the letter over next time, so its contents are paid out once.
    mail.set_have_attachment(false);
    mail.clear_mail_item();
    mail.clear_money();
    mail.clear_gold();
    mail.clear_coin();
    mail.clear_exp();
    return true;
}

pb::ResponseWriteMail MailRules::OnWrite(Character& writer, const pb::RequestWriteMail& request) {
    const auto refuse = [&](const char* reason) {
        m_Game.ShowMessage(writer, reason);
        return Result<pb::ResponseWriteMail>(kRefused);
    };
    Character* reader = m_Game.FindCharacter(request.mail().receiver());
    if (!reader) return refuse("Nobody goes by that name.");
    // Must come before Attach, which takes the item out of the writer's bag: a refusal after that
    // would lose it.
    if (reader->State<Mailbox>().mails.size() >= kMailboxSize) return refuse("That mailbox is full.");

    pb::MailInfo mail;
    mail.set_sender(writer.Name());
    mail.set_content(request.mail().content());
    // Only the first location in the request is used, so a letter carries at most one stack from
    // its writer.
    if (!request.loc_list().empty() && !Attach(writer, request.loc_list(0), mail)) {
        return refuse("That item cannot be sent.");
    }
    if (reader->resident) {
        AnswerAsResident(*reader, writer, std::move(mail));
    } else {
        Deliver(*reader, std::move(mail));
    }
    return {};
}

// All conditions on the item are tested before TakeAt removes it. TakeAt then still refuses a
// count below 1 or above the stack, and in that case the bag is unchanged too.
bool MailRules::Attach(Character& writer, const pb::ItemLocNum& wanted, pb::MailInfo& mail) {
    ItemRules& items = m_Game.Get<ItemRules>();
    const pb::ItemData* stack = items.Find(writer, wanted.loc());
    if (wanted.loc().pkg() != kBag || !stack || stack->bind()) return false;
    const Store::ItemInfo* row = items.Row(stack->item_id());
    if (!row || !row->tooltipFlag2) return false;
    const std::optional<pb::ItemData> item = items.TakeAt(writer, wanted.loc(), static_cast<int>(wanted.num()));
    if (item) *mail.mutable_mail_item()->add_item_list() = *item;
    return item.has_value();
}

// The first match in this order decides, so a letter with both "friend" and "team" brings only a
// team invitation. The search heeds case and also finds parts of words: "teamwork" counts, "Team"
// does not.
void MailRules::AnswerAsResident(Character& resident, Character& writer, pb::MailInfo letter) {
    const auto mentions = [&](const char* word) { return letter.content().find(word) != std::string::npos; };
    if (mentions("divorce")) {
        // A letter about divorce from anyone but the resident's mate gets only the reply.
        if (resident.mateName == writer.Name()) m_Game.Get<MarriageRules>().AskForDivorce(resident);
    } else if (mentions("marry")) {
        m_Game.Get<MarriageRules>().Propose(resident, MarriageRules::kPlainestCeremony);
    } else if (mentions("team")) {
        m_Game.Get<TeamRules>().Invite(resident, writer);
    } else if (mentions("friend")) {
        m_Game.Get<RelationRules>().Befriend(resident, writer);
    }
    // The writer's own letter is reused, which is how an attached item finds its way back.
    letter.set_sender(resident.Name());
    letter.set_content(kReply);
    Deliver(writer, std::move(letter));
}

pb::ResponseDeleteMail MailRules::OnDelete(Character& reader, const pb::RequestDeleteMail& request) {
    pb::ResponseDeleteMail answer;
    for (const int id : request.id_list()) {
        // erase_if returns how many letters it removed, so the answer lists only ids that were
        // really there. Attachments not yet taken go with the letter.
        if (std::erase_if(reader.State<Mailbox>().mails, [id](const auto& mail) { return mail.id() == id; })) {
            answer.add_id_list(id);
        }
    }
    UpdatePrompt(reader);
    return answer;
}

}  // namespace Server
