/*
 * Keeps a book of achievements for a character, counts play into it and pays out the awards.
 * Arrivals, kills, new levels and changes of money lead to Update, which recounts the open records
 * and sets the prompt to the number of awards waiting. A record goes from UNCOMPLETE to COMPLETED
 * in Update and to CLOSED in OnTakeAward, which then opens the stages that follow. The book lives
 * in the character's state and is filled by BookOf, so Count relies on BookOf having run before.
 */
#include "Server/Rules/AchievementRules.h"

#include <algorithm>
#include <limits>
#include <map>

#include "Server/Rules/ItemRules.h"

namespace Server {
namespace {

struct Achievements {
    // Tells a book not yet filled from one that merely has no records, so that the first stages
    // are opened just once.
    bool opened = false;
    int kills = 0;
    std::map<int, int> killsOnMap;
    std::map<int, pb::AchievementData> records;  ///< By id.
};

void Open(Achievements& book, int id) {
    pb::AchievementData& record = book.records[id];
    record.set_id(id);
    record.set_state(pb::AchievementData::UNCOMPLETE);
}

/// Made on first use with the first stage of every chain.
Achievements& BookOf(Character& character, const std::vector<Store::AchievementInfo>& table) {
    Achievements& book = character.State<Achievements>();
    if (!book.opened) {
        book.opened = true;
        for (const Store::AchievementInfo& row : table) {
            if (row.listed != 0 && row.prevStage == 0) Open(book, row.id);
        }
    }
    return book;
}

}  // namespace

AchievementRules::AchievementRules(Game& game) : Feature(game) {
    Handle(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_GET_LIST, &AchievementRules::OnGetList);
    Handle(pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_TAKE_AWARD, &AchievementRules::OnTakeAward);
}

// Opens the book if need be but does not recount, so the number is the one from the last Update.
// The pointer stays good while other stages open, as a std::map does not move its entries.
const pb::AchievementData* AchievementRules::Record(Character& character, int id) {
    const auto& records = BookOf(character, m_Game.Table<Store::AchievementInfo>().Rows()).records;
    const auto found = records.find(id);
    return found != records.end() ? &found->second : nullptr;
}

void AchievementRules::OnArrived(Character& character) {
    Update(character);
}

void AchievementRules::OnLevelGained(Character& character) {
    Update(character);
}

void AchievementRules::OnPropertyChanged(Character& character, int property) {
    if (property == pb::EMoney) Update(character);
}

void AchievementRules::OnMonsterKilled(Character& killer, int) {
    if (killer.resident) return;
    Achievements& book = BookOf(killer, m_Game.Table<Store::AchievementInfo>().Rows());
    ++book.kills;
    ++book.killsOnMap[killer.base.mapid()];
    Update(killer);
}

int AchievementRules::Count(Character& character, const Store::AchievementInfo& row) {
    const Achievements& book = character.State<Achievements>();
    switch (row.page) {
        case kLevel: return character.Level();
        case kKills: return book.kills;
        case kKillsOnMap: {
            const auto found = book.killsOnMap.find(row.mapId);
            return found != book.killsOnMap.end() ? found->second : 0;
        }
        case kMoney:
            // Capped before the cast, so that 3,000,000,000 counts as 2,147,483,647 and does not
            // turn negative.
            return static_cast<int>(std::min<std::uint64_t>(character.base.money(), std::numeric_limits<int>::max()));
        default: return 0;
    }
}

void AchievementRules::Update(Character& character) {
    if (character.resident) return;
    int waiting = 0;
    for (auto& [id, record] : BookOf(character, m_Game.Table<Store::AchievementInfo>().Rows()).records) {
        const Store::AchievementInfo* row = Row(id);
        if (!row || record.state() == pb::AchievementData::CLOSED) continue;
        // A completed record is not counted again, so it stays due even when the money is spent.
        // With a target of 10 and a count of 12, num becomes 10 and the state COMPLETED.
        if (record.state() == pb::AchievementData::UNCOMPLETE) {
            record.set_num(std::min(Count(character, *row), row->target));
            if (record.num() >= row->target) record.set_state(pb::AchievementData::COMPLETED);
        }
        waiting += record.state() == pb::AchievementData::COMPLETED;
    }
    m_Game.SetPrompt(character, pb::PromptAchievement, waiting);
}

pb::ResponseGetAchievementList AchievementRules::OnGetList(Character& character, const pb::RequestGetAchievementList&) {
    Update(character);
    pb::ResponseGetAchievementList answer;
    for (const auto& [id, record] : character.State<Achievements>().records) *answer.add_achievements() = record;
    return answer;
}

void AchievementRules::OnTakeAward(Character& character, const pb::RequestTakeAchievementAward& request) {
    const auto& table = m_Game.Table<Store::AchievementInfo>().Rows();
    Achievements& book = BookOf(character, table);
    const auto found = book.records.find(request.id());
    const Store::AchievementInfo* row = Row(request.id());
    if (found == book.records.end() || !row || found->second.state() != pb::AchievementData::COMPLETED) {
        return m_Game.ShowMessage(character, "That award is not due to you.");
    }
    // The award comes first: when Give fails, the record stays COMPLETED and can be claimed again
    // later.
    if (!m_Game.Get<ItemRules>().Give(character, row->awards)) return;

    found->second.set_state(pb::AchievementData::CLOSED);
    // The totals are not reset between stages. After 60 kills, a next stage that asks for 50 opens
    // here and is COMPLETED at once by the Update inside OnGetList.
    for (const Store::AchievementInfo& next : table) {
        if (next.listed != 0 && next.prevStage == row->id) Open(book, next.id);
    }
    pb::ResponseTakeAchievementAward answer;
    answer.set_id(request.id());
    m_Game.Send(character, pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_TAKE_AWARD, answer);
    // The stage that the award opened is shown in the chain's place.
    m_Game.Send(character, pb::MSG_ACHIEVEMENT, pb::OP_ACHIEVE_GET_LIST, OnGetList(character, {}));
}

}  // namespace Server
