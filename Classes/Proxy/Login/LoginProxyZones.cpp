/*
 * Sorts the zones of a login answer into tabs, shows them, and moves the link from the login
 * server to the zone the player picks. StoreZones has to run before the methods that show zones,
 * since it fills m_Zones and builds the tabs that point into it. A pick sends Req_EnterServer; the
 * answer carries the zone's address, and once connected there the character list is requested.
 */
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Proxy/RacePictures.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Login/LoginPanel.h"
#include "UI/Login/ZonePanel.h"
#include "Vek/Format.h"

namespace {

constexpr int kNumberedTabs = 10;
constexpr int kNoRace = -1;

// The numerals follow RecommendedTab in the texts table, so group 3 reads row 13. Group 11 would
// land on row 21, which is TabSuffix, so groups outside 1 to 10 get an empty title.
std::string TabTitle(int group) {
    if (group == LoginProxy::ms_RecommendGroup) return TextOrEmpty(LoginText::RecommendedTab);
    if (group < 1 || group > kNumberedTabs) return {};
    const int numeral = static_cast<int>(LoginText::RecommendedTab) + group;
    return UtilityHelper::format("%s  %s", TextById(numeral), TextById(LoginText::TabSuffix));
}

const char* FlagImage(int flag) {
    switch (flag) {
        case pb::ZoneInfo::ZF_NEWER: return "common/server_new.png";
        case pb::ZoneInfo::ZF_RECOMMEND: return "common/server_hot.png";
        default: return "";
    }
}

std::pair<std::string, Rgb3> StateLabel(int state) {
    switch (state) {
        case pb::ZoneInfo::ZS_NORMAL: return {TextOrEmpty(LoginText::StateNormal), {0, 255, 0}};
        case pb::ZoneInfo::ZS_BUSY: return {TextOrEmpty(LoginText::StateBusy), {212, 193, 75}};
        case pb::ZoneInfo::ZS_FULL: return {TextOrEmpty(LoginText::StateFull), {166, 36, 38}};
        case pb::ZoneInfo::ZS_STOPED: return {TextOrEmpty(LoginText::StateStopped), {148, 135, 135}};
        default: return {"", {35, 201, 61}};
    }
}

// A null character means that the player has none in this zone: the row then shows the placeholder
// name, no level, and the head image for kNoRace.
ZonePanel::ServerInfo DescribeZone(const pb::ZoneInfo& zone, const pb::ZoneCharInfo* character) {
    const auto [state, stateColor] = StateLabel(zone.state());
    return {.zoneId = zone.id(),
            .flagImage = FlagImage(zone.flag()),
            .name = zone.name(),
            .state = state,
            .stateColor = stateColor,
            .headImage = RaceHeadImage(character ? character->charrace() : kNoRace),
            .roleName = character ? character->charname() : TextOrEmpty(LoginText::NoCharacter),
            .roleLevel = character ? UtilityHelper::format("Lv.%d", character->charlevel()) : ""};
}

}  // namespace

void LoginProxy::StoreZones(const pb::ResponseLogin& response) {
    m_Zones.clear();
    m_ZoneCharacters.clear();
    // The recommended tab exists even when it stays empty, because GetRecommondVaildZone reads it
    // with at(), which throws on a missing key. Replacing the groups also drops the pointers into
    // the zones just cleared.
    m_ZoneGroups = {{ms_RecommendGroup, {}}};

    for (const auto& character : response.char_list()) m_ZoneCharacters.emplace(character.zoneid(), character);
    for (const auto& zone : response.zone_list()) {
        // A std::map does not move its elements when others are added, so the tabs can keep this
        // pointer until m_Zones is cleared. For a repeated id, emplace keeps the first zone and
        // returns that one.
        const pb::ZoneInfo* stored = &m_Zones.emplace(zone.id(), zone).first->second;
        if (zone.flag() == pb::ZoneInfo::ZF_RECOMMEND) m_ZoneGroups[ms_RecommendGroup].push_back(stored);
        // A recommended zone stands in two tabs: one of group 2 is listed under both the
        // recommended tab and tab 2.
        m_ZoneGroups[zone.group()].push_back(stored);
    }
}

void LoginProxy::ShowZones(int lastZoneId) {
    RefreshZoneGroups();
    ZonePanel* panel = UIAdmin::FetchPanel<ZonePanel>();
    panel->ResetHintLogin();
    panel->ResetServers(0);

    const auto last = m_Zones.find(lastZoneId);
    const bool returning = last != m_Zones.end();
    // The last zone is offered even when it is stopped; only the recommendation skips stopped
    // zones. With neither to offer, the panel shows its tabs and no servers.
    const pb::ZoneInfo* offered = returning ? &last->second : GetRecommondVaildZone();
    if (!offered) return;
    panel->SetHintLogin(TextById(returning ? LoginText::LastZone : LoginText::RecommendedZone), offered->name(),
                        offered->id());
    // Opens the tab that holds the offered zone: a recommended zone of group 3 opens the
    // recommended tab, any other zone of that group opens tab 3.
    RefreshServers(offered->flag() == pb::ZoneInfo::ZF_RECOMMEND ? ms_RecommendGroup : offered->group());
}

