/*
 * Takes a player from the login key to a character on the map. OnList ties the session to an
 * account, and creating, deleting and entering rely on that tie. OnEnterGame then links session
 * and character both ways and marks the first map as awaited. OnStartGame runs at each map load
 * and clears that mark the first time, which separates arriving in the game from merely changing
 * maps.
 */
#include "Server/Rules/CharacterRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "Engine/Base/Names.h"
#include "Engine/Base/Utf8.h"

namespace Server {
namespace {

// Valid races run from 0 to 5 and countries from 0 to 3; OnCreate refuses anything else.
constexpr int kRaceCount = 6;
constexpr int kCountryCount = 4;
/// As many as the client's name fields take, so that others can type the name in to whisper or send a gift.
constexpr size_t kMaxNameLetters = 20;
constexpr std::array<std::string_view, 3> kReservedNames = {"admin", "gm", "system"};
/// The story's first mission. A character made by a player has taken it on, so that the tutorial's arrow is on the
/// tracker from the first entry.
constexpr int kFirstMission = 1;

// The schema has no names for these.
constexpr auto kCannotCreate = static_cast<pb::CreateCharError>(3);
constexpr auto kNotYourCharacter = static_cast<pb::EnterGameError>(2);

// Reserved names are compared by likeness, not equality, so a lookalike of one is refused too. The
// length comes from Utf8::Length rather than the size of the string in bytes.
bool IsAllowedName(const std::string& name) {
    if (!Engine::Names::IsPlain(name) || name.starts_with(' ') || name.ends_with(' ')) return false;
    if (Engine::Utf8::Length(name) > kMaxNameLetters) return false;
    return std::ranges::none_of(kReservedNames,
                                [&](std::string_view reserved) { return Engine::Names::LookAlike(name, reserved); });
}

// The zone has to match as well as the account name, so characters of the same account in another
// zone are not its own here. False while the session has no account.
bool Owns(const Session& session, const Character& character) {
    return session.account && character.account == session.account->Name() && character.zone == session.account->zone;
}

/// When a character last entered the game, counted in entries into it; 0 for one that has never been played.
struct LastPlayed {
    std::uint64_t entry = 0;
};

/// The list shows a new character first until it is played, and then the one played last, which the client selects.
std::vector<Character*> InListOrder(std::vector<Character*> characters) {
    // The stable sort keeps this reversed order among characters that have never been played, so
    // the later one comes first.
    std::ranges::reverse(characters);
    std::ranges::stable_sort(characters, std::greater{}, [](Character* character) {
        const std::uint64_t entry = character->State<LastPlayed>().entry;
        // Turns "never played" into the largest key. With A at entry 7, B at 3, and C and D
        // unplayed, the list is D, C, A, B.
        return entry == 0 ? UINT64_MAX : entry;
    });
    return characters;
}

}  // namespace

CharacterRules::CharacterRules(Game& game) : Feature(game) {
    Handle(pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST, &CharacterRules::OnList);
    Handle(pb::MSG_SELECTCHAR, pb::OP_CREATE_CHAR, &CharacterRules::OnCreate);
    Handle(pb::MSG_SELECTCHAR, pb::OP_DELETE_CHAR, &CharacterRules::OnDelete);
    Handle(pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME, &CharacterRules::OnEnterGame);
    Handle(pb::MSG_SELECTCHAR, pb::OP_LOGOUT, &CharacterRules::OnLogout);
    Handle(pb::MSG_CHARDATA, pb::OP_START_GAME, &CharacterRules::OnStartGame);
    Handle(pb::MSG_CHARDATA, pb::OP_CHECK_PING, &CharacterRules::OnPing);
    Handle(pb::MSG_CHARDATA, pb::OP_SAVE_SETTING, &CharacterRules::OnSaveSetting);

    // Four pages of the bag, three of the safe.
    game.Config().set_max_bag_size(96);
    // BagRules::CanExtend measures extensions against these two limits. They come to 24 slots a
    // page in the bag and 36 in the safe.
    game.Config().set_max_safe_size(108);
}

pb::ResponseGetCharList CharacterRules::OnList(Session& session, const pb::RequestGetCharList& request) {
    Account* account = m_Game.FindAccount(request.account());
    // A wrong version, an unknown account and a wrong key get the same answer, and the session is
    // left as it was.
    if (request.version() != kProtocolVersion || !account || !account->HasLoginKey(request.login_key())) {
        return Result<pb::ResponseGetCharList>(kRefused);
    }
    // A session that changes accounts first leaves the game with its old character. Asking again
    // for the same account does not interrupt anything here.
    if (session.account != account) m_Game.Leave(session);
    // One account is served by one session: the newest one stays and the others are cut off.
    m_Game.Disconnect(*account, /*except=*/session);
    session.account = account;

    std::vector<Character*> own;
    // Owns reads the session's account, so the assignment above has to come first.
    std::ranges::copy_if(m_Game.Characters(), std::back_inserter(own), [&](Character* c) { return Owns(session, *c); });
    pb::ResponseGetCharList answer;
    for (const Character* character : InListOrder(std::move(own))) {
        pb::SelectCharInfo& info = *answer.add_char_list();
        info.set_charid(character->id);
        info.set_race(character->base.race());
        info.set_charname(character->Name());
        info.set_level(character->Level());
        info.set_country(character->base.country());
    }
    return answer;
}

pb::ResponseCreateChar CharacterRules::OnCreate(Session& session, const pb::RequestCreateChar& request) {
    using Answer = pb::ResponseCreateChar;
    const bool knownRace = request.race() >= 0 && request.race() < kRaceCount;
    const bool knownCountry = request.country() >= 0 && request.country() < kCountryCount;
    if (!session.account || !knownRace || !knownCountry) return Result<Answer>(kCannotCreate);
    if (!IsAllowedName(request.charname())) return Result<Answer>(pb::CREATE_CHAR_ERROR_FORBIDNAME);
    // Searches the characters of all accounts and zones, and a lookalike counts as taken.
    const bool taken = std::ranges::any_of(m_Game.Characters(), [&](const Character* character) {
        return Engine::Names::LookAlike(character->Name(), request.charname());
    });
    if (taken) return Result<Answer>(pb::CREATE_CHAR_ERROR_ALREADY_EXIST);

    const NewCharacter wanted{.name = request.charname(),
                              .race = request.race(),
                              .country = request.country(),
                              .zone = session.account->zone};
    Character& made = m_Game.CreateCharacter(session.account, wanted);
    pb::MissionData& first = *made.records.add_missions();
    first.set_id(kFirstMission);
    first.set_state(pb::MissionData::UNCOMPLETE);
    Answer answer;
    answer.set_charid(made.id);
    return answer;
}

pb::ResponseDeleteChar CharacterRules::OnDelete(Session& session, const pb::RequestDeleteChar& request) {
    Character* character = FindOwn(session, request.charid());
    // An online character is kept, because its session still points to it.
    if (!character || character->IsOnline()) return Result<pb::ResponseDeleteChar>(kRefused);
    m_Game.DeleteCharacter(*character);
    return {};
}

// Sends its answers itself instead of returning one, because the config and the time must go out
// before the answer.
void CharacterRules::OnEnterGame(Session& session, const pb::RequestEnterGame& request) {
    Character* character = FindOwn(session, request.charid());
    if (!character) {
        return m_Game.Send(session, pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME,
                           Result<pb::ResponseEnterGame>(kNotYourCharacter));
    }
    // Ends whatever this session was playing before its character pointer is replaced.
    m_Game.Leave(session);
    // Incremented before use, so the first entry is 1 and 0 keeps meaning "never played".
    character->State<LastPlayed>().entry = ++m_Entries;
    // The refresh and the OnEntering listeners run before the answer copies the character's base
    // and records, so their changes to those travel with it.
    m_Game.RefreshStats(*character);
    m_Game.Raise(&Events::OnEntering, *character);
    session.character = character;
    session.awaitsFirstMap = true;
    // The two pointers belong together: the session finds its character through one, and the
    // character reaches its session through the other, as OnStartGame does.
    character->session = &session;

    // The client needs the package limits and the time while it takes in the answer.
    pb::NotifyServerTime time;
    time.set_time(m_Game.GetClock().Time());
    m_Game.Send(session, pb::MSG_GENERAL, pb::OP_GENERAL_GAME_CONFIG, m_Game.Config());
    m_Game.Send(session, pb::MSG_GENERAL, pb::OP_GENERAL_SERVER_TIME, time);

    pb::ResponseEnterGame answer;
    *answer.mutable_charbase() = character->base;
    *answer.mutable_bindata() = character->records;
    m_Game.Send(session, pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME, answer);
    // Raised after the answer, so that whatever listeners send follows it.
    m_Game.Raise(&Events::OnEntered, *character);
}

pb::ResponseStartGame CharacterRules::OnStartGame(Character& character, const pb::RequestStartGame&) {
    // These travel only as property updates, and the lead's new unit needs its speed and its HP bar again.
    m_Game.RefreshStats(character);
    m_Game.SendProperties(character, {pb::EPKCount, pb::EMateName, pb::EGuildName, pb::EGuildCredits});

    // Reads the mark and clears it in one step. Later map loads find it false and skip the arrival
    // part below.
    const bool arrives = std::exchange(character.session->awaitsFirstMap, false);
    // Set before the event, so that listeners already see the character on the map.
    character.onMap = true;
    m_Game.Raise(&Events::OnMapLoaded, character);
    if (arrives) {
        m_Game.SetPrompt(character, pb::PromptLevelupPoint, character.Data().levelup_point());
        m_Game.Raise(&Events::OnArrived, character);
    }
    return {};
}

pb::ResponseLogout CharacterRules::OnLogout(Session& session, const pb::RequestLogout& request) {
    m_Game.Leave(session);
    pb::ResponseLogout answer;
    answer.set_type(request.type());
    return answer;
}

void CharacterRules::OnSaveSetting(Character& character, const pb::RequestSaveSetting& request) {
    *character.records.mutable_setting_data() = request.setting_data();
}

// Returns the timestamp and the sequence number unchanged, which lets the client match the answer
// to its request. It takes a session, so no character needs to be in play.
pb::ResponseCheckPing CharacterRules::OnPing(Session&, const pb::RequestCheckPing& request) {
    pb::ResponseCheckPing answer;
    answer.set_timestamp(request.timestamp());
    answer.set_seq(request.seq());
    return answer;
}

// Null both for an unknown id and for a character that belongs to someone else, so callers refuse
// the two alike.
Character* CharacterRules::FindOwn(const Session& session, int characterId) {
    Character* character = m_Game.FindCharacter(characterId);
    return character && Owns(session, *character) ? character : nullptr;
}

}  // namespace Server
