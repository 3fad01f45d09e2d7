#include "Engine/Base/Log.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Proxy/System/SystemProxy.h"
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
    if (!MapReader::Find(response.charbase().mapid())) {
        Engine::LogError("cannot enter map {}: the map table does not have it", response.charbase().mapid());
        return Fail(TextOrEmpty(LoginText::LoginFailed));
    }
    UIAdmin::SetVisible<ZonePanel>(false);
    UIAdmin::SetVisible<SelectRolePanel>(false);

    PlaceLead(response.charbase());
    if (const auto* character = GetSelectInfoByIndex(m_SelectedCharacter)) {
        HandOverCharacter(response, character->charid());
    }
    m_Rejoining = false;
    m_AwaitingStart = true;
}

void LoginProxy::PlaceLead(const pb::CharBase&) {
    Req_StartGame();
}

void LoginProxy::HandOverCharacter(const pb::ResponseEnterGame& response, int) {
    const pb::CharBinaryData& records = response.bindata();
    SystemProxy::Instance()->AfterEnterGame(records);
}

void LoginProxy::Req_StartGame() {
    // This runs in the middle of a map load, which is no time to log out: `Update` notices a link that has gone.
    SendCmd(pb::RequestStartGame());
}

void LoginProxy::handleResponseStartGame() {
    m_AwaitingStart = false;
    MainProxy::Instance()->SetInGame(true);
}
