/*
 * Lets characters into levelled maps and moves their progress on when the next level in line is
 * cleared. A request to enter is checked against the level table and the character's frontier,
 * then handed to WorldRules; the clear comes back later as OnMapCleared, which pays the awards and
 * advances. Both paths share the BigMapData in the character's state: its unlocked fields mark the
 * frontier, its last fields the level entered most recently.
 */
#include "Server/Rules/MapLevelRules.h"

#include <tuple>

#include "Server/Game.h"
#include "Server/Rules/ItemRules.h"
#include "Server/Rules/WorldRules.h"
#include "Vek/UtilityHelper.h"

namespace Server {
namespace {

constexpr int kHardest = 1;

/// Challenges compare in the order in which they open.
auto RankOf(const Challenge& challenge) {
    // Tuples compare from left to right, so difficulty outweighs the map and the map outweighs the
    // level: level 1 of map 2 on difficulty 1 comes after level 9 of map 5 on difficulty 0.
    return std::tuple(challenge.difficulty, challenge.mapId, challenge.level);
}

// The result need not exist in the table: once everything is cleared on the hardest difficulty, it
// points one level past the last.
Challenge NextChallenge(const pb::BigMapData& progress) {
    return {progress.unlocked_mapid(), progress.unlocked_maplevel() + 1, progress.unlocked_difficult()};
}

}  // namespace

MapLevelRules::MapLevelRules(Game& game) : Feature(game) {
    Handle(pb::MSG_IDLE_FIGHT, pb::OP_IDLE_FIGHT_ENTER_PVE_MAP, &MapLevelRules::OnEnter);
}

pb::BigMapData& MapLevelRules::ProgressOf(Character& character) {
    return character.State<pb::BigMapData>();
}

void MapLevelRules::OnCreated(Character& character) {
    // The unlocked level is left at 0, so NextChallenge makes level 1 of the first map the only
    // one open.
    ProgressOf(character).set_unlocked_mapid(MapAfter(0));
    ProgressOf(character).set_last_maplevel(1);
}

pb::ResponseEnterPveMap MapLevelRules::OnEnter(Character& character, const pb::RequestEnterPveMap& request) {
    pb::BigMapData& progress = ProgressOf(character);
    const Challenge wanted{request.mapid(), request.level(), request.difficult()};
    // A negative difficulty needs its own test, because it ranks below every open challenge and
    // would pass the comparison.
    const bool open = m_Game.Table<Store::MapLevel>().Item({wanted.mapId, wanted.level}) && wanted.difficulty >= 0 &&
                      RankOf(wanted) <= RankOf(NextChallenge(progress));

    pb::ResponseEnterPveMap answer;
    // The last fields change only after WorldRules has let the character in, so a refusal answers
    // with the previous level.
    if (open && m_Game.Get<WorldRules>().Enter({&character}, wanted)) {
        progress.set_last_difficult(wanted.difficulty);
        progress.set_last_mapid(wanted.mapId);
        progress.set_last_maplevel(wanted.level);
    } else {
        m_Game.ShowMessage(character, "You cannot enter that level now.");
        answer.set_result(kRefused);
    }
    // The client takes these for where it is, whatever the result.
    answer.set_difficult(progress.last_difficult());
    answer.set_mapid(progress.last_mapid());
    answer.set_level(progress.last_maplevel());
    return answer;
}

void MapLevelRules::OnMapCleared(Character& victor, const Challenge& challenge) {
    const Store::MapLevel* level = m_Game.Table<Store::MapLevel>().Item({challenge.mapId, challenge.level});
    if (!level) return;
    m_Game.ShowMessage(victor, "The level is cleared!");
    // Only the frontier pays. An easier level played again stops here, and so does a second clear
    // of the same one, because Advance has moved the frontier on.
    if (RankOf(challenge) != RankOf(NextChallenge(ProgressOf(victor)))) return;

    std::vector<int> awards;
    UtilityHelper::SplitInt(level->awards.c_str(), ";", awards);
    for (const int itemId : awards) {
        if (!m_Game.Get<ItemRules>().Give(victor, itemId, 1)) m_Game.ShowMessage(victor, "Your bag is full.");
    }
    Advance(ProgressOf(victor));
    SendProgress(victor);
}

int MapLevelRules::MapAfter(int mapId) const {
    // The first greater id wins, so this is the next higher one only while the rows are in rising
    // order of map.
    for (const Store::MapLevel& level : m_Game.Table<Store::MapLevel>().Rows()) {
        if (level.mapId > mapId) return level.mapId;
    }
    return 0;
}

void MapLevelRules::Advance(pb::BigMapData& progress) const {
    // With level 10 of map 1 just cleared and no level 11 in the table, the frontier moves to
    // level 0 of the next map, or after the last map to the first one on the next difficulty. When
    // neither is left it stays past the end, so that no further clear can match it.
    progress.set_unlocked_maplevel(progress.unlocked_maplevel() + 1);
    const Challenge next = NextChallenge(progress);
    if (m_Game.Table<Store::MapLevel>().Item({next.mapId, next.level})) return;

    if (const int nextMap = MapAfter(next.mapId)) {
        progress.set_unlocked_mapid(nextMap);
        progress.set_unlocked_maplevel(0);
    } else if (next.difficulty < kHardest) {
        progress.set_unlocked_difficult(next.difficulty + 1);
        progress.set_unlocked_mapid(MapAfter(0));
        progress.set_unlocked_maplevel(0);
    }
}

void MapLevelRules::SendProgress(Character& character) {
    pb::NotifyIdleFightUpdateBigMap notice;
    *notice.mutable_data() = ProgressOf(character);
    m_Game.Send(character, pb::MSG_IDLE_FIGHT, pb::OP_IDLE_FIGHT_UPDATE_BIGMAP, notice);
}

}  // namespace Server
