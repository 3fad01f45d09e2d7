/*
 * Binds the HUD's server messages and its UI and scene notifications to methods, and keeps the
 * session's basics: the ping, the server clock, the game configuration, the map music and the
 * question before quitting. Update drives the timed work, sending a ping at a fixed interval and
 * starting the rolling notices one frame after a scene is entered. The server clock is not stored
 * as a time but as an offset from the client clock, which GetServerTime adds on each call. Logging
 * out empties the shortcuts and the notice queue, so that neither carries over to the next login.
 */
#include "Proxy/Hud/MainProxy.h"

#include "App/GameAdmin.h"
#include "App/GameScene.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Director.h"
#include "Net/GameSocket.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Confirm.h"
#include "Proxy/Hud/HudText.h"
#include "Proxy/System/SystemProxy.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/MapTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/DummyPanel.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/QuickViewPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Hud/TopPanel.h"
#include "Vek/UtilityHelper.h"

namespace {

// Converted to float seconds, the unit in which m_SincePing adds up the frame times.
constexpr float kPingSeconds = std::chrono::duration<float>(NET::kPingInterval).count();
constexpr float kEffectsVolume = 1.2f;
constexpr float kMusicVolume = 0.8f;

}  // namespace

MainProxy::MainProxy() : Proxy("MainProxy") {
    RegisterProtocol();
    RegisterObservers();
}

void MainProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestCheckPing>(pb::MSG_CHARDATA, pb::OP_CHECK_PING);
    RegisterRequest<pb::RequestSetShortcutKey>(pb::MSG_CHARDATA, pb::OP_SET_SHORTCUT_KEY);

    BindHandler(pb::MSG_CHARDATA, pb::OP_CHECK_PING, &MainProxy::handleResponseCheckPing);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_ERROR, &MainProxy::handleNotifyGeneralError);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_GAME_CONFIG, &MainProxy::handleNotifyGameConfig);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_SERVER_TIME, &MainProxy::handleNotifyServerTime);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_SHOW_GAMEPROMPT, &MainProxy::handleNotifyShowGamePrompt);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_HIDE_GAMEPROMPT, &MainProxy::handleNotifyHideGamePrompt);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_ROLLING_NOTICE, &MainProxy::handleNotifyRollingNotice);
}

void MainProxy::RegisterObservers() {
    Observe(SceneLayer::UI_GAME_EXIT, &MainProxy::Game_Exit);
    Observe(TopPanel::UI_MAIN_BROADCAST_OVER, &MainProxy::UI_TopPanel_Action_Over);
    Observe(QuickViewPanel::UI_QUICKVIEW_PAGE, &MainProxy::UI_QuickView_Page);
    Observe(QuickViewPanel::UI_QUICKVIEW_ARROW, &MainProxy::UI_QuickView_Arrow);
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_ARROW, &MainProxy::UI_Shortcut_ClickArrow);
    Observe(DummyPanel::UI_DUMMY_CLICK_MASK, &MainProxy::UI_Dummy_Click_Mask);
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_QUICKBTN, &MainProxy::UI_Main_QuickBtn);
    Observe(UnitAdmin::SCENE_SELECT_UNIT, &MainProxy::Scene_SelectUnit);
    Observe(UnitAdmin::SCENE_CLICK_SELECTED_UNIT, &MainProxy::Scene_ClickSelectedUnit);
    Observe(MainPanel::UI_MAIN_CLICK_VIEWHEAD, &MainProxy::UI_Main_ClickViewPic);
    Observe(LeadController::LEAD_TOUCHTILEMAP, &MainProxy::Lead_TouchTileMap);
}

void MainProxy::Update(float dt) {
    m_SincePing += dt;
    if (m_SincePing > kPingSeconds) {
        // Set to zero rather than reduced by the interval, so one very long frame leads to one
        // ping and not to a burst. The timer also runs outside the game, where only the sending is
        // left out.
        m_SincePing = 0;
        if (m_InGame) Req_CheckPing();
    }
    // The exchange reads and clears the flag in one step, so each scene entry starts the notices
    // once.
    if (std::exchange(m_RollNoticesNextFrame, false)) PlayBroadcast();
}

void MainProxy::onLogout() {
    m_InGame = false;
    m_Shortcuts.clear();
    ClearPendingShortCut();
    m_Notices.clear();
    // Must go back to false along with the emptied queue. Left true, it would make
    // handleNotifyRollingNotice queue the next notice without starting it.
    m_NoticeRolling = false;
}

void MainProxy::AfterEnterScene() {
    // Only marks the work; the next Update calls PlayBroadcast, which does nothing more if no
    // notice is queued.
    m_RollNoticesNextFrame = true;
    Engine::Audio::SetEffectsVolume(kEffectsVolume);
    Engine::Audio::SetMusicVolume(kMusicVolume);
    PlaySceneBGSound();
}

void MainProxy::PlaySceneBGSound() {
    const Store::MapInfo* map = MapReader::Find(GameAdmin::Instance()->GetCurrentMapId());
    // An unknown map, a map without music and the player's own setting all end here, before any
    // new track is started.
    if (!map || map->music.empty() || SystemProxy::Instance()->Settings().close_bgmusic()) return;
    Engine::Audio::PlayMusic(UtilityHelper::format("music/%s", map->music));
}

void MainProxy::Req_CheckPing() {
    pb::RequestCheckPing request;
    // The send time travels with the request and is read from the answer, so no record of open
    // pings is kept here.
    request.set_timestamp(UtilityHelper::getCurMillSecond());
    SendCmd(request);
}

void MainProxy::handleResponseCheckPing(const pb::ResponseCheckPing& answer) {
    // The result is in milliseconds: a ping stamped 5000 and answered at 5080 shows 80.
    const auto roundTrip = static_cast<int32_t>(UtilityHelper::getCurMillSecond() - answer.timestamp());
    UIAdmin::FetchPanel<ShortcutPanel>()->SetPing(std::to_string(roundTrip));
}

void MainProxy::handleNotifyGameConfig(const pb::NotifyGameConfig& config) {
    m_GameConfig = config;
}

int64_t MainProxy::GetClientTime() {
    return UtilityHelper::getCurClientSecond();
}

// With the server at 1000 and the client at 990 the offset is 10, so when the client reaches 995
// GetServerTime gives 1005. The subtraction is unsigned because that wraps around, where a signed
// overflow would be undefined.
void MainProxy::handleNotifyServerTime(const pb::NotifyServerTime& notice) {
    // Cut to 32 bits, so that no time from the server can overflow a sum.
    m_ServerTimeOffset = static_cast<int32_t>(static_cast<uint64_t>(notice.time()) - GetClientTime());
}

void MainProxy::Game_Exit() {
    // Quitting happens only in the callback, once the player has answered.
    Confirm(TextById(HudText::AskExit), Vek::MakeCallBack(this, &MainProxy::CB_GameExit));
}

bool MainProxy::CB_GameExit(void*) {
    Director::Instance().RequestQuit();
    return true;
}
