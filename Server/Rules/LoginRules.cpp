#include "Server/Rules/LoginRules.h"

#include <algorithm>

#include "Engine/Base/Utf8.h"

namespace Server {
namespace {

// The schema has no names for these; the client words any unknown code as a plain failure.
constexpr auto kRegistrationIncomplete = static_cast<pb::RegisterError>(2);
constexpr auto kWrongLoginKey = static_cast<pb::EnterZoneError>(3);
/// Characters of an account name or a password, as many as the login screen's fields take.
constexpr size_t kLongestField = 20;

/// Whether the login screen could show both, as they are, for the player to type them again.
bool FitsTheLoginScreen(const std::string& account, const std::string& password) {
    const auto fits = [](const std::string& field) {
        return Engine::Utf8::Length(field) <= kLongestField && Engine::Utf8::ShowsEveryCharacter(field);
    };
    return fits(account) && fits(password);
}

}  // namespace

LoginRules::LoginRules(Game& game) : Feature(game) {
    Handle(pb::MSG_LOGIN, pb::OP_LOGIN_REGISTER, &LoginRules::OnRegister);
    Handle(pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN, &LoginRules::OnLogin);
    Handle(pb::MSG_LOGIN, pb::OP_LOGIN_ENTER_SERVER, &LoginRules::OnEnterServer);

    // The client offers the last recommended zone that is not stopped, which is kDefaultZone.
    using Zone = pb::ZoneInfo;
    AddZone("Lanternvale", 1, Zone::ZS_NORMAL, Zone::ZF_RECOMMEND);
    AddZone("Emberford", 1, Zone::ZS_BUSY, Zone::ZF_NORMAL);
    AddZone("Mothlight Marsh", 1, Zone::ZS_FULL, Zone::ZF_NORMAL);
    AddZone("Old Wickham", 1, Zone::ZS_STOPED, Zone::ZF_NORMAL);
    AddZone("Tallow Hill", 2, Zone::ZS_BUSY, Zone::ZF_NORMAL);
    AddZone("Glowworm Hollow", 2, Zone::ZS_NORMAL, Zone::ZF_NEWER);
    AddZone("Dawn's Edge", 3, Zone::ZS_NORMAL, Zone::ZF_NEWER);
}

pb::ResponseRegister LoginRules::OnRegister(Session&, const pb::RequestRegister& request) {
    // An account that could not be typed in at the login screen could never be used.
    const bool usable = FitsTheLoginScreen(request.account(), request.password());
    if (request.account().empty() || request.password().empty() || !usable) {
        return Result<pb::ResponseRegister>(kRegistrationIncomplete);
    }
    if (m_Game.FindAccount(request.account())) {
        return Result<pb::ResponseRegister>(pb::REGISTER_ERROR_ALREADY_EXIST_ACCOUNT);
    }
    m_Game.CreateAccount(request.account(), request.password());
    return {};
}

pb::ResponseLogin LoginRules::OnLogin(Session& session, const pb::RequestLogin& request) {
    if (request.version() != kProtocolVersion) return Result<pb::ResponseLogin>(pb::LOGIN_ERROR_VERSION_ERROR);
    const bool typeable = FitsTheLoginScreen(request.account(), request.password());
    if (request.account().empty() || request.password().empty() || !typeable) {
        return Result<pb::ResponseLogin>(pb::LOGIN_ERROR_INVALID_PASSWORD);
    }
    Account& account = m_Game.CreateAccount(request.account(), request.password());
    if (!account.HasPassword(request.password())) return Result<pb::ResponseLogin>(pb::LOGIN_ERROR_INVALID_PASSWORD);

    // The newer login wins: a client that re-joins may have noticed a lost connection before the server has.
    m_Game.Disconnect(account, /*except=*/session);

    pb::ResponseLogin answer;
    answer.set_login_key(account.IssueLoginKey());
    answer.set_last_zoneid(account.zone);
    answer.mutable_zone_list()->Add(m_Zones.begin(), m_Zones.end());
    ListCharacters(account, answer);
    return answer;
}

pb::ResponseEnterServer LoginRules::OnEnterServer(Session&, const pb::RequestEnterServer& request) {
    Account* account = m_Game.FindAccount(request.account());
    if (!account || !account->HasLoginKey(request.login_key())) return Result<pb::ResponseEnterServer>(kWrongLoginKey);
    if (!IsOpen(request.zoneid())) return Result<pb::ResponseEnterServer>(pb::ENTER_ZONE_ERROR_GATEWAY_CLOSED);

    account->zone = request.zoneid();
    pb::ResponseEnterServer answer;
    answer.set_ip(m_Game.GetOptions().host);
    answer.set_port(m_Game.GetOptions().zonePort);
    return answer;
}

void LoginRules::AddZone(const char* name, int group, pb::ZoneInfo::ZoneState state, pb::ZoneInfo::ZoneFlag flag) {
    pb::ZoneInfo& zone = m_Zones.emplace_back();
    zone.set_id(static_cast<int>(m_Zones.size()));
    zone.set_name(name);
    zone.set_group(group);
    zone.set_state(state);
    zone.set_flag(flag);
}

bool LoginRules::IsOpen(int zoneId) const {
    return std::any_of(m_Zones.begin(), m_Zones.end(), [zoneId](const pb::ZoneInfo& zone) {
        return zone.id() == zoneId && zone.state() != pb::ZoneInfo::ZS_STOPED;
    });
}

void LoginRules::ListCharacters(const Account& account, pb::ResponseLogin& answer) const {
    std::map<int, const Character*> bestOfZone;
    for (const Character* character : m_Game.Characters()) {
        if (character->account != account.Name()) continue;
        const Character*& best = bestOfZone[character->zone];
        if (!best || character->Level() > best->Level()) best = character;
    }
    for (const auto& [zone, character] : bestOfZone) {
        pb::ZoneCharInfo& info = *answer.add_char_list();
        info.set_zoneid(zone);
        info.set_charname(character->Name());
        info.set_charlevel(character->Level());
        info.set_charrace(character->base.race());
    }
}

}  // namespace Server
