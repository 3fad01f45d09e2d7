/*
 * Keeps the accounts and the characters. m_EveryCharacterMade owns every character until the game
 * ends, while m_Characters points to those that are not deleted, and the lookups and selections
 * scan that second list in order of creation. CreateCharacter fills the records, lets the features
 * add to them and then works out the stats.
 */
#include <algorithm>

#include "ProtoCommon/ProtoChatting.pb.h"
#include "Server/Game.h"
#include "Server/Growth.h"

namespace Server {
namespace {

constexpr int kFirstCharacterId = 101;
constexpr int kStartAttribute = 5;
constexpr int kStartMoney = 50000;
constexpr int kStartGold = 500;
constexpr int kStartBagSize = 48;
constexpr int kStartSafeSize = 36;
constexpr int kSwitchableChannels = pb::CHAT_CHANNEL_PRIVATE | pb::CHAT_CHANNEL_ROUND | pb::CHAT_CHANNEL_TEAM |
                                    pb::CHAT_CHANNEL_GUILD | pb::CHAT_CHANNEL_COUNTRY;

void FillRecords(Character& character, const NewCharacter& wanted) {
    pb::CharBase& base = character.base;
    base.set_charname(wanted.name);
    base.set_race(wanted.race);
    base.set_country(wanted.country);
    base.set_level(wanted.level);
    base.set_money(kStartMoney);
    base.set_gold(kStartGold);
    base.set_mapid(kHomeMap);
    base.set_x(kHomeX);
    base.set_y(kHomeY);

    pb::CharData& data = character.Data();
    data.set_inited(true);
    // A character that starts above level 1 gets the points that GainLevel would have paid on the
    // way: level 10 brings 5 * 9 = 45.
    data.set_levelup_point(kPointsPerLevel * (wanted.level - 1));
    data.set_str(kStartAttribute);
    data.set_dex(kStartAttribute);
    data.set_intgent(kStartAttribute);
    data.set_con(kStartAttribute);
    data.set_wiz(kStartAttribute);
    data.set_bagsize(kStartBagSize);
    data.set_safesize(kStartSafeSize);
    data.set_chat_channel(kSwitchableChannels);
    character.records.mutable_setting_data()->set_touch_map_move(true);
}

template <class Predicate>
std::vector<Character*> Select(const std::vector<Character*>& characters, Predicate wanted) {
    std::vector<Character*> selected;
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(selected), wanted);
    return selected;
}

template <class Predicate>
Character* First(const std::vector<Character*>& characters, Predicate wanted) {
    const auto found = std::find_if(characters.begin(), characters.end(), wanted);
    return found == characters.end() ? nullptr : *found;
}

}  // namespace

Account* Game::FindAccount(const std::string& name) {
    const auto found = m_Accounts.find(name);
    return found == m_Accounts.end() ? nullptr : &found->second;
}

Account& Game::CreateAccount(const std::string& name, const std::string& password) {
    // A map does not move its entries, so the address of an account can stand for its identity, as
    // it does in Disconnect.
    return m_Accounts.try_emplace(name, name, password).first->second;
}

Character* Game::FindCharacter(int id) {
    return First(m_Characters, [id](const Character* character) { return character->id == id; });
}

Character* Game::FindCharacter(const std::string& name) {
    return First(m_Characters, [&](const Character* character) { return character->Name() == name; });
}

Character& Game::CreateCharacter(const Account* account, const NewCharacter& wanted) {
    // Read before the new element is added. Deleting does not shrink the deque, so an id is not
    // used again: after three characters, one of them deleted, the next is 101 + 3 = 104.
    const int id = kFirstCharacterId + static_cast<int>(m_EveryCharacterMade.size());
    // Adding at the end of a deque leaves the other characters where they are, which the raw
    // pointers in m_Characters and the sessions rely on.
    Character& character = m_EveryCharacterMade.emplace_back();
    m_Characters.push_back(&character);
    character.id = id;
    character.zone = wanted.zone;
    if (account) character.account = account->Name();
    character.resident = character.onMap = !account;
    FillRecords(character, wanted);

    // Raised before the stats are worked out, so that what a handler gives the character here can
    // count towards them.
    Raise(&Events::OnCreated, character);
    RefreshStats(character);
    // RefreshStats lowers health to the maximum but does not raise it, so a new character is
    // filled up here. At level 1 the base values are 130 + 20 + 50 = 200 hp and 40 + 10 + 25 + 10
    // = 85 mp.
    character.Data().set_hp(character.stats.maxHp);
    character.Data().set_mp(character.stats.maxMp);
    return character;
}

void Game::DeleteCharacter(Character& character) {
    // Leaving comes first, so OnLeft precedes OnDeleted and handlers of both still find the
    // character in the list.
    if (character.session) Leave(*character.session);
    Raise(&Events::OnDeleted, character);
    std::erase(m_Characters, &character);
}

std::vector<Character*> Game::Residents() const {
    return Select(m_Characters, [](const Character* character) { return character->resident; });
}

std::vector<Character*> Game::CharactersOn(int mapId) const {
    // The record keeps its mapid after a character leaves, so the map alone would also select
    // those who are offline.
    return Select(m_Characters,
                  [mapId](const Character* character) { return character->onMap && character->base.mapid() == mapId; });
}

}  // namespace Server
