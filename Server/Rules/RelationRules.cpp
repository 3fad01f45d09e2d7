/*
 * Keeps each character's friends and enemies as lists of ids, and describes the people on them
 * when asked. The lists are one-sided: adding or removing somebody changes only the list of the
 * character who asked, and a kill puts the killer on the victim's list. `Describe` looks up level,
 * map and presence at each request, so nothing but ids and the time last seen is stored here.
 */
#include "Server/Rules/RelationRules.h"

#include <algorithm>

#include "Server/Residents.h"

namespace Server {
namespace {

// `lastSeen` is set at creation and at each departure, and is read only while the character is
// offline.
struct Relations {
    std::vector<int> friends;
    std::vector<int> enemies;
    std::int64_t lastSeen = 0;
};

bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

RelationRules::RelationRules(Game& game) : Feature(game) {
    Handle(pb::MSG_RELATIONS, pb::OP_FRIEND_GET_LIST, &RelationRules::OnFriendList);
    Handle(pb::MSG_RELATIONS, pb::OP_FRIEND_ADD, &RelationRules::OnAddFriend);
    Handle(pb::MSG_RELATIONS, pb::OP_FRIEND_REMOVE, &RelationRules::OnRemoveFriend);
    Handle(pb::MSG_RELATIONS, pb::OP_ENEMY_GET_LIST, &RelationRules::OnEnemyList);
    Handle(pb::MSG_RELATIONS, pb::OP_ENEMY_REMOVE, &RelationRules::OnRemoveEnemy);
}

void RelationRules::OnCreated(Character& character) {
    Relations& relations = character.State<Relations>();
    // Gives a character that has never left a time to count from; otherwise its absence would be
    // measured from 0.
    relations.lastSeen = m_Game.GetClock().Time();
    // An old grudge, so that a player alone has somebody to forgive.
    const Character* rival = m_Game.FindCharacter(Resident::kFenna);
    // The rival may not exist yet, and residents get no grudge, which also keeps the rival off her
    // own list.
    if (rival && !character.resident) relations.enemies.push_back(rival->id);
}

void RelationRules::OnLeft(Character& character) {
    character.State<Relations>().lastSeen = m_Game.GetClock().Time();
}

void RelationRules::OnCharacterKilled(Character& killer, Character& victim) {
    std::vector<int>& enemies = victim.State<Relations>().enemies;
    // Checked first, so that a killer who strikes again is still listed once and one removal is
    // enough.
    if (!Holds(enemies, killer.id)) enemies.push_back(killer.id);
}

pb::RelationsInfo RelationRules::Describe(Character& character) {
    pb::RelationsInfo info;
    info.set_charid(character.id);
    info.set_name(character.Name());
    info.set_race(character.base.race());
    info.set_level(character.Level());
    info.set_online(character.IsOnline());
    // The client gets either the map, for somebody online, or the seconds since they were last
    // seen. Left at 1000 and asked about at 1600, that is 600.
    if (character.IsOnline()) {
        info.set_mapid(character.base.mapid());
    } else {
        info.set_time(m_Game.GetClock().Time() - character.State<Relations>().lastSeen);
    }
    return info;
}

void RelationRules::List(const std::vector<int>& ids, google::protobuf::RepeatedPtrField<pb::RelationsInfo>& list) {
    for (const int id : ids) {
        // An id that no longer finds a character is passed over in the answer but stays in the
        // stored list.
        if (Character* other = m_Game.FindCharacter(id)) list.Add(Describe(*other));
    }
}

pb::ResponseFriendList RelationRules::OnFriendList(Character& character, const pb::RequestFriendList&) {
    pb::ResponseFriendList answer;
    List(character.State<Relations>().friends, *answer.mutable_friend_list());
    return answer;
}

pb::ResponseEnemyList RelationRules::OnEnemyList(Character& character, const pb::RequestEnemyList&) {
    pb::ResponseEnemyList answer;
    List(character.State<Relations>().enemies, *answer.mutable_enemy_list());
    return answer;
}

// Adds `other` to the friends of `character` and returns false, after a message, if it is there
// already. The other's own list is left alone.
bool RelationRules::Befriend(Character& character, Character& other) {
    std::vector<int>& friends = character.State<Relations>().friends;
    if (Holds(friends, other.id)) {
        m_Game.ShowMessage(character, other.Name() + " is your friend already.");
        return false;
    }
    friends.push_back(other.id);
    // The tip goes out only when the friendship is not yet returned, so answering an add with an
    // add does not notify the first player again.
    if (!Holds(other.State<Relations>().friends, character.id)) {
        pb::NotifyAddFriendTips tip;
        tip.set_name(character.Name());
        m_Game.Send(other, pb::MSG_RELATIONS, pb::OP_FRIEND_ADD_TIPS, tip);
    }
    return true;
}

std::optional<pb::ResponseAddFriend> RelationRules::OnAddFriend(Character& character,
                                                                const pb::RequestAddFriend& request) {
    Character* other = m_Game.FindCharacter(request.name());
    // Looking up one's own name does find a character, so that case is turned away here along with
    // unknown names.
    if (!other || other == &character) {
        m_Game.ShowMessage(character, "Nobody else goes by that name.");
        return std::nullopt;
    }
    if (!Befriend(character, *other)) return std::nullopt;
    pb::ResponseAddFriend answer;
    *answer.mutable_info() = Describe(*other);
    return answer;
}

std::optional<pb::ResponseRemoveFriend> RelationRules::OnRemoveFriend(Character& character,
                                                                      const pb::RequestRemoveFriend& request) {
    // `std::erase` returns how many ids it removed. Zero means the id was not on the list, and the
    // request ends without a response or a message.
    if (!std::erase(character.State<Relations>().friends, static_cast<int>(request.charid()))) return std::nullopt;
    pb::ResponseRemoveFriend answer;
    answer.set_charid(request.charid());
    return answer;
}

std::optional<pb::ResponseRemoveEnemy> RelationRules::OnRemoveEnemy(Character& character,
                                                                    const pb::RequestRemoveEnemy& request) {
    // Forgiving lasts only until the next kill, when `OnCharacterKilled` can add the same id
    // again.
    if (!std::erase(character.State<Relations>().enemies, static_cast<int>(request.charid()))) return std::nullopt;
    pb::ResponseRemoveEnemy answer;
    answer.set_charid(request.charid());
    return answer;
}

}  // namespace Server
