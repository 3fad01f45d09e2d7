/*
 * Builds a ranking afresh for each request, of characters by level, money or power, or of guilds
 * by power. `OnGetList` picks the branch by the requested type; each branch gathers pointers, lets
 * `Ranked` sort and cut them, and fills one row per entry, counting places from 1. Sorting uses
 * the full 64-bit values, and `Narrow` fits them to the row's field only afterwards.
 */
#include "Server/Rules/RankingRules.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

#include "Server/Rules/GuildRules.h"

namespace Server {
namespace {

/// A money or a power that does not fit the list's field is shown as the most that does.
int Narrow(std::int64_t value) {
    // 3,000,000,000 becomes 2,147,483,647, and a negative value becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

/// What the grade list ranks: the strength that a character's values add up to.
int Power(const Character& character) {
    // Attack 100, defences 50 and 30, 1000 HP and 400 MP give 200 + 50 + 30 + 100 + 20 = 400.
    const Stats& stats = character.stats;
    return stats.attack * 2 + stats.physicalDefence + stats.magicDefence + stats.maxHp / 10 + stats.maxMp / 20;
}

/// A guild's: what its members' powers add up to.
std::int64_t PowerOf(const GuildRules::Guild& guild) {
    // Summed in 64 bits, since many members' powers together may pass what an `int` holds.
    std::int64_t power = 0;
    for (const auto& member : guild.members) power += Power(*member.who);
    return power;
}

// Fills the fields the three character rows share, then the one that differs. The `if constexpr`
// tests drop the other setters at compile time, so a row type needs only its own; a further row
// type needs its own line here, or its value is left out.
template <class Row>
void Describe(const Character& character, int order, int value, Row& row) {
    row.set_order(order);
    row.set_country(character.base.country());
    row.set_charid(character.id);
    row.set_charname(character.Name());
    row.set_charrace(character.base.race());
    if constexpr (std::is_same_v<Row, pb::TopLevelInfo>) row.set_charlevel(value);
    if constexpr (std::is_same_v<Row, pb::TopMoneyInfo>) row.set_charmoney(value);
    if constexpr (std::is_same_v<Row, pb::TopGradeInfo>) row.set_chargrade(value);
}

/// The first `kListLength` by `valueOf`, highest first.
template <class T, class Value>
std::vector<const T*> Ranked(std::vector<const T*> entries, Value valueOf) {
    // The sort must be stable for ties to keep their order. `valueOf` runs anew for both sides of
    // each comparison, which for guilds means adding up the members every time.
    std::stable_sort(entries.begin(), entries.end(), [&](const T* a, const T* b) { return valueOf(*a) > valueOf(*b); });
    if (entries.size() > RankingRules::kListLength) entries.resize(RankingRules::kListLength);
    return entries;
}

}  // namespace

RankingRules::RankingRules(Game& game) : Feature(game) {
    Handle(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST, &RankingRules::OnGetList);
}

pb::ResponseGetTopList RankingRules::OnGetList(Character& asker, const pb::RequestGetTopList& request) {
    pb::ResponseGetTopList answer;
    // Must come before the branches, because `RankCharacters` reads the type back from the answer.
    answer.set_top_type(request.top_type());
    switch (request.top_type()) {
        case pb::TOP_LEVEL:
        case pb::TOP_MONEY:
        case pb::TOP_GRADE: RankCharacters(asker, answer); break;
        case pb::TOP_GUILD_GRADE: RankGuilds(asker, answer); break;
        // An unknown type gets an answer with no rows.
        default: break;
    }
    return answer;
}

void RankingRules::RankCharacters(const Character& asker, pb::ResponseGetTopList& answer) {
    const pb::TopListType type = answer.top_type();
    const auto valueOf = [type](const Character& character) -> std::int64_t {
        switch (type) {
            case pb::TOP_LEVEL: return character.Level();
            case pb::TOP_MONEY: return static_cast<std::int64_t>(character.base.money());
            // Stands for `TOP_GRADE`, the only other type `OnGetList` sends here.
            default: return Power(character);
        }
    };
    const std::vector<const Character*> everyone(m_Game.Characters().begin(), m_Game.Characters().end());
    int order = 0;
    for (const Character* character : Ranked(everyone, valueOf)) {
        pb::TopListInfo& entry = *answer.add_top_list();
        const int value = Narrow(valueOf(*character));
        switch (type) {
            case pb::TOP_LEVEL: Describe(*character, ++order, value, *entry.mutable_level_info()); break;
            case pb::TOP_MONEY: Describe(*character, ++order, value, *entry.mutable_money_info()); break;
            default: Describe(*character, ++order, value, *entry.mutable_grade_info()); break;
        }
        // Reached only for characters on the list, so an asker ranked 51st gets no place set.
        if (character == &asker) answer.set_my_order(order);
    }
}

void RankingRules::RankGuilds(const Character& asker, pb::ResponseGetTopList& answer) {
    using Guild = GuildRules::Guild;
    GuildRules& guilds = m_Game.Get<GuildRules>();
    std::vector<const Guild*> all;
    for (const Guild& guild : guilds.Guilds()) all.push_back(&guild);
    const Guild* own = guilds.GuildOf(asker);
    int order = 0;
    for (const Guild* guild : Ranked(all, PowerOf)) {
        pb::TopGuildGardeInfo& row = *answer.add_top_list()->mutable_guildgarde_info();
        row.set_order(++order);
        row.set_guildid(guild->id);
        row.set_guildname(guild->name);
        row.set_guildgrade(Narrow(PowerOf(*guild)));
        // The first member counts as the master. A guild without members is still listed, with
        // power 0 and neither country nor master set.
        if (!guild->members.empty()) {
            const Character& master = *guild->members.front().who;
            row.set_country(master.base.country());
            row.set_master(master.Name());
        }
        // If `own` is null it matches no row, and the asker's place stays unset.
        if (guild == own) answer.set_my_order(order);
    }
}

}  // namespace Server
