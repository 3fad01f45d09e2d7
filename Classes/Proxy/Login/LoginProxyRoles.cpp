/*
 * Runs the character screens on the link to the zone: listing, selecting, creating and deleting.
 * The selection is an index into m_Characters, so it has meaning only for the list it was made on.
 * A successful creation or deletion does not edit that list but requests it again. The handler of
 * the list then picks the way on: straight into the game on a re-join, to the creation screen when
 * there are no characters, or else to the selection screen.
 */
#include <algorithm>
#include <cstdlib>

#include "Proxy/Confirm.h"
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Proxy/Names.h"
#include "Proxy/RacePictures.h"
#include "Proxy/Say.h"
#include "Store/RaceTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Login/CreateRolePanel.h"
#include "UI/Login/SelectRolePanel.h"
#include "UI/Login/ZonePanel.h"
#include "Vek/Format.h"

namespace {

constexpr int kDefaultCountry = 1;

/// Null when the table is empty or its ids leave a gap.
template <class Reader>
const Store::String* RandomNamePart() {
    // The check also keeps the modulo below from dividing by zero.
    if (Reader::All().empty()) return nullptr;
    // The draw serves as a row id, so the ids have to run from 0 without gaps: with 50 rows it
    // looks up 0 to 49.
    const auto* row = Reader::Find(static_cast<int>(lrand48() % std::ssize(Reader::All())));
    return row ? &row->text : nullptr;
}

}  // namespace

// Null for kNoSelection and for an index past the end; with three characters, 0 to 2 are valid.
// The pointer leads into m_Characters and must not be kept across a new list.
const pb::SelectCharInfo* LoginProxy::GetSelectInfoByIndex(int index) const {
    return index >= 0 && index < std::ssize(m_Characters) ? &m_Characters[index] : nullptr;
}

// The account is identified by its name and the login key, not by the password.
void LoginProxy::Req_UserCharList() {
    pb::RequestGetCharList request;
    request.set_version(kProtocolVersion);
    request.set_account(m_Login.account);
    request.set_login_key(m_LoginKey);
    Send(request);
}

void LoginProxy::handleResponseGetCharList(const pb::ResponseGetCharList& response) {
    if (response.result() != 0) {
        // Outside a re-join, a refusal leaves the present list and screen as they are.
        if (m_Rejoining) Fail(TextOrEmpty(LoginText::LoginFailed));
        return;
    }
    const pb::SelectCharInfo* played = GetSelectInfoByIndex(m_SelectedCharacter);
    // The id is copied before the list is replaced, because the assignment below overwrites what
    // the pointer leads to.
    const int playedId = played ? played->charid() : 0;
    m_Characters.assign(response.char_list().begin(), response.char_list().end());

    if (m_Rejoining) {
        // The new list may have another order, so the character is found by id and its index taken
        // anew. If character 7 stood at index 2 and now comes first, the selection becomes 0.
        const auto same = std::ranges::find(m_Characters, playedId, &pb::SelectCharInfo::charid);
        if (same == m_Characters.end()) return Fail(TextOrEmpty(LoginText::CharacterGone));
        m_SelectedCharacter = static_cast<int>(same - m_Characters.begin());
        UI_EnterGame();
    } else if (m_Characters.empty()) {
        UI_ShowCreateRole();
    } else {
        ShowRoles();
    }
}

void LoginProxy::ShowRoles() {
    SelectRolePanel* panel = UIAdmin::SetVisible<SelectRolePanel>(true);
    panel->ResetRoles(std::ssize(m_Characters));
    int row = 0;
    for (const auto& character : m_Characters) {
        panel->SetRole(row++, RaceHeadImage(character.race()),
                       UtilityHelper::format("%s(lv.%d)", character.charname(), character.level()),
                       CountryFlagImage(character.country()));
    }
    // An index from an earlier list may now mean another character or none, so the selection
    // starts again at the first row.
    m_SelectedCharacter = 0;
    RefreshSelectedRole();
}

void LoginProxy::RefreshSelectedRole() {
    SelectRolePanel* panel = UIAdmin::FetchPanel<SelectRolePanel>();
    const pb::SelectCharInfo* character = GetSelectInfoByIndex(m_SelectedCharacter);
    if (!character) return;
    panel->HightlightRole(m_SelectedCharacter);
    panel->SetPic(RacePaintingImage(character->race()));
}

void LoginProxy::UI_SelectRole(const VekMVC::Notification& note) {
    m_SelectedCharacter = Vek::PtrToInt(note.getBody());
    RefreshSelectedRole();
}

// By now the link leads to the zone server, while choosing a zone goes through the login server,
// hence the new login.
void LoginProxy::UI_ExitSelectPanel() {
    UIAdmin::SetVisible<SelectRolePanel>(false);
    UIAdmin::SetVisible<ZonePanel>(true);
    Req_Login();
}

