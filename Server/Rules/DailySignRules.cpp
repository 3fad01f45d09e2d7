/*
 * Gives a character one award a day in a cycle of thirty. The state is a SignBook kept with the
 * character: OnSign moves it on, and Push copies it into the records and sends it to the client.
 * Days are whole days of the server's clock, and OnTick pushes again when that count changes.
 */
#include "Server/Rules/DailySignRules.h"

#include "Server/Rules/ItemRules.h"
#include "Store/RewardTables.h"

namespace Server {
namespace {

constexpr std::int64_t kSecondsADay = 24 * 60 * 60;

struct SignBook {
    int day = 1;  ///< The day in turn.
    // A day as Today counts it; -1 stands for never, so a new book can be signed at once.
    std::int64_t signedOn = -1;
    std::int64_t pushedOn = -1;  ///< The calendar day of the last push.
};

}  // namespace

DailySignRules::DailySignRules(Game& game) : Feature(game) {
    Handle(pb::MSG_DAILY_SIGN, pb::OP_DAILY_SIGN_SIGN, &DailySignRules::OnSign);
}

std::int64_t DailySignRules::Today() const {
    return m_Game.GetClock().Time() / kSecondsADay;
}

void DailySignRules::OnArrived(Character& character) {
    Push(character);
}

void DailySignRules::OnTick(double) {
    // A new day can be signed at once.
    for (Character* character : m_Game.Characters()) {
        // Push notes the day in pushedOn, which keeps this to one push a day instead of one a
        // tick.
        if (character->session && character->State<SignBook>().pushedOn != Today()) Push(*character);
    }
}

void DailySignRules::OnSign(Character& character, const pb::RequestDailySignSign& request) {
    SignBook& book = character.State<SignBook>();
    if (book.signedOn == Today()) {
        m_Game.ShowMessage(character, "Today's award is already yours.");
    } else if (request.id() != book.day) {
        m_Game.ShowMessage(character, "That is not the next day to sign in for.");
    } else if (const Store::DailySignInfo* row = m_Game.Table<Store::DailySignInfo>().Item(book.day);
               !row || m_Game.Get<ItemRules>().Give(character, row->itemId, row->count)) {
        // Reached when the award was given or the table has no row for the day. If Give fails, the
        // book stays as it is and the same day can be tried again.
        book.signedOn = Today();
        // Runs from 1 to 30 and round again: 29 % 30 + 1 is 30, and 30 % 30 + 1 is 1.
        book.day = book.day % kDays + 1;
    }
    Push(character);
}

void DailySignRules::Push(Character& character) {
    SignBook& book = character.State<SignBook>();
    book.pushedOn = Today();
    pb::NotifyDailySignUpdateInfo notice;
    notice.mutable_data()->set_id(book.day);
    notice.mutable_data()->set_timestamp(book.signedOn * kSecondsADay);
    notice.set_can_sign(book.signedOn != Today());
    *character.records.mutable_dailysign_data() = notice.data();
    m_Game.Send(character, pb::MSG_DAILY_SIGN, pb::OP_DAILY_SIGN_UPDATE_INFO, notice);
}

}  // namespace Server
