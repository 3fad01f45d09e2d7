/*
 * Takes a marriage from proposal to wedding and a divorce from request to parting. A proposal that
 * passes Obstacle is concluded at once with a resident; otherwise it waits in the partner's state
 * for an answer, and is then checked again, since team, gold or marriage may have changed
 * meanwhile. Being married is nothing more than a mate name on each character, so Wed and Divorce
 * have to write both sides. Each refusal pairs a message with a refused result for the client.
 */
#include "Server/Rules/MarriageRules.h"

#include <utility>

#include "Server/Rules/ItemRules.h"
#include "Server/Rules/MailRules.h"
#include "Server/Rules/RelationRules.h"
#include "Server/Rules/TeamRules.h"
#include "Store/SocialTables.h"

namespace Server {
namespace {

constexpr int kWithoutConsent = 1;

// The questions that a character has yet to answer.
struct Proposal {
    // Null when nothing is pending. There is room for one proposal, so a newer one replaces an
    // older one that is still unanswered.
    Character* suitor = nullptr;
    int ceremony = 0;
};
// Kept by the spouse who is asked, not by the one who asks.
struct DivorceQuestion {
    bool open = false;
};

}  // namespace

MarriageRules::MarriageRules(Game& game) : Feature(game) {
    // The config carries the same constant that OnUnmarry charges, so the two prices cannot drift
    // apart.
    game.Config().set_unmarry_gold(kDivorceGold);
    Handle(pb::MSG_RELATIONS, pb::OP_MARRIAGE_MARRY, &MarriageRules::OnMarry);
    Handle(pb::MSG_RELATIONS, pb::OP_MARRIAGE_ASK_MARRY, &MarriageRules::OnProposalAnswered);
    Handle(pb::MSG_RELATIONS, pb::OP_MARRIAGE_UNMARRY, &MarriageRules::OnUnmarry);
    Handle(pb::MSG_RELATIONS, pb::OP_MARRIAGE_ASK_UNMARRY, &MarriageRules::OnDivorceAnswered);
}

Character* MarriageRules::PartnerOf(const Character& suitor) {
    std::vector<Character*> others = m_Game.Get<TeamRules>().MembersOf(suitor);
    // Without the suitor, a team of two leaves one name. No team leaves none and a team of three
    // leaves two, and both of those give null.
    std::erase(others, &suitor);
    return others.size() == 1 ? others.front() : nullptr;
}

std::string MarriageRules::Obstacle(const Character& suitor, int ceremony) {
    // The order of the tests below matters: the partner's mate name is read only once there is a
    // partner, and the cost only once the row is known. Only the suitor's gold counts, because the
    // suitor pays alone.
    const Store::MarriageInfo* row = m_Game.Table<Store::MarriageInfo>().Item(ceremony);
    const Character* partner = PartnerOf(suitor);
    if (!row) return "There is no such ceremony.";
    if (!partner || !partner->IsOnline()) return "Form a team of two with your partner first.";
    if (!suitor.mateName.empty() || !partner->mateName.empty()) return "One of you is married already.";
    if (m_Game.GetProperty(suitor, pb::EGold) < row->cost) return "There are too few diamonds for this ceremony.";
    return {};
}

void MarriageRules::OnMarry(Character& suitor, const pb::RequestMarry& request) {
    Propose(suitor, request.type());
}

void MarriageRules::Propose(Character& suitor, int ceremony) {
    if (const std::string why = Obstacle(suitor, ceremony); !why.empty()) return RefuseWedding(suitor, why);
    // Obstacle has just found a partner, so the pointer is not null here.
    Character& partner = *PartnerOf(suitor);
    if (partner.resident) return Wed(suitor, partner, ceremony);
    partner.State<Proposal>() = {&suitor, ceremony};
    m_Game.Send(partner, pb::MSG_RELATIONS, pb::OP_MARRIAGE_ASK_MARRY, pb::RequestAskMarry());
    m_Game.ShowMessage(suitor, "You have asked " + partner.Name() + " to marry you.");
}

void MarriageRules::OnProposalAnswered(Character& partner, const pb::RequestAskMarry& request) {
    // Taking the proposal out before looking at the answer means that it is answered once; a
    // repeated answer finds no suitor and is dropped.
    const auto [suitor, ceremony] = std::exchange(partner.State<Proposal>(), {});
    if (!suitor) return;
    if (!request.agree()) return RefuseWedding(*suitor, partner.Name() + " has said no.");

    // The suitor may have teamed up with someone else since asking. Obstacle alone would then
    // approve the new team mate, so the one who answers is compared first.
    const std::string why = PartnerOf(*suitor) == &partner ? Obstacle(*suitor, ceremony) : "You are a team no longer.";
    if (why.empty()) return Wed(*suitor, partner, ceremony);
    RefuseWedding(*suitor, why);
    RefuseWedding(partner, why);
}

void MarriageRules::Wed(Character& suitor, Character& partner, int ceremony) {
    // Payment comes before anything is bound, so a failure leaves both unmarried and without
    // gifts. Both callers have run Obstacle for this ceremony, which is why its row is not checked
    // again.
    if (!m_Game.Take(suitor, pb::EGold, m_Game.Table<Store::MarriageInfo>().Item(ceremony)->cost)) return;
    Bind(suitor, partner, ceremony);
    Bind(partner, suitor, ceremony);
}

// Settles one side only. Wed calls it twice with the roles swapped, so that each gets a mail, a
// mate name and a notice about the other.
void MarriageRules::Bind(Character& character, Character& spouse, int ceremony) {
    pb::MailInfo gifts;
    gifts.set_sender("Wedding guests");
    gifts.set_content("May you and " + spouse.Name() + " always find a lantern lit at home.");
    for (const auto& [itemId, count] : m_Game.Table<Store::MarriageInfo>().Item(ceremony)->sendItems) {
        *gifts.mutable_mail_item()->add_item_list() = m_Game.Get<ItemRules>().Make(itemId, count);
    }
    m_Game.Get<MailRules>().Deliver(character, std::move(gifts));

    m_Game.SetProperty(character, pb::EMateName, spouse.Name());
    pb::NotifyMarry notice;
    *notice.mutable_info() = m_Game.Get<RelationRules>().Describe(spouse);
    m_Game.Send(character, pb::MSG_RELATIONS, pb::OP_MARRIAGE_MARRY, notice);
}

void MarriageRules::OnUnmarry(Character& character, const pb::RequestUnmarry& request) {
    if (character.mateName.empty()) return RefuseDivorce(character, "You are not married.");
    // Any type other than kWithoutConsent takes the free way, by asking the spouse.
    if (request.type() != kWithoutConsent) return AskForDivorce(character);
    // This way needs neither the spouse's answer nor their presence, only the gold.
    if (!m_Game.Take(character, pb::EGold, kDivorceGold)) return RefuseDivorce(character, "You have too few diamonds.");
    Divorce(character);
}

void MarriageRules::AskForDivorce(Character& character) {
    Character* spouse = m_Game.FindCharacter(character.mateName);
    // Nobody is left to ask when the spouse no longer exists, and a resident is never asked, so
    // both cases part at once and for free.
    if (!spouse || spouse->resident) return Divorce(character);
    if (!spouse->IsOnline()) return RefuseDivorce(character, spouse->Name() + " is offline.");
    spouse->State<DivorceQuestion>().open = true;
    m_Game.Send(*spouse, pb::MSG_RELATIONS, pb::OP_MARRIAGE_ASK_UNMARRY, pb::RequestAskUnmarry());
}

void MarriageRules::OnDivorceAnswered(Character& spouse, const pb::RequestAskUnmarry& request) {
    const Character* asker = m_Game.FindCharacter(spouse.mateName);
    // The question is closed whatever the answer is, so an answer that nobody asked for, or a
    // second one, has no effect.
    if (!std::exchange(spouse.State<DivorceQuestion>().open, false) || !asker) return;
    if (request.agree()) return Divorce(spouse);
    RefuseDivorce(*asker, spouse.Name() + " does not agree.");
}

void MarriageRules::OnDeleted(Character& character) {
    // Without this the other one would keep the name of a character who is gone, and Obstacle
    // would go on refusing them a new wedding.
    if (!character.mateName.empty()) Divorce(character);
}

void MarriageRules::Divorce(Character& character) {
    // Both characters are looked up before the first pass, because that pass clears the mate name
    // by which the spouse is found. The spouse may be null, and then one side alone is cleared.
    for (Character* each : {&character, m_Game.FindCharacter(character.mateName)}) {
        if (!each) continue;
        // A question still open on either side ends here too, so a late answer cannot start
        // another divorce.
        each->State<DivorceQuestion>().open = false;
        m_Game.SetProperty(*each, pb::EMateName, std::string());
        m_Game.Send(*each, pb::MSG_RELATIONS, pb::OP_MARRIAGE_UNMARRY, pb::NotifyUnmarry());
    }
}

// Uses the same operation as the notice of a wedding in Bind; the result marks it as refused.
void MarriageRules::RefuseWedding(const Character& character, const std::string& reason) {
    m_Game.ShowMessage(character, reason);
    m_Game.Send(character, pb::MSG_RELATIONS, pb::OP_MARRIAGE_MARRY, Result<pb::NotifyMarry>(kRefused));
}

void MarriageRules::RefuseDivorce(const Character& character, const std::string& reason) {
    m_Game.ShowMessage(character, reason);
    m_Game.Send(character, pb::MSG_RELATIONS, pb::OP_MARRIAGE_UNMARRY, Result<pb::NotifyUnmarry>(kRefused));
}

}  // namespace Server