// Searches from the back, so the latest zone that is not stopped wins: of normal, busy, stopped it
// returns the busy one. Null when every recommended zone is stopped or there are none.
const pb::ZoneInfo* LoginProxy::GetRecommondVaildZone() const {
    const auto& zones = m_ZoneGroups.at(ms_RecommendGroup);
    const auto open = std::find_if(zones.rbegin(), zones.rend(),
                                   [](const pb::ZoneInfo* zone) { return zone->state() != pb::ZoneInfo::ZS_STOPED; });
    return open != zones.rend() ? *open : nullptr;
}

void LoginProxy::RefreshZoneGroups() {
    ZonePanel* panel = UIAdmin::SetVisible<ZonePanel>(true);
    panel->ResetGroups(std::ssize(m_ZoneGroups));
    int row = 0;
    // The map is ordered by group number, which puts the recommended tab, 0, ahead of the numbered
    // ones.
    for (const auto& [group, zones] : m_ZoneGroups) panel->SetGroup(row++, TabTitle(group), group);
}

void LoginProxy::RefreshServers(int groupId) {
    const auto group = m_ZoneGroups.find(groupId);
    if (group == m_ZoneGroups.end()) return;

    ZonePanel* panel = UIAdmin::FetchPanel<ZonePanel>();
    panel->HightlightGroup(groupId);
    // The newest zone comes last from the server and stands first on the screen.
    int row = std::ssize(group->second);
    panel->ResetServers(row);
    for (const pb::ZoneInfo* zone : group->second) {
        const auto character = m_ZoneCharacters.find(zone->id());
        // Counting down reverses the order: of three zones, the first goes to row 2 and the last
        // to row 0.
        panel->SetServer(--row,
                         DescribeZone(*zone, character != m_ZoneCharacters.end() ? &character->second : nullptr));
    }
}

void LoginProxy::Req_EnterServer(int zoneId) {
    // Set before the server answers, so it also holds a zone that then refuses the player.
    m_LastZone = zoneId;
    pb::RequestEnterServer request;
    request.set_account(m_Login.account);
    request.set_login_key(m_LoginKey);
    request.set_zoneid(zoneId);
    Send(request);
}

void LoginProxy::handleResponseEnterServer(const pb::ResponseEnterServer& response) {
    switch (response.result()) {
        case pb::ENTER_ZONE_ERROR_SUCCESS: break;
        case pb::ENTER_ZONE_ERROR_GATEWAY_CLOSED: return Fail(TextOrEmpty(LoginText::ZoneClosed));
        case pb::ENTER_ZONE_ERROR_ALREADY_ONLINE: return Fail(TextOrEmpty(LoginText::AccountInUse));
        default: return Fail(UtilityHelper::format(TextById(LoginText::RefusedWithCode), response.result()));
    }
    // The list has to be requested from the zone server, so the request waits for the new
    // connection. A failure needs no branch here, as Connect reports it.
    if (Connect(Endpoint::Zone, response.ip(), static_cast<uint16_t>(response.port()))) Req_UserCharList();
}

void LoginProxy::UI_SelectZoneGroup(const VekMVC::Notification& note) {
    RefreshServers(Vek::PtrToInt(note.getBody()));
}

void LoginProxy::UI_EnterServer(const VekMVC::Notification& note) {
    const auto zone = m_Zones.find(Vek::PtrToInt(note.getBody()));
    if (zone == m_Zones.end()) return;
    // A stopped zone is turned down here, without asking the server.
    if (zone->second.state() == pb::ZoneInfo::ZS_STOPED) return Fail(TextOrEmpty(LoginText::ZoneIsStopped));
    Req_EnterServer(zone->first);
}

// Unlike UI_EnterServer, this does not look at the zone's state; the server's answer decides.
void LoginProxy::UI_EnterLastLogin(const VekMVC::Notification& note) {
    Req_EnterServer(Vek::PtrToInt(note.getBody()));
}

void LoginProxy::UI_ExitZonePanel() {
    UIAdmin::SetVisible<ZonePanel>(false);
    // A login panel that still exists is only made visible again; Active_LoginPanel runs when
    // there is none.
    if (UIAdmin::FindPanel<LoginPanel>()) {
        UIAdmin::SetVisible<LoginPanel>(true);
    } else {
        Active_LoginPanel();
    }
}