void LoginProxy::UI_DeleteRole() {
    const pb::SelectCharInfo* character = GetSelectInfoByIndex(m_SelectedCharacter);
    if (!character) return;
    // The callback carries the character's id rather than its index, so a selection that changes
    // before the player confirms does not change which character is deleted.
    Confirm(TextById(LoginText::ConfirmDelete),
            Vek::MakeCallBack(this, &LoginProxy::Req_DeleteCharacter, Vek::IntToPtr(character->charid())));
}

bool LoginProxy::Req_DeleteCharacter(void* charId) {
    pb::RequestDeleteChar request;
    request.set_charid(Vek::PtrToInt(charId));
    Send(request);
    return true;
}

// The selection is dropped whatever the result. Until a row is picked again, UI_EnterGame and
// UI_DeleteRole find no character and do nothing; after a success, the new list selects its first
// row.
void LoginProxy::handleResponseDeleteChar(const pb::ResponseDeleteChar& response) {
    m_SelectedCharacter = kNoSelection;
    if (auto* panel = UIAdmin::FindPanel<SelectRolePanel>()) panel->HightlightRole(kNoSelection);
    if (response.result() == 0) Req_UserCharList();
}

void LoginProxy::UI_ShowCreateRole() {
    UIAdmin::SetVisible<SelectRolePanel>(false);
    UIAdmin::SetVisible<CreateRolePanel>(true)->SetName("");
    // Gives a race from 0 to kRaceCount - 1; the country always starts at the default.
    m_NewRace = static_cast<int>(lrand48() % Store::kRaceCount);
    m_NewCountry = kDefaultCountry;
    RefreshCreateRole();
}

// Redraws the panel from m_NewRace and m_NewCountry. An id that its table lacks leaves the earlier
// description in place.
void LoginProxy::RefreshCreateRole() {
    CreateRolePanel* panel = UIAdmin::FetchPanel<CreateRolePanel>();
    if (const auto* race = RaceCommonReader::Find(m_NewRace)) {
        panel->SetRaceDesc(race->name, race->description);
        panel->SetPaint(RacePaintingImage(m_NewRace));
        panel->HighlightRace(m_NewRace);
    }
    if (const auto* country = CountryReader::Find(m_NewCountry)) {
        panel->SetCountryDesc(country->name, country->description);
    }
    int camp = 0;
    for (const auto& country : CountryReader::All()) panel->SetCountryPic(camp++, country.flag);
    panel->HighlightCountry(m_NewCountry);
}

void LoginProxy::UI_SelectProfession(const VekMVC::Notification& note) {
    m_NewRace = Vek::PtrToInt(note.getBody());
    RefreshCreateRole();
}

void LoginProxy::UI_SelectCampGroup(const VekMVC::Notification& note) {
    m_NewCountry = Vek::PtrToInt(note.getBody());
    RefreshCreateRole();
}

void LoginProxy::UI_CreateRole_RandomName() {
    const Store::String* prefix = RandomNamePart<PrefixNameReader>();
    if (!prefix) return;
    // Even race ids are male: race 4 draws from the men's names, race 5 from the women's, as does
    // an id that the race table lacks.
    const bool male = RaceCommonReader::Find(m_NewRace) && m_NewRace % 2 == 0;
    const Store::String* name = male ? RandomNamePart<RandomManNameReader>() : RandomNamePart<RandomWomenNameReader>();
    // The name field changes only when both parts were found.
    if (name) UIAdmin::FetchPanel<CreateRolePanel>()->SetName(*prefix + *name);
}

// The typed name arrives as the notification's type, not in its body.
void LoginProxy::UI_CreateRole(const VekMVC::Notification& note) {
    // The server refuses the same names, but for what the font leaves blank, which only the client can tell.
    if (!IsShowableName(note.getType())) return Say(LoginText::NameForbidden);
    Req_CreateCharacter(note.getType());
}

void LoginProxy::Req_CreateCharacter(const std::string& name) {
    pb::RequestCreateChar request;
    request.set_charname(name);
    request.set_race(m_NewRace);
    request.set_country(m_NewCountry);
    Send(request);
}

// A taken or forbidden name leaves the creation screen up, so the player can try another.
void LoginProxy::handleResponseCreateChar(const pb::ResponseCreateChar& response) {
    switch (response.result()) {
        case pb::CREATE_CHAR_ERROR_SUCCESS: Say(LoginText::CharacterCreated); return Req_UserCharList();
        case pb::CREATE_CHAR_ERROR_ALREADY_EXIST: return Say(LoginText::NameTaken);
        case pb::CREATE_CHAR_ERROR_FORBIDNAME: return Say(LoginText::NameForbidden);
        default: return;
    }
}

void LoginProxy::UI_ExitCreatePanel() {
    UIAdmin::SetVisible<CreateRolePanel>(false);
    // With no characters the selection screen would have nothing to show, so the way back skips it
    // and leads to the zones, again with a new login.
    if (m_Characters.empty()) {
        UIAdmin::SetVisible<ZonePanel>(true);
        Req_Login();
    } else {
        UIAdmin::SetVisible<SelectRolePanel>(true);
    }
}
