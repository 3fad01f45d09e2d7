/*
 * Takes the selected character from the selection screen into the world. The choice goes out
 * through the ENTER_GAME command; an accepted answer hides the login panels, places the lead on a
 * map and hands the character's records to the proxies that keep them. The start-game answer then
 * marks the game as begun. A re-join takes the same path but may keep the map that is already
 * loaded.
 */
#include "App/GameAdmin.h"
#include "Engine/Base/Log.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/Reward/OnlineAwardProxy.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/System/SystemProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Unit/LeadController.h"
#include "Store/MapTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Login/SelectRolePanel.h"
#include "UI/Login/ZonePanel.h"
#include "Vek/Format.h"

void EnterGameCommand::execute(const VekMVC::Notification& note) {
    LoginProxy::Instance()->Req_EnterGame(*note.getBodyAs<pb::RequestEnterGame>());
}

void LoginProxy::UI_EnterGame() {
    const pb::SelectCharInfo* character = GetSelectInfoByIndex(m_SelectedCharacter);
    if (!character) return;
    pb::RequestEnterGame request;
    request.set_charid(character->charid());
    // The body points at a local, so it is valid only until this method returns.
    Notify(ENTER_GAME, &request);
}

void LoginProxy::Req_EnterGame(const pb::RequestEnterGame& request) {
    Send(request);
}

void LoginProxy::handleResponseEnterGame(const pb::ResponseEnterGame& response) {
    switch (response.result()) {
        case pb::ENTER_GAME_ERROR_SUCCESS: break;
        case pb::ENTER_GAME_ERROR_GAME_CLOSED: return Fail(TextOrEmpty(LoginText::ZoneClosed));
        default: return Fail(UtilityHelper::format(TextById(LoginText::RefusedWithCode), response.result()));
    }
    // Checked before a panel is hidden or the lead is placed, so an unknown map id fails with the
    // login screens still untouched.
    if (!MapReader::Find(response.charbase().mapid())) {
        Engine::LogError("cannot enter map {}: the map table does not have it", response.charbase().mapid());
        return Fail(TextOrEmpty(LoginText::FilesDamaged));
    }
    UIAdmin::SetVisible<ZonePanel>(false);
    UIAdmin::SetVisible<SelectRolePanel>(false);

    PlaceLead(response.charbase());
    if (const auto* character = GetSelectInfoByIndex(m_SelectedCharacter)) {
        HandOverCharacter(response, character->charid());
    }
    // Cleared only after PlaceLead, which reads it to decide whether the loaded map can stay.
    m_Rejoining = false;
    m_AwaitingStart = true;
}

void LoginProxy::PlaceLead(const pb::CharBase& base) {
    const Point position{base.x(), base.y()};
    LeadController* controller = LeadController::Instance();
    // The map stays only when all three hold: a re-join, the same map and a lead still present. A
    // re-join on map 3 with map 3 loaded skips the load; an answer that names map 5 loads it.
    if (!m_Rejoining || GameAdmin::Instance()->GetCurrentMapId() != base.mapid() || !controller->GetLeadChar()) {
        GameAdmin::Instance()->PreLoadScene(base.mapid(), position);
        return;
    }
    // The map is still on the screen, so no load follows that would do these.
    SceneProxy::Instance()->AfterLoadScene(base.mapid());
    controller->AfterRejoin(position);
    Req_StartGame();
}

void LoginProxy::HandOverCharacter(const pb::ResponseEnterGame& response, int charId) {
    const pb::CharBinaryData& records = response.bindata();
    CharInfoProxy::Instance()->AfterEnterGameCharInfos(records, response.charbase(), records.chardata(), charId);
    ItemProxy::Instance()->AfterEnterGameItemInfos(records);
    SystemProxy::Instance()->AfterEnterGame(records);
    SkillProxy::Instance()->AfterEnterGame(records.skills(), records.skill_buffs());
    MainProxy::Instance()->AfterEnterGame(records.shortcut_keys());
    MissionProxy::Instance()->AfterEnterGame(records.missions());
    OnlineAwardProxy::Instance()->AfterEnterGame(records);
}

void LoginProxy::Req_StartGame() {
    // This runs in the middle of a map load, which is no time to log out: `Update` notices a link that has gone.
    SendCmd(pb::RequestStartGame());
}

// Once the game counts as begun, Update returns at once, so a lost link no longer leads from here
// to the login screen.
void LoginProxy::handleResponseStartGame() {
    m_AwaitingStart = false;
    MainProxy::Instance()->SetInGame(true);
}
