#include "Server/Rules/RankingRules.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

namespace Server {
namespace {

/// A money or a power that does not fit the list's field is shown as the most that does.
int Narrow(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

/// What the grade list ranks: the strength that a character's values add up to.
int Power(const Character& character) {
    const Stats& stats = character.stats;
    return stats.attack * 2 + stats.physicalDefence + stats.magicDefence + stats.maxHp / 10 + stats.maxMp / 20;
}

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

}  // namespace

RankingRules::RankingRules(Game& game) : Feature(game) {
    Handle(pb::MSG_TOPLIST, pb::OP_TOPLIST_GET_LIST, &RankingRules::OnGetList);
}

pb::ResponseGetTopList RankingRules::OnGetList(Character& asker, const pb::RequestGetTopList& request) {
    pb::ResponseGetTopList answer;
    answer.set_top_type(request.top_type());
    // No guild is founded in this world, so their list stays empty, like that of a type that does not exist.
    const bool ranksCharacters = request.top_type() == pb::TOP_LEVEL || request.top_type() == pb::TOP_MONEY ||
                                 request.top_type() == pb::TOP_GRADE;
    if (!ranksCharacters) return answer;

    const auto valueOf = [&](const Character& character) -> std::int64_t {
        switch (request.top_type()) {
            case pb::TOP_LEVEL: return character.Level();
            case pb::TOP_MONEY: return static_cast<std::int64_t>(character.base.money());
            default: return Power(character);
        }
    };

    std::vector<const Character*> ranked(m_Game.Characters().begin(), m_Game.Characters().end());
    // Ties go to whoever came first.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const Character* a, const Character* b) { return valueOf(*a) > valueOf(*b); });
    if (ranked.size() > kListLength) ranked.resize(kListLength);

    int order = 0;
    for (const Character* character : ranked) {
        ++order;
        pb::TopListInfo& entry = *answer.add_top_list();
        const int value = Narrow(valueOf(*character));
        switch (request.top_type()) {
            case pb::TOP_LEVEL: Describe(*character, order, value, *entry.mutable_level_info()); break;
            case pb::TOP_MONEY: Describe(*character, order, value, *entry.mutable_money_info()); break;
            default: Describe(*character, order, value, *entry.mutable_grade_info()); break;
        }
        if (character == &asker) answer.set_my_order(order);
    }
    return answer;
}

}  // namespace Server
